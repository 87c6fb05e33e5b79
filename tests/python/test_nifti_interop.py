"""NIfTI files checked both ways against nibabel: every data type, byte order, gzip, versions."""
import json
import os
import subprocess

import nibabel as nib
import numpy as np
import pytest

TOOL = os.path.join(os.environ.get("QP_TESTBIN", ""), "nifti_tool")

# code -> numpy dtype of one stored value, components per element
TYPES = {
    2: ("u1", 1), 4: ("i2", 1), 8: ("i4", 1), 16: ("f4", 1), 32: ("c8", 2), 64: ("f8", 1),
    128: ("RGB", 3), 256: ("i1", 1), 512: ("u2", 1), 768: ("u4", 1), 1024: ("i8", 1), 1280: ("u8", 1),
    1536: ("f16", 1), 1792: ("c16", 2), 2048: ("c32", 2),
}
SHAPE = (3, 4, 2, 2)


def nibabel_supports(code):
    try:
        nib.Nifti1Header().set_data_dtype(code)
        return True
    except Exception:
        return False


# Extended-precision types exist in nibabel only on some builds; our own tests cover them.
NIB_TYPES = [c for c in sorted(TYPES) if nibabel_supports(c)]
AFFINE = np.array([[-2.0, 0, 0, 90], [0, 2, 0, -126], [0, 0, 2, -72], [0, 0, 0, 1]])


def sample_values(code, n):
    """Values exactly representable in the type, with the type's extremes where they survive float64."""
    kind, comps = TYPES[code]
    rng = np.random.default_rng(code)
    if kind == "RGB" or kind in ("u1",):
        v = rng.integers(0, 256, n * comps)
        v[:2] = [0, 255]
    elif kind[0] in "iu":
        info = np.iinfo(np.dtype(kind))
        lo, hi = max(info.min, -2**40), min(info.max, 2**40)
        v = rng.integers(lo, hi, n * comps, endpoint=True)
        if np.dtype(kind).itemsize <= 4:
            v[:2] = [info.min, info.max]
    else:
        v = np.round(rng.normal(0, 1000, n * comps) * 4) / 4  # exact in every float width
        v[:2] = [-1.5, 2.5]
    return v.astype(np.float64)


def to_nibabel_array(code, flat):
    """Our interleaved element order (components fastest, then dim 1) as a nibabel array."""
    kind, comps = TYPES[code]
    if kind == "RGB":
        rgb = flat.reshape(-1, 3).astype(np.uint8)
        arr = np.zeros(rgb.shape[0], dtype=[("R", "u1"), ("G", "u1"), ("B", "u1")])
        arr["R"], arr["G"], arr["B"] = rgb[:, 0], rgb[:, 1], rgb[:, 2]
        return arr.reshape(SHAPE, order="F")
    if comps == 2:
        pairs = flat.reshape(-1, 2)
        dt = {"c8": np.complex64, "c16": np.complex128, "c32": np.clongdouble}[kind]
        arr = (pairs[:, 0] + 1j * pairs[:, 1]).astype(dt)
        return arr.reshape(SHAPE, order="F")
    dt = np.longdouble if kind == "f16" else np.dtype(kind)
    return flat.astype(dt).reshape(SHAPE, order="F")


def from_nibabel_array(code, arr):
    kind, comps = TYPES[code]
    flat = np.asarray(arr).reshape(-1, order="F")
    if kind == "RGB":
        return np.stack([flat["R"], flat["G"], flat["B"]], axis=1).reshape(-1).astype(np.float64)
    if comps == 2:
        return np.stack([flat.real, flat.imag], axis=1).reshape(-1).astype(np.float64)
    return flat.astype(np.float64)


def run_read(tmp_path, path):
    raw = tmp_path / "out.f64"
    proc = subprocess.run([TOOL, "read", str(path), str(raw)], capture_output=True, text=True)
    assert proc.returncode == 0, proc.stderr
    return json.loads(proc.stdout), np.fromfile(raw, dtype="<f8")


def run_write(tmp_path, values, path, code, dims, *extra):
    raw = tmp_path / "in.f64"
    np.asarray(values, dtype="<f8").tofile(raw)
    proc = subprocess.run([TOOL, "write", str(raw), str(path), str(code), ",".join(map(str, dims))]
                          + [str(e) for e in extra], capture_output=True, text=True)
    assert proc.returncode == 0, proc.stderr


