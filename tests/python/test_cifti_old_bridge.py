"""Headers built with the row-and-column API, written through the bridge, read by nibabel; and nibabel's files read
back through the bridge into the row-and-column API."""
import os
import subprocess

import nibabel as nib
import numpy as np
from nibabel.cifti2 import cifti2_axes as axes

TOOL = os.path.join(os.environ.get("QP_TESTBIN", ""), "cifti_old_bridge")
AFFINE = np.array([[-2.0, 0, 0, 90], [0, 2, 0, -126], [0, 0, 2, -72], [0, 0, 0, 1]])


def run(*args):
    res = subprocess.run([TOOL] + [str(a) for a in args], capture_output=True, text=True)
    assert res.returncode == 0, res.stderr
    return res.stdout


def answers(text):
    lines = [line.split(" ") for line in text.splitlines()]
    single = {parts[0]: parts[1] for parts in lines if len(parts) == 2}
    return single, lines


def test_built_header_reads_in_nibabel(tmp_path):
    out = tmp_path / "built.dtseries.nii"
    run("write", out)
    img = nib.load(str(out))
    series = img.header.get_axis(0)
    dense = img.header.get_axis(1)
    assert isinstance(series, axes.SeriesAxis)
    # the length lost in the text between the models is back
    assert series.size == 3
    assert series.step == 0.5 and series.start == 1.5
    assert isinstance(dense, axes.BrainModelAxis)
    assert len(dense) == 8
    left = dense.name == "CIFTI_STRUCTURE_CORTEX_LEFT"
    assert list(dense.vertex[left]) == [0, 2, 3, 5]
    assert dense.nvertices["CIFTI_STRUCTURE_CORTEX_LEFT"] == 6
    right = dense.name == "CIFTI_STRUCTURE_CORTEX_RIGHT"
    assert list(dense.vertex[right]) == [4, 1]
    thalamus = dense.name == "CIFTI_STRUCTURE_THALAMUS_LEFT"
    assert dense.voxel[thalamus].tolist() == [[1, 2, 3], [3, 4, 5]]
    assert dense.volume_shape == (4, 5, 6)
    np.testing.assert_allclose(dense.affine, AFFINE)
    data = img.get_fdata()
    assert data.shape == (3, 8)
    for r in range(8):
        np.testing.assert_array_equal(data[:, r], [r * 100 + c for c in range(3)])


def test_nibabel_file_reads_through_the_bridge(tmp_path):
    surface = axes.BrainModelAxis.from_surface(np.array([0, 2, 7]), 10, name="CortexLeft")
    mask = np.zeros((4, 5, 6), dtype=bool)
    mask[1, 2, 3] = mask[3, 4, 5] = True
    volume = axes.BrainModelAxis.from_mask(mask, affine=AFFINE, name="ThalamusLeft")
    dense = surface + volume
    series = axes.SeriesAxis(start=2.0, step=0.75, size=4, unit="second")
    header = nib.cifti2.Cifti2Header.from_axes((series, dense))
    path = tmp_path / "nib.dtseries.nii"
    nib.save(nib.Cifti2Image(np.zeros((4, 5), dtype=np.float32), header), str(path))

    single, lines = answers(run("read", path))
    assert single["rows"] == "5"
    assert single["columns"] == "4"
    assert single["timepoints"] == "4"
    assert single["rowkind"] == "4" and single["columnkind"] == "1"
    assert float(single["step"]) == 0.75
    assert float(single["start"]) == 2.0
    left = {int(p[1]): int(p[2]) for p in lines if p[0] == "left"}
    assert left == {0: 0, 1: -1, 2: 1, 3: -1, 4: -1, 5: -1, 6: -1, 7: 2, 8: -1, 9: -1}
    voxels = [[int(x) for x in p[1:]] for p in lines if p[0] == "voxel"]
    assert voxels == [[1, 2, 3, 3], [3, 4, 5, 4]]
