"""Volume-space conversions, orientation, reorientation and the CIFTI Volume element
checked against numpy and nibabel."""
import os
import subprocess

import nibabel as nib
import numpy as np
import pytest
from nibabel.cifti2 import cifti2 as ci
from nibabel.cifti2.parse_cifti2 import Cifti2Parser
from nibabel.orientations import axcodes2ornt, io_orientation, ornt_transform

TOOL = os.path.join(os.environ.get("QP_TESTBIN", ""), "volume_space_tool")

# Our orientation codes by nibabel axis code (the direction the index increases towards).
CODE_OF_AXCODE = {"R": 0, "A": 1, "S": 2, "L": 4, "P": 5, "I": 6}


def rotation(ax, ay, az):
    cx, sx, cy, sy, cz, sz = np.cos(ax), np.sin(ax), np.cos(ay), np.sin(ay), np.cos(az), np.sin(az)
    rx = np.array([[1, 0, 0], [0, cx, -sx], [0, sx, cx]])
    ry = np.array([[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]])
    rz = np.array([[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]])
    return rz @ ry @ rx


def affines():
    plumb = nib.affines.from_matvec(np.diag([2.0, 2.0, 2.0]), [-90, -126, -72])
    flipped = nib.affines.from_matvec(np.diag([-1.5, 2.5, 3.0]), [60, -40, -20])
    permuted = nib.affines.from_matvec(np.array([[0, 0, -2.0], [3.0, 0, 0], [0, -1.25, 0]]), [10, -5, 30])
    oblique = nib.affines.from_matvec(rotation(0.2, -0.15, 0.1) @ np.diag([2.0, 1.5, 2.5]), [-80, -100, -50])
    oblique_flipped = nib.affines.from_matvec(rotation(-0.1, 0.25, 0.05) @ np.diag([-1.0, 2.0, -3.0]),
                                              [40, -60, 70])
    return {"plumb": plumb, "flipped": flipped, "permuted": permuted, "oblique": oblique,
            "oblique_flipped": oblique_flipped}


def sform_args(affine):
    return ["%.9g" % np.float32(v) for v in affine[:3, :].ravel()]


def run(args, stdin=None, check=True):
    return subprocess.run([TOOL] + [str(a) for a in args], input=stdin, capture_output=True, text=True,
                          check=check)


def parse_space(out):
    lines = {line.split()[0]: line.split()[1:] for line in out.splitlines() if line.strip()}
    dims = tuple(int(v) for v in lines["DIMS"])
    sform = np.array([float(v) for v in lines["SFORM"]]).reshape(4, 4)
    return dims, sform


@pytest.mark.parametrize("name", sorted(affines()))
def test_conversions_and_orientation_agree_with_numpy(name):
    affine = affines()[name]
    aff32 = affine.astype(np.float32).astype(np.float64)
    rng = np.random.default_rng(7)
    points = np.concatenate([rng.uniform(-5, 40, (40, 3)), [[0, 0, 0], [1, 2, 3], [-0.5, 0.5, 10.25]]])
    stdin = "\n".join("%.9g %.9g %.9g" % tuple(p) for p in points.astype(np.float32))
    out = run(["space", 30, 31, 32] + sform_args(affine), stdin=stdin).stdout.splitlines()

    assert out[0] == "PLUMB %d" % (1 if name in ("plumb", "flipped", "permuted") else 0)
    expected_orient = [CODE_OF_AXCODE[c] for c in nib.aff2axcodes(affine)]
    assert [int(v) for v in out[1].split()[1:]] == expected_orient

    rows = np.array([[float(v) for v in line.split()] for line in out[2:]])
    pts = points.astype(np.float32).astype(np.float64)
    homog = np.c_[pts, np.ones(len(pts))]
    to_space = (aff32 @ homog.T).T[:, :3]
    to_index = (np.linalg.inv(aff32) @ homog.T).T[:, :3]
    np.testing.assert_allclose(rows[:, 0:3], to_space, rtol=1e-5, atol=1e-4)
    np.testing.assert_allclose(rows[:, 3:6], to_index, rtol=1e-4, atol=1e-4)
    # Nearest voxel centre, half-way up; skip points too close to a boundary for float noise.
    enclosing = np.floor(to_index + 0.5)
    clear = np.all(np.abs((to_index + 0.5) - np.round(to_index + 0.5)) > 1e-3, axis=1)
    assert clear.sum() > 30
    np.testing.assert_array_equal(rows[clear, 6:9], enclosing[clear])


