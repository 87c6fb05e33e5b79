"""CIFTI files checked both ways against nibabel: every mapping combination read by us from nibabel's files,
our written files (whole and row by row) read back by nibabel, the older dialect's header, and the open errors."""
import gzip
import json
import os
import shutil
import struct
import subprocess
import xml.etree.ElementTree as ET

import nibabel as nib
import numpy as np
import pytest
from nibabel import cifti2
from nibabel.cifti2 import cifti2_axes as axes

TOOL = os.path.join(os.environ.get("QP_TESTBIN", ""), "cifti_file_tool")

AFFINE = np.array([[-2.0, 0, 0, 90], [0, 2, 0, -126], [0, 0, 2, -72], [0, 0, 0, 1]])
VOLUME_SHAPE = (4, 5, 6)


def run(*args, check=True):
    res = subprocess.run([TOOL] + [str(a) for a in args], capture_output=True, text=True)
    if check:
        assert res.returncode == 0, res.stderr
    return res


def brain_models():
    surface = axes.BrainModelAxis.from_surface(np.array([0, 2, 3, 7, 9]), 10, name="CortexLeft")
    other = axes.BrainModelAxis.from_surface(np.array([1, 4]), 6, name="CortexRight")
    mask = np.zeros(VOLUME_SHAPE, dtype=bool)
    mask[1, 2, 3] = mask[2, 2, 3] = mask[3, 4, 5] = True
    volume = axes.BrainModelAxis.from_mask(mask, affine=AFFINE, name="ThalamusLeft")
    return surface + other + volume


def parcels():
    bm = brain_models()
    return axes.ParcelsAxis.from_brain_models([("first", bm[:3]), ("second", bm[3:8]), ("third", bm[8:])])


def series(size=4):
    return axes.SeriesAxis(start=0.5, step=2.0, size=size, unit="second")


def scalars():
    return axes.ScalarAxis(["alpha", "beta", "gamma"])


def labels():
    table = {0: ("???", (0.0, 0.0, 0.0, 0.0)), 1: ("left", (1.0, 0.0, 0.0, 1.0)), 5: ("right", (0.0, 0.5, 1.0, 1.0))}
    other = {0: ("???", (0.0, 0.0, 0.0, 0.0)), 3: ("only", (0.25, 0.25, 0.75, 1.0))}
    return axes.LabelAxis(["map one", "map two"], [table, other])


# name: (axis 0 = our dimension 0 = along a row, axis 1 = our dimension 1 = down a column), ending, intent
KINDS = {
    "dscalar": (scalars, brain_models, ".dscalar.nii", 3006),
    "dlabel": (labels, brain_models, ".dlabel.nii", 3007),
    "dtseries": (series, brain_models, ".dtseries.nii", 3002),
    "dconn": (brain_models, brain_models, ".dconn.nii", 3001),
    "pscalar": (scalars, parcels, ".pscalar.nii", 3008),
    "ptseries": (series, parcels, ".ptseries.nii", 3004),
    "pconn": (parcels, parcels, ".pconn.nii", 3003),
    "plabel": (labels, parcels, ".plabel.nii", 3000),
    "dpconn": (parcels, brain_models, ".dpconn.nii", 3010),
    "pdconn": (brain_models, parcels, ".pdconn.nii", 3009),
    "sdseries": (series, scalars, ".sdseries.nii", 3000),
}


def make_file(folder, kind):
    first, second, ending, _ = KINDS[kind]
    ax0, ax1 = first(), second()
    rng = np.random.default_rng(len(kind))
    data = rng.normal(size=(len(ax0), len(ax1))).astype(np.float32)
    if kind.endswith("label"):
        data = rng.integers(0, 2, size=data.shape).astype(np.float32)
    path = os.path.join(str(folder), kind + ending)
    nib.Cifti2Image(data, header=(ax0, ax1)).to_filename(path)
    return path, (ax0, ax1), data


def raw_rows(path, *flags, folder):
    out = os.path.join(str(folder), "rows.raw")
    run("rows", path, out, *flags)
    return np.fromfile(out, dtype="<f4")


def expected_names(axis):
    if isinstance(axis, (axes.ScalarAxis, axes.LabelAxis, axes.ParcelsAxis)):
        return list(axis.name)
    return [""] * len(axis)


KIND_NAMES = {axes.BrainModelAxis: "BRAIN_MODELS", axes.ParcelsAxis: "PARCELS", axes.SeriesAxis: "SERIES",
              axes.ScalarAxis: "SCALARS", axes.LabelAxis: "LABELS"}


