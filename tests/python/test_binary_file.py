"""Our gzip-or-plain binary file against nibabel and Python's gzip module."""
import gzip
import os
import subprocess

import nibabel as nib
import numpy as np

TOOL = os.path.join(os.environ.get("QP_TESTBIN", ""), "binary_file_copy")


def run_copy(src, dst):
    return subprocess.run([TOOL, str(src), str(dst)], capture_output=True, text=True)


def make_image(shape=(23, 31, 17, 3)):
    rng = np.random.default_rng(7)
    data = rng.normal(100.0, 20.0, size=shape).astype(np.float32)
    affine = np.diag([2.0, 2.0, 2.0, 1.0])
    affine[:3, 3] = [-10.0, 5.0, 3.5]
    return nib.Nifti1Image(data, affine)


def test_reads_nibabel_nii_gz_byte_identical_to_python_gzip(tmp_path):
    src = tmp_path / "brain.nii.gz"
    nib.save(make_image(), str(src))
    dst = tmp_path / "brain_copy.nii"
    result = run_copy(src, dst)
    assert result.returncode == 0, result.stderr
    with gzip.open(src, "rb") as f:
        expected = f.read()
    assert dst.read_bytes() == expected


def test_written_nii_gz_loads_in_nibabel(tmp_path):
    image = make_image((40, 12, 9))
    plain = tmp_path / "vol.nii"
    nib.save(image, str(plain))
    packed = tmp_path / "vol_ours.nii.gz"
    result = run_copy(plain, packed)
    assert result.returncode == 0, result.stderr
    assert packed.read_bytes()[:2] == b"\x1f\x8b"
    with gzip.open(packed, "rb") as f:
        assert f.read() == plain.read_bytes()
    loaded = nib.load(str(packed))
    np.testing.assert_array_equal(loaded.get_fdata(dtype=np.float32), image.get_fdata(dtype=np.float32))
    np.testing.assert_array_equal(loaded.affine, image.affine)


def test_multi_member_gzip_is_read_whole(tmp_path):
    # concatenated gzip members are one stream for gzip readers
    src = tmp_path / "two.bin.gz"
    with open(src, "wb") as f:
        f.write(gzip.compress(b"first part "))
        f.write(gzip.compress(b"second part"))
    dst = tmp_path / "two.bin"
    result = run_copy(src, dst)
    assert result.returncode == 0, result.stderr
    assert dst.read_bytes() == b"first part second part"


def test_missing_input_reports_exact_error(tmp_path):
    missing = tmp_path / "missing.nii.gz"
    result = run_copy(missing, tmp_path / "out.nii")
    assert result.returncode == 1
    assert result.stderr.strip() == (
        "failed to open compressed file '%s', file does not exist, "
        "or folder permissions prevent seeing it" % missing)