@pytest.mark.parametrize("name", sorted(affines()))
@pytest.mark.parametrize("target", ["RAS", "LPI", "SRA", "PLS", "IAL"])
def test_reorient_matches_nibabel(tmp_path, name, target):
    affine = affines()[name]
    rng = np.random.default_rng(3)
    shape = (3, 4, 5, 2)
    data = rng.normal(size=shape).astype(np.float32)
    img = nib.Nifti1Image(data, affine.astype(np.float32))
    ornt = ornt_transform(io_orientation(img.affine), axcodes2ornt(tuple(target)))
    expected = img.as_reoriented(ornt)

    src, dst = tmp_path / "in.raw", tmp_path / "out.raw"
    data.ravel(order="F").tofile(src)
    codes = [CODE_OF_AXCODE[c] for c in target]
    out = run(["reorient", src, dst, *shape] + sform_args(affine) + codes).stdout
    dims, sform = parse_space(out)
    assert dims == expected.shape[:3]
    ours = np.fromfile(dst, dtype=np.float32).reshape(expected.shape, order="F")
    np.testing.assert_array_equal(ours, np.asanyarray(expected.dataobj))
    np.testing.assert_allclose(sform, expected.affine, rtol=1e-5, atol=1e-4)


CIFTI2_TEMPLATE = (
    '<CIFTI Version="2"><Matrix><MatrixIndicesMap AppliesToMatrixDimension="0" '
    'IndicesMapToDataType="CIFTI_INDEX_TYPE_BRAIN_MODELS">{volume}'
    '<BrainModel IndexOffset="0" IndexCount="1" ModelType="CIFTI_MODEL_TYPE_VOXELS" '
    'BrainStructure="CIFTI_STRUCTURE_THALAMUS_LEFT"><VoxelIndicesIJK>0 0 0</VoxelIndicesIJK></BrainModel>'
    '</MatrixIndicesMap></Matrix></CIFTI>')


@pytest.mark.parametrize("spacing, exponent, factor", [(2.0, -3, 1.0), (0.02, -6, 1000.0), (50.0, 0, 0.001),
                                                       (0.7, -3, 1.0), (0.04, -6, 1000.0)])
def test_cifti2_volume_written_reads_in_nibabel(spacing, exponent, factor):
    affine = nib.affines.from_matvec(np.diag([spacing, spacing * 1.5, spacing * 2]), [-9.5, 12.25, -3])
    xml = run(["cifti-write", 2, 7, 8, 9] + sform_args(affine)).stdout.strip()
    parser = Cifti2Parser()
    parser.parse(string=CIFTI2_TEMPLATE.format(volume=xml).encode())
    volume = parser.header.matrix.get_index_map(0).volume
    assert tuple(volume.volume_dimensions) == (7, 8, 9)
    transform = volume.transformation_matrix_voxel_indices_ijk_to_xyz
    assert transform.meter_exponent == exponent
    expected = affine.astype(np.float32).astype(np.float64)
    expected[:3] *= factor
    np.testing.assert_allclose(np.asarray(transform.matrix), expected, rtol=1e-6, atol=1e-6)
    # Whatever the exponent, the millimetre affine comes back.
    mm = np.asarray(transform.matrix) * 10.0 ** (exponent + 3)
    np.testing.assert_allclose(mm[:3], affine[:3], rtol=1e-5, atol=1e-6)

    _, sform = parse_space(run(["cifti-read", 2], stdin=CIFTI2_TEMPLATE.format(volume=xml)).stdout)
    np.testing.assert_allclose(sform, affine, rtol=1e-6, atol=1e-6)


@pytest.mark.parametrize("exponent", [-3, -6, 0])
def test_cifti2_volume_from_nibabel_reads_back(exponent):
    affine_mm = nib.affines.from_matvec(np.array([[0, 0, -2.0], [3.0, 0, 0], [0, -1.25, 0]]), [10, -5, 30])
    stored = affine_mm.copy()
    stored[:3] /= 10.0 ** (exponent + 3)
    transform = ci.Cifti2TransformationMatrixVoxelIndicesIJKtoXYZ(exponent, stored)
    xml = ci.Cifti2Volume([11, 12, 13], transform).to_xml().decode()
    dims, sform = parse_space(run(["cifti-read", 2], stdin=CIFTI2_TEMPLATE.format(volume=xml)).stdout)
    assert dims == (11, 12, 13)
    np.testing.assert_allclose(sform, affine_mm, rtol=1e-5, atol=1e-5)


def test_cifti1_volume_round_trip_and_micron_units():
    affine = nib.affines.from_matvec(np.diag([2.0, 2.0, 2.0]), [-90, -126, -72])
    xml = run(["cifti-write", 1, 91, 109, 91] + sform_args(affine)).stdout.strip()
    assert 'UnitsXYZ="NIFTI_UNITS_MM"' in xml
    dims, sform = parse_space(run(["cifti-read", 1], stdin=xml).stdout)
    assert dims == (91, 109, 91)
    np.testing.assert_array_equal(sform, affine)

    micron = xml.replace("NIFTI_UNITS_MM", "NIFTI_UNITS_MICRON")
    _, sform = parse_space(run(["cifti-read", 1], stdin=micron).stdout)
    np.testing.assert_allclose(sform[:3], affine[:3] * 0.001, rtol=1e-6)

    bad = run(["cifti-read", 2], stdin=xml, check=False)
    assert bad.returncode == 1
    assert "missing MeterExponent attribute" in bad.stdout
