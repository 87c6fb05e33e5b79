#!/usr/bin/env python3
"""Crafted inputs for the readers outside the codecs: scene XML, label hierarchy XML and label tables.

Each input is streamed into a temporary folder, read by our reader in a child process
(tests/tools/hostile_input_reader), and the child's time and peak memory are reported. Asserts that
every read stays under 1 GB and a few CPU seconds. The label table is also read by nibabel, from the same
GIFTI file, and the ratio ours / nibabel is printed.

Usage: hostile_inputs_misc.py [READER] [--labels N]
READER defaults to build/testbin/hostile_input_reader.
"""
import argparse
import os
import subprocess
import sys
import tempfile
import time

MEMORY_LIMIT_BYTES = 1 << 30
TIME_LIMIT_SECONDS = 5.0


def write_scene_many_arrays(path, arrays=20000):
    # Text first, so that each array's claim alone fits what came before it; together they claim gigabytes.
    padding = 1 << 20
    length = padding // 20
    with open(path, "w") as f:
        f.write('<?xml version="1.0"?>\n<SceneFile Version="3"><Scene Index="0" Type="SCENE_TYPE_FULL">')
        f.write('<Object Type="class" Class="C" Name="top" Version="1"><Object Type="string" Name="pad">')
        chunk = "p" * 65536
        for _ in range(padding // len(chunk)):
            f.write(chunk)
        f.write("</Object>")
        for i in range(arrays):
            f.write(f'<ObjectArray Type="string" Name="a{i}" Length="{length}"></ObjectArray>')
        f.write("</Object></Scene></SceneFile>\n")


def write_scene_deep(path, depth=200000):
    with open(path, "w") as f:
        f.write('<SceneFile Version="3"><Scene Index="0" Type="SCENE_TYPE_FULL">')
        for _ in range(depth):
            f.write('<Object Type="class" Class="C" Name="n" Version="1">')
        f.write("</Object>" * depth)
        f.write("</Scene></SceneFile>\n")


def write_hierarchy_deep(path, depth=20000):
    with open(path, "w") as f:
        f.write('<PelioHierarchy Version="1">')
        for i in range(depth):
            f.write(f'<Item Name="n{i}">')
        f.write("</Item>" * depth)
        f.write("</PelioHierarchy>\n")


def write_hierarchy_wide(path, items=100000, fanout=4):
    # Pre-order of a tree in which item i hangs under item (i - 1) // fanout: every add names a parent
    # somewhere in a large tree.
    children = [[] for _ in range(items)]
    for i in range(1, items):
        children[(i - 1) // fanout].append(i)
    with open(path, "w") as f:
        f.write('<PelioHierarchy Version="1">')
        stack = [(0, False)]
        while stack:
            node, closing = stack.pop()
            if closing:
                f.write("</Item>")
                continue
            f.write(f'<Item Name="item{node}"><Info><InfoItem Key="k" Value="{node}"/></Info>')
            stack.append((node, True))
            for child in reversed(children[node]):
                stack.append((child, False))
        f.write("</PelioHierarchy>\n")


def write_label_gifti(path, labels):
    with open(path, "w") as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n<GIFTI Version="1.0" NumberOfDataArrays="1">\n')
        f.write("<LabelTable>\n")
        for key in range(labels):
            f.write(f'<Label Key="{key}" Red="0.5" Green="0.25" Blue="1" Alpha="1"><![CDATA[label_{key}]]></Label>\n')
        f.write("</LabelTable>\n")
        f.write('<DataArray Intent="NIFTI_INTENT_LABEL" DataType="NIFTI_TYPE_INT32" ArrayIndexingOrder="RowMajorOrder" '
                'Dimensionality="1" Dim0="4" Encoding="ASCII" Endian="LittleEndian" ExternalFileName="" '
                'ExternalFileOffset="">\n<Data>0 1 2 3</Data>\n</DataArray>\n</GIFTI>\n')


def run_child(reader, kind, path):
    """Runs one read in a child and returns (wall seconds, CPU seconds, peak bytes, output)."""
    # Wait through a wrapper so that the peak and CPU time belong to this child alone. CPU time is what
    # the limit checks: on a busy machine wall time says more about the neighbours than about the reader.
    code = ("import resource, subprocess, sys, time\n"
            "start = time.perf_counter()\n"
            "done = subprocess.run(sys.argv[1:], capture_output=True, text=True)\n"
            "seconds = time.perf_counter() - start\n"
            "usage = resource.getrusage(resource.RUSAGE_CHILDREN)\n"
            "print(seconds, usage.ru_utime + usage.ru_stime, usage.ru_maxrss * 1024, done.returncode)\n"
            "print(done.stdout.strip() + done.stderr.strip())\n")
    out = subprocess.run([sys.executable, "-c", code, reader, kind, path], capture_output=True, text=True,
                         check=True).stdout.splitlines()
    seconds, cpu, peak, returncode = out[0].split()
    if int(returncode) != 0:
        raise SystemExit(f"{kind} {path}: reader exited with {returncode}: {out[1:]}")
    return float(seconds), float(cpu), int(peak), " ".join(out[1:])


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser()
    parser.add_argument("reader", nargs="?", default=os.path.join(here, "..", "build", "testbin", "hostile_input_reader"))
    parser.add_argument("--labels", type=int, default=50000)
    args = parser.parse_args()

    cases = [
        ("scene", "scene_many_arrays.xml", write_scene_many_arrays),
        ("scene", "scene_deep.xml", write_scene_deep),
        ("hierarchy", "hierarchy_deep.xml", write_hierarchy_deep),
        ("hierarchy", "hierarchy_wide.xml", write_hierarchy_wide),
        ("labeltable", "labels.label.gii", lambda p: write_label_gifti(p, args.labels)),
    ]
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        print(f"{'input':<24}{'MB':>8}{'wall s':>10}{'CPU s':>10}{'peak MB':>10}  result")
        for kind, name, make in cases:
            path = os.path.join(tmp, name)
            make(path)
            seconds, cpu, peak, text = run_child(args.reader, kind, path)
            size = os.path.getsize(path) / 1e6
            print(f"{name:<24}{size:8.1f}{seconds:10.2f}{cpu:10.2f}{peak / 1e6:10.1f}  {text[:100]}")
            if peak >= MEMORY_LIMIT_BYTES or cpu >= TIME_LIMIT_SECONDS:
                failures.append(name)
            if kind == "labeltable":
                import nibabel as nib
                start = time.perf_counter()
                cpu_start = time.process_time()
                img = nib.load(path)
                theirs = time.perf_counter() - start
                theirs_cpu = time.process_time() - cpu_start
                assert len(img.labeltable.labels) == args.labels
                print(f"{'  nibabel, same file':<24}{'':8}{theirs:10.2f}{theirs_cpu:10.2f}{'':10}  "
                      f"ratio ours/nibabel {seconds / theirs:.2f} wall, {cpu / theirs_cpu:.2f} CPU")
    if failures:
        raise SystemExit("over 1 GB or " + str(TIME_LIMIT_SECONDS) + " CPU s: " + ", ".join(failures))
    print("all reads within 1 GB and", TIME_LIMIT_SECONDS, "CPU s")


if __name__ == "__main__":
    main()
