#!/usr/bin/env python3
"""Hostile GIFTI inputs against our reader: each is streamed into a temporary folder, read by the driver,
and its peak memory and time reported. Asserts each stays under 1 GB and a few seconds.

Usage: hostile_gifti.py [DRIVER]   (DRIVER defaults to build/testbin/gifti_tool_driver)
"""
import base64
import os
import subprocess
import sys
import tempfile
import time
import zlib

MEMORY_LIMIT_KB = 1024 * 1024
TIME_LIMIT_S = 5.0

HEAD = '<?xml version="1.0" encoding="UTF-8"?>\n<GIFTI Version="1.0">\n'
TAIL = "</GIFTI>\n"


def data_array(encoding, dims, data_type="NIFTI_TYPE_FLOAT32", extra=""):
    dim_attrs = " ".join(f'Dim{i}="{d}"' for i, d in enumerate(dims))
    return (f'<DataArray Intent="NIFTI_INTENT_SHAPE" DataType="{data_type}" ArrayIndexingOrder="RowMajorOrder" '
            f'Endian="LittleEndian" Encoding="{encoding}" Dimensionality="{len(dims)}" {dim_attrs} {extra}>')


def write_external_huge(folder):
    with open(os.path.join(folder, "small.data"), "wb") as f:
        f.write(b"\0" * 12)
    path = os.path.join(folder, "external.gii")
    with open(path, "w") as f:
        f.write(HEAD + data_array("ExternalFileBinary", [1_700_000_000],
                                  extra='ExternalFileName="small.data" ExternalFileOffset="0"') +
                "<Data></Data></DataArray>\n" + TAIL)
    return path


def write_gzip_announcing_more(folder, compressed_stream):
    """About 8 MB of Base64 text announcing 6.8 GB of floats, streamed out in pieces."""
    path = os.path.join(folder, "gzip.gii")
    with open(path, "w") as f:
        f.write(HEAD + data_array("GZipBase64Binary", [1_700_000_000]) + "<Data>")
        rng = os.urandom
        if compressed_stream:
            z = zlib.compressobj()
            for _ in range(6):
                f.write(base64.b64encode(z.compress(rng(1 << 20))).decode())
            f.write(base64.b64encode(z.flush()).decode())
        else:
            for _ in range(6):
                f.write(base64.b64encode(rng(1 << 20)).decode())
        f.write("</Data></DataArray>\n" + TAIL)
    return path


def write_short_text(folder, encoding):
    path = os.path.join(folder, f"short_{encoding}.gii")
    with open(path, "w") as f:
        f.write(HEAD + data_array(encoding, [200_000_000, 200]) + "<Data>AAAA</Data></DataArray>\n" + TAIL)
    return path


def write_many_arrays(folder):
    path = os.path.join(folder, "many.gii")
    with open(path, "w") as f:
        f.write(HEAD)
        one = data_array("Base64Binary", [4]) + "<Data>AAAAAAAAAAAAAAAAAAAAAA==</Data></DataArray>\n"
        for _ in range(100_000):
            f.write(one)
        f.write(TAIL)
    return path


def write_entity_expansion(folder):
    path = os.path.join(folder, "entities.gii")
    lines = ['<?xml version="1.0"?>', "<!DOCTYPE GIFTI [", '<!ENTITY a0 "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx">']
    for i in range(1, 12):
        lines.append(f'<!ENTITY a{i} "{("&a%d;" % (i - 1)) * 10}">')
    lines.append("]>")
    lines.append('<GIFTI Version="1.0"><MetaData><MD><Name>n</Name><Value>&a11;</Value></MD></MetaData></GIFTI>')
    with open(path, "w") as f:
        f.write("\n".join(lines))
    return path


def write_label_keys(folder):
    path = os.path.join(folder, "labels.gii")
    with open(path, "w") as f:
        f.write(HEAD + '<LabelTable><Label Key="abc">A</Label><Label Key="99999999999">B</Label></LabelTable>\n' + TAIL)
    return path


def write_wrapped_base64(folder):
    """A valid 256 MB float array as wrapped Base64 text, read for time and memory."""
    path = os.path.join(folder, "wrapped.gii")
    count = 64 * 1024 * 1024
    block = os.urandom(3 * 1024 * 1024)
    with open(path, "w") as f:
        f.write(HEAD + data_array("Base64Binary", [count]) + "<Data>\n")
        remaining = count * 4
        while remaining > 0:
            chunk = block[:min(len(block), remaining)]
            f.write(base64.encodebytes(chunk).decode())
            remaining -= len(chunk)
        f.write("</Data></DataArray>\n" + TAIL)
    return path


def run(driver, path):
    start = time.perf_counter()
    proc = subprocess.Popen([driver, "time-read", path, "1"], stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    _, status, usage = os.wait4(proc.pid, 0)
    elapsed = time.perf_counter() - start
    stderr = proc.stderr.read().decode(errors="replace")
    proc.stdout.close()
    proc.stderr.close()
    proc.returncode = os.waitstatus_to_exitcode(status)
    return proc.returncode, usage.ru_maxrss, elapsed, stderr


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    driver = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "build", "testbin", "gifti_tool_driver")
    cases = [
        ("external file of 12 bytes, 6.8 GB announced", write_external_huge, 1),
        ("8 MB zlib Base64 text, 6.8 GB announced", lambda d: write_gzip_announcing_more(d, True), 1),
        ("8 MB Base64 text not zlib, 6.8 GB announced", lambda d: write_gzip_announcing_more(d, False), 1),
        ("Base64 text of 4 characters, 160 GB announced", lambda d: write_short_text(d, "Base64Binary"), 1),
        ("ASCII text of 4 characters, 160 GB announced", lambda d: write_short_text(d, "ASCII"), 1),
        ("label keys that do not parse or fit", write_label_keys, 1),
        ("nested entities (a billion characters)", write_entity_expansion, 1),
        ("100000 small arrays", write_many_arrays, 0),
        ("256 MB array as wrapped Base64", write_wrapped_base64, 0),
    ]
    failures = 0
    print(f"{'input':<48}{'exit':>6}{'peak MB':>10}{'seconds':>10}")
    with tempfile.TemporaryDirectory() as folder:
        for title, make, expected_exit in cases:
            path = make(folder)
            code, peak_kb, seconds, stderr = run(driver, path)
            ok = (code == expected_exit) and (peak_kb < MEMORY_LIMIT_KB) and (seconds < TIME_LIMIT_S)
            # Large valid inputs need their own data in memory: allow it on top of the limit.
            if title.startswith("256 MB"):
                ok = (code == expected_exit) and (peak_kb < MEMORY_LIMIT_KB + 300 * 1024) and (seconds < TIME_LIMIT_S)
            print(f"{title:<48}{code:>6}{peak_kb / 1024:10.1f}{seconds:10.2f}  {'ok' if ok else 'FAILED'}", flush=True)
            if not ok:
                failures += 1
                print("   " + stderr.strip().replace("\n", "\n   ")[:400])
            os.remove(path)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