@pytest.mark.parametrize("code", NIB_TYPES)
@pytest.mark.parametrize("suffix", [".nii", ".nii.gz"])
@pytest.mark.parametrize("endian", ["<", ">"])
def test_read_what_nibabel_writes(tmp_path, code, suffix, endian):
    n = int(np.prod(SHAPE))
    values = sample_values(code, n)
    arr = to_nibabel_array(code, values)
    hdr = nib.Nifti1Header(endianness=endian)
    img = nib.Nifti1Image(arr, AFFINE, header=hdr)
    img.header.set_data_dtype(arr.dtype)
    path = tmp_path / ("img" + suffix)
    nib.save(img, str(path))
    back = nib.load(str(path))
    assert back.header.endianness == endian
    info, ours = run_read(tmp_path, path)
    assert info["datatype"] == code
    assert info["swapped"] == (endian == ">")
    assert info["dims"] == list(SHAPE)
    expected = from_nibabel_array(code, np.asanyarray(back.dataobj))
    np.testing.assert_array_equal(ours, expected)
    np.testing.assert_allclose(np.array(info["sform"]), back.affine, rtol=0, atol=1e-5)


@pytest.mark.parametrize("stored", ["i2", "u1", "i1", "i4"])
def test_read_nibabel_scaled(tmp_path, stored):
    rng = np.random.default_rng(7)
    data = rng.normal(50, 20, (5, 6, 7)).astype(np.float64)
    img = nib.Nifti1Image(data, AFFINE)
    img.set_data_dtype(np.dtype(stored))
    path = tmp_path / "scaled.nii.gz"
    nib.save(img, str(path))
    back = nib.load(str(path))
    # nibabel moves the file's scaling into the array proxy on loading.
    slope, inter = back.dataobj.slope, back.dataobj.inter
    assert slope != 1 or inter != 0
    info, ours = run_read(tmp_path, path)
    assert info["scaled"]
    np.testing.assert_allclose(ours, back.get_fdata().reshape(-1, order="F"), rtol=1e-12, atol=1e-9)


def test_read_nibabel_qform_only_extensions_and_nifti2(tmp_path):
    data = np.arange(24, dtype=np.int16).reshape(2, 3, 4)
    aff = np.array([[0, -3, 0, 10], [2, 0, 0, -20], [0, 0, 4, 30], [0, 0, 0, 1]], dtype=np.float64)
    img = nib.Nifti1Image(data, None)
    img.set_qform(aff, code=1)
    img.set_sform(None, code=0)
    img.header.extensions.append(nib.nifti1.Nifti1Extension(6, b"first comment"))
    img.header.extensions.append(nib.nifti1.Nifti1Extension(4, b"x" * 40))
    path = tmp_path / "qform.nii"
    nib.save(img, str(path))
    back = nib.load(str(path))
    assert back.header["sform_code"] == 0
    info, ours = run_read(tmp_path, path)
    np.testing.assert_allclose(np.array(info["sform"]), back.affine, atol=1e-5)
    assert info["vox_offset"] == back.dataobj.offset
    assert [e[0] for e in info["extensions"]] == [6, 4]
    sizes = [e.get_sizeondisk() - 8 for e in back.header.extensions]
    assert [e[1] for e in info["extensions"]] == sizes
    np.testing.assert_array_equal(ours, data.reshape(-1, order="F"))

    img2 = nib.Nifti2Image(data.astype(np.float32), AFFINE)
    path2 = tmp_path / "two.nii.gz"
    nib.save(img2, str(path2))
    info2, ours2 = run_read(tmp_path, path2)
    assert info2["version"] == 2
    np.testing.assert_array_equal(ours2, data.reshape(-1, order="F"))
    np.testing.assert_allclose(np.array(info2["sform"]), AFFINE, atol=1e-6)


SFORM_ARGS = [-2, 0, 0, 90, 0, 2, 0, -126, 0, 0, 2, -72]


