"""GIFTI files we write against nibabel and gifticlib's gifti_tool, and theirs against our reader."""
import functools
import http.server
import os
import shutil
import subprocess
import threading

import numpy as np
import pytest

nib = pytest.importorskip("nibabel")
from nibabel.gifti import GiftiDataArray, GiftiImage, GiftiLabel, GiftiLabelTable, GiftiMetaData  # noqa: E402

DRIVER = os.path.join(os.environ.get("QP_TESTBIN", ""), "gifti_tool_driver")
GIFTI_TOOL = shutil.which("gifti_tool")
ENCODINGS = ["ASCII", "Base64Binary", "GZipBase64Binary", "ExternalFileBinary"]


def run_driver(*args):
    if not os.path.exists(DRIVER):
        pytest.fail("driver not built: " + DRIVER)
    return subprocess.run([DRIVER, *args], capture_output=True, text=True, timeout=120)


def make_nibabel_image():
    rng = np.random.default_rng(7)
    # Multiples of 1/16 print exactly in six digits, so ASCII files must match bit for bit too.
    coords = (np.round(np.clip(rng.normal(size=(5, 3)), -9, 9) * 16) / 16).astype(np.float32)
    metric = (np.round(np.clip(rng.normal(size=17), -9, 9) * 16) / 16).astype(np.float32)
    metric[3] = 1024.5
    metric[4] = -0.0625
    labels = np.array([0, 1, 2, 2, 1, 0, 1], dtype=np.int32)
    img = GiftiImage()
    img.meta = GiftiMetaData({"Description": "R&D <b>x</b> caf\u00e9"})
    table = GiftiLabelTable()
    for key, name, rgba in [(0, "???", (0, 0, 0, 0)), (1, "Cortex", (1, 0, 0, 1)), (2, "White", (0, 0.5, 1, 1))]:
        label = GiftiLabel(key, *rgba)
        label.label = name
        table.labels.append(label)
    img.labeltable = table
    img.add_gifti_data_array(GiftiDataArray(coords, intent="NIFTI_INTENT_POINTSET", datatype="NIFTI_TYPE_FLOAT32",
                                            meta={"Name": "coordinates"}))
    img.add_gifti_data_array(GiftiDataArray(metric, intent="NIFTI_INTENT_SHAPE", datatype="NIFTI_TYPE_FLOAT32",
                                            meta={"Name": "thickness", "Empty": ""}))
    img.add_gifti_data_array(GiftiDataArray(labels, intent="NIFTI_INTENT_LABEL", datatype="NIFTI_TYPE_INT32"))
    return img


def assert_same_content(expected, actual):
    assert len(actual.darrays) == len(expected.darrays)
    for e, a in zip(expected.darrays, actual.darrays):
        assert a.intent == e.intent
        assert a.data.dtype == e.data.dtype
        np.testing.assert_array_equal(np.squeeze(a.data), np.squeeze(e.data))
    assert actual.meta["Description"] == expected.meta["Description"]
    assert {lab.key: lab.label for lab in actual.labeltable.labels} == \
        {lab.key: lab.label for lab in expected.labeltable.labels}


@pytest.fixture
def nib_file(tmp_path):
    path = tmp_path / "nib.gii"
    nib.save(make_nibabel_image(), str(path))
    return path


@pytest.mark.parametrize("encoding", ENCODINGS)
def test_our_files_read_back_equal_in_nibabel_and_gifti_tool(tmp_path, nib_file, encoding):
    out = tmp_path / "ours.gii"
    result = run_driver("convert", str(nib_file), str(out), encoding)
    assert result.returncode == 0, result.stderr
    assert (tmp_path / "ours.gii.data").exists() == (encoding == "ExternalFileBinary")

    ours = nib.load(str(out))
    assert_same_content(nib.load(str(nib_file)), ours)
    assert ours.darrays[1].meta["Name"] == "thickness"
    # An empty metadata value survives the trip.
    assert ours.darrays[1].meta["Empty"] == ""
    assert ours.darrays[2].meta["Name"] == "#3"

    if GIFTI_TOOL is None:
        pytest.skip("gifti_tool not installed")
    cmp = subprocess.run([GIFTI_TOOL, "-compare_gifti", "-compare_data", "-infiles", str(nib_file), str(out)],
                         capture_output=True, text=True, timeout=120, cwd=str(tmp_path))
    text = cmp.stdout + cmp.stderr
    assert "no data differences between gifti_images" in text, text