def assert_same_cifti(path, expected_axes, data):
    img = nib.load(path)
    assert isinstance(img, cifti2.Cifti2Image)
    for k, axis in enumerate(expected_axes):
        assert img.header.get_axis(k) == axis, f"axis {k} of {path}"
    np.testing.assert_array_equal(np.asarray(img.dataobj), data)


@pytest.mark.parametrize("kind", sorted(KINDS))
def test_nibabel_file_read_and_rewritten(tmp_path, kind):
    path, (ax0, ax1), data = make_file(tmp_path, kind)

    info = json.loads(run("info", path).stdout)
    assert info["version"] == "2"
    assert info["dims"] == [len(ax0), len(ax1)]
    assert info["intent"] == KINDS[kind][3]
    assert [m["kind"] for m in info["maps"]] == [KIND_NAMES[type(ax0)], KIND_NAMES[type(ax1)]]
    assert info["maps"][0]["names"] == expected_names(ax0)
    assert info["maps"][1]["names"] == expected_names(ax1)
    for k, axis in enumerate((ax0, ax1)):
        if isinstance(axis, axes.LabelAxis):
            expected = [[[key, name, *rgba] for key, (name, rgba) in sorted(table.items())] for table in axis.label]
            got = info["maps"][k]["tables"]
            assert len(got) == len(expected)
            for got_table, expected_table in zip(got, expected):
                assert [row[:2] for row in got_table] == [row[:2] for row in expected_table]
                np.testing.assert_allclose([row[2:] for row in got_table], [row[2:] for row in expected_table],
                                           atol=1e-6)

    # Our row r is nibabel's data[:, r]: the rows, one after the other, are the data in Fortran order.
    np.testing.assert_array_equal(raw_rows(path, folder=tmp_path), data.ravel(order="F"))

    whole = os.path.join(str(tmp_path), "whole" + KINDS[kind][2])
    run("copy", path, whole)
    assert_same_cifti(whole, (ax0, ax1), data)
    assert nib.load(whole).nifti_header["intent_code"] == KINDS[kind][3]

    rowwise = os.path.join(str(tmp_path), "rowwise" + KINDS[kind][2])
    run("copy", path, rowwise, "--rowwise")
    assert_same_cifti(rowwise, (ax0, ax1), data)


def test_memory_columns_and_gzip(tmp_path):
    path, _, data = make_file(tmp_path, "dconn")
    expected = data.ravel(order="F")
    np.testing.assert_array_equal(raw_rows(path, "--memory", folder=tmp_path), expected)
    np.testing.assert_array_equal(raw_rows(path, "--columns", folder=tmp_path), expected)

    # nibabel writes no compressed CIFTI: compress its file, and decompress ours for it.
    gz_path, (ax0, ax1), gz_data = make_file(tmp_path, "dtseries")
    compressed = os.path.join(str(tmp_path), "series.dtseries.nii.gz")
    with open(gz_path, "rb") as src, gzip.open(compressed, "wb") as dst:
        shutil.copyfileobj(src, dst)
    np.testing.assert_array_equal(raw_rows(compressed, folder=tmp_path), gz_data.ravel(order="F"))
    written = os.path.join(str(tmp_path), "written.dtseries.nii.gz")
    run("copy", gz_path, written)
    plain = os.path.join(str(tmp_path), "unpacked.dtseries.nii")
    with gzip.open(written, "rb") as src, open(plain, "wb") as dst:
        shutil.copyfileobj(src, dst)
    assert_same_cifti(plain, (ax0, ax1), gz_data)


def test_three_dimensional_parcel_series(tmp_path):
    ax = (parcels(), parcels(), series(3))
    data = np.random.default_rng(3).normal(size=tuple(len(a) for a in ax)).astype(np.float32)
    path = os.path.join(str(tmp_path), "three.pconnseries.nii")
    nib.Cifti2Image(data, header=ax).to_filename(path)
    info = json.loads(run("info", path).stdout)
    assert info["dims"] == [3, 3, 3]
    assert info["intent"] == 3011
    np.testing.assert_array_equal(raw_rows(path, folder=tmp_path), data.ravel(order="F"))
    out = os.path.join(str(tmp_path), "out.pconnseries.nii")
    run("copy", path, out)
    assert_same_cifti(out, ax, data)


def header_fields(path):
    raw = open(path, "rb").read()
    dims = struct.unpack_from("<8q", raw, 16)
    intent_code = struct.unpack_from("<i", raw, 504)[0]
    intent_name = raw[508:524].split(b"\0")[0].decode()
    vox_offset = struct.unpack_from("<q", raw, 168)[0]
    esize, ecode = struct.unpack_from("<ii", raw, 544)
    xml = raw[552:544 + esize].split(b"\0")[0].decode()
    return raw, dims, intent_code, intent_name, vox_offset, ecode, xml