@pytest.mark.parametrize("code", NIB_TYPES)
@pytest.mark.parametrize("suffix", [".nii", ".nii.gz"])
@pytest.mark.parametrize("version", [1, 2])
def test_nibabel_reads_what_we_write(tmp_path, code, suffix, version):
    n = int(np.prod(SHAPE))
    values = sample_values(code, n)
    path = tmp_path / ("ours" + suffix)
    swap = ["--swap"] if code in (4, 1792) else []
    run_write(tmp_path, values, path, code, SHAPE, "--version", version, "--sform", *SFORM_ARGS,
              "--ext", 6, "hello", *swap)
    img = nib.load(str(path))
    hdr = img.header
    assert isinstance(img, nib.Nifti2Image if version == 2 else nib.Nifti1Image)
    assert int(hdr["datatype"]) == code
    assert int(hdr["bitpix"]) == {2: 8, 4: 16, 8: 32, 16: 32, 32: 64, 64: 64, 128: 24, 256: 8, 512: 16, 768: 32,
                                  1024: 64, 1280: 64, 1792: 128}[code]
    assert list(hdr["dim"][: 5]) == [4, *SHAPE]
    assert int(hdr["sform_code"]) == 4 and int(hdr["qform_code"]) == 4
    assert img.dataobj.offset == (352 if version == 1 else 544) + 16
    assert [e.get_code() for e in hdr.extensions] == [6]
    assert hdr.extensions[0].get_content()[:5] == b"hello"
    np.testing.assert_allclose(img.affine, np.array(SFORM_ARGS + [0, 0, 0, 1]).reshape(4, 4), atol=1e-6)
    np.testing.assert_allclose(hdr.get_qform(), img.affine, atol=1e-5)
    np.testing.assert_array_equal(from_nibabel_array(code, np.asanyarray(img.dataobj)), values)


def test_scaled_write_and_version_choice(tmp_path):
    rng = np.random.default_rng(3)
    values = rng.uniform(-50, 300, 60)
    path = tmp_path / "scaled.nii"
    run_write(tmp_path, values, path, 4, (3, 4, 5), "--scale", 0.25, 10)
    img = nib.load(str(path))
    assert (img.dataobj.slope, img.dataobj.inter) == (0.25, 10)
    expected_raw = np.clip(np.floor((values - 10) / 0.25 + 0.5), -32768, 32767)
    np.testing.assert_array_equal(img.dataobj.get_unscaled().reshape(-1, order="F"), expected_raw)

    big = tmp_path / "big.nii.gz"
    run_write(tmp_path, np.arange(40000.0), big, 16, (40000, 1, 1))
    img = nib.load(str(big))
    assert isinstance(img, nib.Nifti2Image)
    np.testing.assert_array_equal(img.get_fdata().reshape(-1), np.arange(40000.0))
    edge = tmp_path / "edge.nii"
    run_write(tmp_path, np.arange(32767.0), edge, 16, (32767,))
    assert isinstance(nib.load(str(edge)), nib.Nifti1Image)


def test_truncated_file(tmp_path):
    img = nib.Nifti1Image(np.zeros((4, 4, 4), dtype=np.float32), AFFINE)
    path = tmp_path / "trunc.nii"
    nib.save(img, str(path))
    data = path.read_bytes()
    path.write_bytes(data[:-1])
    proc = subprocess.run([TOOL, "read", str(path), str(tmp_path / "x")], capture_output=True, text=True)
    assert proc.returncode == 1
    assert "nifti file is truncated: " + str(path) in proc.stderr


def test_nifti2_scaling_beyond_float_range(tmp_path):
    """A NIfTI-2 header holds doubles: a slope no float holds still scales the values."""
    stored = np.arange(-3, 3, dtype=np.int16).reshape(2, 3, 1)
    path = tmp_path / "bigslope.nii"
    nib.save(nib.Nifti2Image(stored, AFFINE), str(path))
    # nibabel chooses its own scaling on saving: set the fields in the written header.
    fields = nib.Nifti2Header.template_dtype.fields
    raw = bytearray(path.read_bytes())
    for name, value in (("scl_slope", 1e40), ("scl_inter", -5e39)):
        offset = fields[name][1]
        raw[offset:offset + 8] = np.array([value], dtype="<f8").tobytes()
    path.write_bytes(bytes(raw))
    expected = nib.load(str(path)).get_fdata().reshape(-1, order="F")
    assert np.isfinite(expected).all() and abs(expected).max() > 1e40
    info, ours = run_read(tmp_path, path)
    assert info["scaled"]
    np.testing.assert_allclose(ours, expected, rtol=1e-12)