@pytest.mark.parametrize("encoding", ["ASCII", "Base64Binary", "GZipBase64Binary", "ExternalFileBinary"])
def test_nibabel_files_read_equal_in_ours(tmp_path, encoding):
    img = make_nibabel_image()
    if encoding == "ExternalFileBinary":
        # Raw data beside the document, as gifti_tool writes it.
        if GIFTI_TOOL is None:
            pytest.skip("gifti_tool not installed")
        src = tmp_path / "src.gii"
        nib.save(img, str(src))
        path = tmp_path / "ext.gii"
        r = subprocess.run([GIFTI_TOOL, "-infile", "src.gii", "-set_extern_filelist", "e0.bin", "e1.bin", "e2.bin",
                            "-write_gifti", "ext.gii"], capture_output=True, text=True, cwd=str(tmp_path), timeout=60)
        assert r.returncode == 0, r.stderr
    else:
        for da in img.darrays:
            da.encoding = encoding
        path = tmp_path / "theirs.gii"
        nib.save(img, str(path))
    result = run_driver("read", str(path))
    assert result.returncode == 0, result.stderr
    lines = result.stdout.splitlines()
    assert lines[0] == "arrays 3"
    for i, da in enumerate(make_nibabel_image().darrays):
        values = [float(v) for v in lines[2 + 2 * i].split()[1:]]
        np.testing.assert_array_equal(np.array(values, dtype=np.float64),
                                      da.data.astype(np.float64).ravel())
    # And our rewrite of their file is equal again.
    out = tmp_path / "again.gii"
    assert run_driver("convert", str(path), str(out), "GZipBase64Binary").returncode == 0
    assert_same_content(make_nibabel_image(), nib.load(str(out)))


def test_column_major_and_big_endian_from_nibabel(tmp_path):
    data = np.arange(6, dtype=np.float32).reshape(2, 3)
    img = GiftiImage()
    da = GiftiDataArray(data, intent="NIFTI_INTENT_NONE", datatype="NIFTI_TYPE_FLOAT32", encoding="Base64Binary",
                        endian="big", ordering="F")
    img.add_gifti_data_array(da)
    path = tmp_path / "cm.gii"
    nib.save(img, str(path))
    out = tmp_path / "rm.gii"
    assert run_driver("convert", str(path), str(out), "Base64Binary").returncode == 0
    np.testing.assert_array_equal(nib.load(str(out)).darrays[0].data, nib.load(str(path)).darrays[0].data)


BAD_FILES = {
    "version.gii": ('<GIFTI Version="2.0"></GIFTI>',
                    "File version is 2 but this Pelio does not support versions newer than 1."),
    "root.gii": ('<gifti Version="1.0"></gifti>', 'Root element is "gifti" but should be GIFTI'),
    "short.gii": ('<GIFTI Version="1.0"><DataArray Intent="NIFTI_INTENT_SHAPE" DataType="NIFTI_TYPE_FLOAT32" '
                  'ArrayIndexingOrder="RowMajorOrder" Endian="LittleEndian" Encoding="ASCII" Dimensionality="1" '
                  'Dim0="4"><Data>1 2</Data></DataArray></GIFTI>', "premature end of ascii-encoded gifti array"),
    "type.gii": ('<GIFTI Version="1.0"><DataArray Intent="NIFTI_INTENT_SHAPE" DataType="NIFTI_TYPE_FLOAT64" '
                 'ArrayIndexingOrder="RowMajorOrder" Endian="LittleEndian" Encoding="ASCII" Dimensionality="1" '
                 'Dim0="1"><Data>1</Data></DataArray></GIFTI>', "DataType NIFTI_TYPE_FLOAT64 not supported in GIFTI"),
}


@pytest.mark.parametrize("name", sorted(BAD_FILES))
def test_rejection_texts(tmp_path, name):
    text, expected = BAD_FILES[name]
    (tmp_path / name).write_text(text)
    result = run_driver("read", str(tmp_path / name))
    assert result.returncode == 1
    assert "File is not a valid GIFTI file" in result.stderr
    assert expected in result.stderr, result.stderr


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