@pytest.mark.parametrize("kind,code,name", [("dtseries", 3002, "ConnDenseTime"), ("dscalar", 3001, "ConnDense"),
                                            ("dconn", 3001, "ConnDense")])
@pytest.mark.parametrize("mode", ["whole", "rowwise"])
def test_cifti1_written_header_xml_and_read_back(tmp_path, kind, code, name, mode):
    path, (ax0, ax1), data = make_file(tmp_path, kind)
    old = os.path.join(str(tmp_path), "old" + KINDS[kind][2])
    run("copy", path, old, "--version", "1", *(["--rowwise"] if mode == "rowwise" else []))

    raw, dims, intent_code, intent_name, vox_offset, ecode, xml = header_fields(old)
    assert struct.unpack_from("<i", raw, 0)[0] == 540
    assert dims[:7] == (6, 1, 1, 1, 1, len(ax1), len(ax0))  # rows first in the older dialect
    assert (intent_code, intent_name, ecode) == (code, name, 32)
    root = ET.fromstring(xml)
    assert root.tag == "CIFTI" and root.get("Version") == "1" and root.get("NumberOfMatrices") == "1"
    applies = {m.get("IndicesMapToDataType"): m.get("AppliesToMatrixDimension") for m in root.iter("MatrixIndicesMap")}
    if kind == "dtseries":
        # Our dimension 0 is numbered 1 in the older dialect, and the series has no stored length.
        assert applies == {"CIFTI_INDEX_TYPE_TIME_POINTS": "1", "CIFTI_INDEX_TYPE_BRAIN_MODELS": "0"}
    if kind == "dconn":
        assert applies == {"CIFTI_INDEX_TYPE_BRAIN_MODELS": "1,0"}
    # Values are stored row after row whatever the header's order says.
    stored = np.frombuffer(raw[vox_offset:], dtype="<f4")
    np.testing.assert_array_equal(stored, data.ravel(order="F"))

    info = json.loads(run("info", old).stdout)
    assert info["version"] == "1" and info["dims"] == [len(ax0), len(ax1)]
    np.testing.assert_array_equal(raw_rows(old, folder=tmp_path), data.ravel(order="F"))
    back = os.path.join(str(tmp_path), "back" + KINDS[kind][2])
    run("copy", old, back)
    img = nib.load(back)
    assert img.header.get_axis(1) == ax1
    np.testing.assert_array_equal(np.asarray(img.dataobj), data)


def test_written_types_and_byte_order_read_by_nibabel(tmp_path):
    path, (ax0, ax1), data = make_file(tmp_path, "dscalar")
    big = os.path.join(str(tmp_path), "big.dscalar.nii")
    run("copy", path, big, "--endian", "big")
    with open(big, "rb") as f:
        assert nib.Nifti2Header.from_fileobj(f).endianness == ">"
    img = nib.load(big)
    np.testing.assert_array_equal(np.asarray(img.dataobj), data)

    scaled = os.path.join(str(tmp_path), "scaled.dscalar.nii")
    run("copy", path, scaled, "--datatype", "4", "--scale", "-4", "4")
    img = nib.load(scaled)
    assert img.nifti_header.get_data_dtype() == np.dtype("<i2")
    np.testing.assert_allclose(img.get_fdata(), data, atol=8.0 / 65535 + 1e-6)
    ours = raw_rows(scaled, folder=tmp_path)
    np.testing.assert_allclose(ours, img.get_fdata().ravel(order="F"), rtol=1e-6, atol=1e-6)


def nifti2_file(path, shape, xml=None, dtype=np.float32, version_one_dims=None):
    if dtype == "RGB":
        data = np.zeros(shape, dtype=[("R", "u1"), ("G", "u1"), ("B", "u1")])
    else:
        data = np.zeros(shape, dtype=dtype)
    img = nib.Nifti2Image(data, np.eye(4))
    if xml is not None:
        img.header.extensions.append(nib.nifti1.Nifti1Extension(32, xml.encode()))
    img.to_filename(path)
    return os.path.abspath(path)


