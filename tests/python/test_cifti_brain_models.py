"""Brain-models mappings exchanged with nibabel's CIFTI-2 reader and writer."""

import os
import subprocess

import numpy as np
import pytest

ci = pytest.importorskip("nibabel.cifti2")

TOOL = os.path.join(os.environ.get("QP_TESTBIN", ""), "cifti_brain_models")


def run(*args):
    result = subprocess.run([TOOL, *map(str, args)], capture_output=True, text=True)
    assert result.returncode == 0, result.stderr
    return result.stdout


def nibabel_axis():
    left = ci.BrainModelAxis.from_mask(np.array([1, 0, 1, 1, 0, 1], bool), name="CortexLeft")
    # voxels deliberately not in i-major order, and a model after the volume ones
    affine = np.array([[-2.0, 0, 0, 90], [0, 2, 0, -126], [0, 0, 2, -72], [0, 0, 0, 1]])
    thalamus = ci.BrainModelAxis(
        name=["thalamus_left"] * 4,
        voxel=np.array([[1, 2, 3], [0, 2, 3], [3, 4, 5], [2, 2, 3]]),
        affine=affine,
        volume_shape=(4, 5, 6),
    )
    right = ci.BrainModelAxis(name=["CortexRight"] * 2, vertex=np.array([9, 1]), nvertices={"CortexRight": 10})
    return left + thalamus + right


def header_xml(axis):
    return ci.Cifti2Header.from_axes((ci.ScalarAxis(["a"]), axis)).to_xml()


def axis_from_xml(data, dimension):
    return ci.Cifti2Extension(content=data).get_content().get_axis(dimension)


def test_nibabel_map_reads_index_by_index(tmp_path):
    axis = nibabel_axis()
    path = tmp_path / "in.xml"
    path.write_bytes(header_xml(axis))
    lines = run("describe", path).splitlines()
    assert lines[0] == f"length {len(axis)}"
    space = lines[1].split()
    assert space[0] == "space" and [int(v) for v in space[1:4]] == [4, 5, 6]
    np.testing.assert_allclose(np.array(space[4:], float).reshape(3, 4), axis.affine[:3])
    for index, line in enumerate(lines[2:]):
        fields = line.split()
        assert fields[1] == axis.name[index], index
        if axis.surface_mask[index]:
            assert fields[0] == "S"
            assert int(fields[2]) == axis.vertex[index]
            assert int(fields[3]) == axis.nvertices[axis.name[index]]
        else:
            assert fields[0] == "V"
            assert [int(v) for v in fields[2:5]] == list(axis.voxel[index])
    assert len(lines) == 2 + len(axis)


def test_rewritten_map_equals_nibabel_original(tmp_path):
    axis = nibabel_axis()
    source = tmp_path / "in.xml"
    source.write_bytes(header_xml(axis))
    target = tmp_path / "out.xml"
    run("rewrite", source, target)
    assert axis_from_xml(target.read_bytes(), 0) == axis


def test_our_map_reads_in_nibabel(tmp_path):
    target = tmp_path / "made.xml"
    run("make", target)
    axis = axis_from_xml(target.read_bytes(), 0)
    expected_names = (
        ["CIFTI_STRUCTURE_CORTEX_LEFT"] * 4
        + ["CIFTI_STRUCTURE_THALAMUS_RIGHT"] * 3
        + ["CIFTI_STRUCTURE_CORTEX_RIGHT"] * 3
        + ["CIFTI_STRUCTURE_CEREBELLUM_LEFT"]
    )
    assert list(axis.name) == expected_names
    assert list(axis.vertex[:4]) == [0, 2, 3, 6]
    assert list(axis.vertex[7:10]) == [4, 0, 2]
    assert axis.nvertices == {"CIFTI_STRUCTURE_CORTEX_LEFT": 8, "CIFTI_STRUCTURE_CORTEX_RIGHT": 5}
    np.testing.assert_array_equal(axis.voxel[4:7], [[4, 5, 6], [0, 0, 0], [1, 0, 0]])
    np.testing.assert_array_equal(axis.voxel[10], [2, 3, 4])
    assert axis.volume_shape == (5, 6, 7)
    np.testing.assert_allclose(axis.affine, [[-2, 0, 0, 90], [0, 2, 0, -126], [0, 0, 2, -72], [0, 0, 0, 1]])