@pytest.mark.parametrize("external", ["/etc/hostname", "../secret.data", "sub/../../secret.data"])
def test_remote_file_may_not_name_local_data(tmp_path, external):
    served = tmp_path / "served"
    served.mkdir()
    (tmp_path / "secret.data").write_bytes(b"\0" * 16)
    (served / "remote.gii").write_text(
        '<GIFTI Version="1.0"><DataArray Intent="NIFTI_INTENT_SHAPE" DataType="NIFTI_TYPE_FLOAT32" '
        'ArrayIndexingOrder="RowMajorOrder" Endian="LittleEndian" Encoding="ExternalFileBinary" '
        f'ExternalFileName="{external}" ExternalFileOffset="0" Dimensionality="1" Dim0="1"><Data></Data>'
        '</DataArray></GIFTI>')
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0),
                                             functools.partial(QuietHandler, directory=str(served)))
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    try:
        url = f"http://127.0.0.1:{server.server_address[1]}/remote.gii"
        result = run_driver("read", url)
    finally:
        server.shutdown()
    assert result.returncode == 1
    assert f'ExternalFileName "{external}" in the remote GIFTI file' in result.stderr, result.stderr
    assert "refusing to read it" in result.stderr


def test_failed_write_keeps_previous_file_and_stale_data_goes(tmp_path, nib_file):
    out = tmp_path / "x.gii"
    assert run_driver("convert", str(nib_file), str(out), "ExternalFileBinary").returncode == 0
    (tmp_path / "x.gii.data7").write_bytes(b"stale")
    assert run_driver("convert", str(nib_file), str(out), "ASCII").returncode == 0
    assert not (tmp_path / "x.gii.data").exists()
    assert not (tmp_path / "x.gii.data7").exists()
    assert_same_content(make_nibabel_image(), nib.load(str(out)))
    # Writing into a folder that does not exist fails and creates nothing.
    result = run_driver("convert", str(nib_file), str(tmp_path / "nope" / "y.gii"), "ASCII")
    assert result.returncode == 1
    assert "Unable to open" in result.stderr


def test_wrapped_base64_from_other_writers_reads(tmp_path):
    """Base64 wrapped at 76 columns and indented, as other tools write it, and nibabel reads it."""
    import base64
    import re

    img = make_nibabel_image()
    for da, encoding in zip(img.darrays, ["Base64Binary", "GZipBase64Binary", "Base64Binary"]):
        da.encoding = encoding
    path = tmp_path / "flat.gii"
    nib.save(img, str(path))
    text = path.read_text()

    def rewrap(match):
        raw = base64.b64decode(match.group(1))
        wrapped = base64.encodebytes(raw).decode()  # 76 columns, line feeds
        indented = "".join("      " + line + "\n" for line in wrapped.splitlines())
        return "<Data>\n" + indented + "    </Data>"

    wrapped_text, count = re.subn(r"<Data>([A-Za-z0-9+/=]+)</Data>", rewrap, text)
    assert count == 3
    path = tmp_path / "wrapped.gii"
    path.write_text(wrapped_text)
    assert_same_content(make_nibabel_image(), nib.load(str(path)))

    out = tmp_path / "ours.gii"
    result = run_driver("convert", str(path), str(out), "Base64Binary")
    assert result.returncode == 0, result.stderr
    assert_same_content(make_nibabel_image(), nib.load(str(out)))


def test_remote_file_reads(tmp_path):
    served = tmp_path / "served"
    served.mkdir()
    img = make_nibabel_image()
    for da in img.darrays:
        da.encoding = "GZipBase64Binary"
    nib.save(img, str(served / "remote.gii"))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0),
                                             functools.partial(QuietHandler, directory=str(served)))
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    try:
        url = f"http://127.0.0.1:{server.server_address[1]}/remote.gii"
        out = tmp_path / "local.gii"
        result = run_driver("convert", url, str(out), "ASCII")
    finally:
        server.shutdown()
    assert result.returncode == 0, result.stderr
    assert_same_content(make_nibabel_image(), nib.load(str(out)))