CIFTI2_XML = ('<CIFTI Version="2"><Matrix>'
              '<MatrixIndicesMap AppliesToMatrixDimension="0" IndicesMapToDataType="CIFTI_INDEX_TYPE_SERIES" '
              'NumberOfSeriesPoints="3" SeriesExponent="0" SeriesStart="0" SeriesStep="1" SeriesUnit="SECOND"/>'
              '<MatrixIndicesMap AppliesToMatrixDimension="1" IndicesMapToDataType="CIFTI_INDEX_TYPE_SERIES" '
              'NumberOfSeriesPoints="2" SeriesExponent="0" SeriesStart="0" SeriesStep="1" SeriesUnit="SECOND"/>'
              '</Matrix></CIFTI>')
CIFTI1_XML = ('<CIFTI Version="1" NumberOfMatrices="1"><Matrix>'
              '<MatrixIndicesMap AppliesToMatrixDimension="1" IndicesMapToDataType="CIFTI_INDEX_TYPE_TIME_POINTS" '
              'TimeStep="1" TimeStepUnits="NIFTI_UNITS_SEC"/>'
              '<MatrixIndicesMap AppliesToMatrixDimension="0" IndicesMapToDataType="CIFTI_INDEX_TYPE_TIME_POINTS" '
              'TimeStep="1" TimeStepUnits="NIFTI_UNITS_SEC"/>'
              '</Matrix></CIFTI>')


def test_open_errors_for_hand_made_files(tmp_path):
    def f(name):
        return os.path.join(str(tmp_path), name)

    cases = [
        (nifti2_file(f("none.nii"), (1, 1, 1, 1, 3, 2)),
         "no cifti extension found in file '{}'"),
        (nifti2_file(f("thick.nii"), (1, 2, 1, 1, 3, 2), CIFTI2_XML),
         "non-singular dimension #2 in cifti file '{}'"),
        (nifti2_file(f("root.nii"), (1, 1, 1, 1, 3, 2), "<Matrix/>"),
         "XML parsing error in cifti file '{}': Cifti XML error: unexpected root element in Cifti XML: Matrix"),
        (nifti2_file(f("version.nii"), (1, 1, 1, 1, 3, 2), '<CIFTI Version="3"><Matrix/></CIFTI>'),
         "XML parsing error in cifti file '{}': Cifti XML error: unknown Cifti Version: '3"),
        (nifti2_file(f("rgb.nii"), (1, 1, 1, 1, 3, 2), CIFTI2_XML, dtype="RGB"),
         "complex or rgb datatype found in file '{}', these are not supported in cifti"),
        (nifti2_file(f("short.nii"), (3, 2), CIFTI2_XML),
         "invalid dimensions in cifti file '{}'"),
        (nifti2_file(f("count.nii"), (1, 1, 1, 1, 3, 2, 2), CIFTI2_XML),
         "XML does not match number of nifti dimensions in file {}'"),
        (nifti2_file(f("size.nii"), (1, 1, 1, 1, 4, 2), CIFTI2_XML),
         "xml and nifti header disagree on matrix dimensions"),
    ]
    for path, message in cases:
        res = run("info", path, check=False)
        assert res.returncode == 1, path
        assert res.stderr.strip().splitlines()[-1] == "error: " + message.format(path), path


def test_cifti1_two_dimensional_header_is_recovered(tmp_path):
    path = nifti2_file(os.path.join(str(tmp_path), "recover.nii"), (2, 3), CIFTI1_XML)
    res = run("info", path)
    assert f"invalid dimensions in cifti file '{path}', attempting recovery" in res.stderr
    # Header (p, q) = (2, 3) becomes (1, 1, 1, 1, 2, 3), then the older dialect's swap gives 3 columns, 2 rows.
    assert json.loads(res.stdout)["dims"] == [3, 2]


def test_name_ending_warnings(tmp_path):
    assert "." not in str(tmp_path)
    dconn, _, _ = make_file(tmp_path, "dconn")
    dscalar, _, _ = make_file(tmp_path, "dscalar")
    cases = [
        (dconn, "plain.nii", "dense by dense cifti file '{}' should be saved ending in .dconn.nii, "
                             "see qp_command -cifti-help"),
        (dconn, "upper.DCONN.nii", "dense by dense cifti file '{}' should be saved ending in .dconn.nii, "
                                   "see qp_command -cifti-help"),
        (dscalar, "fan.dfan.nii", None),
        (dscalar, "scalar.dtseries.nii", "scalars by dense cifti file '{}' should be saved ending in .dscalar.nii, "
                                         "see qp_command -cifti-help"),
    ]
    for source, name, warning in cases:
        out = os.path.join(str(tmp_path), name)
        res = run("copy", source, out)
        assert os.path.exists(out)
        if warning is None:
            assert "should" not in res.stderr, name
        else:
            assert warning.format(out) in res.stderr, name
