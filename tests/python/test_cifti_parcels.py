"""Parcels mappings exchanged with nibabel's CIFTI-2 axes, both ways."""
import os
import subprocess

import numpy as np
from nibabel import cifti2
from nibabel.cifti2.parse_cifti2 import Cifti2Parser

TOOL = os.path.join(os.environ.get("QP_TESTBIN", ""), "cifti_parcels_xml")
LEFT = "CIFTI_STRUCTURE_CORTEX_LEFT"
RIGHT = "CIFTI_STRUCTURE_CORTEX_RIGHT"
AFFINE = np.array([[-2.0, 0, 0, 90], [0, 2.0, 0, -126], [0, 0, 2.0, -72], [0, 0, 0, 1]])


def run(*args):
    result = subprocess.run([TOOL, *map(str, args)], capture_output=True, text=True)
    assert result.returncode == 0, result.stderr
    return result.stdout


def object_array(items):
    out = np.empty(len(items), dtype=object)
    for i, item in enumerate(items):
        out[i] = item
    return out


def parse_dump(text):
    """Our dump as (volume dims or None, sform rows, surfaces, [(name, voxel set, {structure: vertices})])."""
    dims, sform, surfaces, parcels = None, None, {}, []
    for line in text.splitlines():
        keyword, _, rest = line.partition(" ")
        words = rest.split()
        if keyword == "volume":
            dims = tuple(int(w) for w in words)
        elif keyword == "sform":
            sform = np.array([float(w) for w in words]).reshape(3, 4)
        elif keyword == "surface":
            surfaces[words[0]] = int(words[1])
        elif keyword == "parcel":
            parcels.append((rest, set(), {}))
        elif keyword == "voxels":
            values = [int(w) for w in words]
            parcels[-1][1].update(tuple(values[i:i + 3]) for i in range(0, len(values), 3))
        elif keyword == "vertices":
            parcels[-1][2][words[0]] = [int(w) for w in words[1:]]
    return dims, sform, surfaces, parcels


def test_reads_parcels_written_by_nibabel(tmp_path):
    names = ["visual", "motor & more", "deep"]
    voxels = object_array([np.zeros((0, 3), int), np.zeros((0, 3), int),
                           np.array([[3, 1, 0], [0, 0, 2], [1, 0, 0]])])
    vertices = object_array([{LEFT: np.array([7, 0, 3])},
                             {LEFT: np.array([1]), RIGHT: np.array([40, 2])},
                             {}])
    axis = cifti2.ParcelsAxis(names, voxels, vertices, affine=AFFINE, volume_shape=(4, 5, 6),
                              nvertices={LEFT: 10, RIGHT: 41})
    xml_path = tmp_path / "parcels.xml"
    xml_path.write_bytes(cifti2.Cifti2Header.from_axes((axis, axis)).to_xml())

    dims, sform, surfaces, parcels = parse_dump(run("dump", xml_path))
    assert dims == (4, 5, 6)
    np.testing.assert_allclose(sform, AFFINE[:3], rtol=1e-6)
    assert surfaces == {LEFT: 10, RIGHT: 41}
    assert [p[0] for p in parcels] == names
    assert parcels[0][2] == {LEFT: [0, 3, 7]}
    assert parcels[1][2] == {LEFT: [1], RIGHT: [2, 40]}
    assert parcels[2][1] == {(3, 1, 0), (0, 0, 2), (1, 0, 0)}
    assert parcels[2][2] == {}


def test_nibabel_reads_parcels_we_write(tmp_path):
    description = tmp_path / "parcels.txt"
    sform = " ".join(repr(float(v)) for v in AFFINE[:3].ravel())
    description.write_text(
        "volume 4 5 6\n"
        f"sform {sform}\n"
        f"surface {RIGHT} 41\n"
        f"surface {LEFT} 10\n"
        "parcel first one\n"
        "voxels 0 0 1 2 0 0 1 3 0\n"
        f"vertices {RIGHT} 40 2\n"
        "parcel second\n"
        f"vertices {LEFT} 9 0\n")
    xml_path = tmp_path / "ours.xml"
    run("write", description, xml_path)

    parser = Cifti2Parser()
    parser.parse(string=xml_path.read_bytes())
    axis = parser.header.get_axis(1)
    assert isinstance(axis, cifti2.ParcelsAxis)
    assert list(axis.name) == ["first one", "second"]
    assert axis.volume_shape == (4, 5, 6)
    np.testing.assert_allclose(axis.affine, AFFINE, rtol=1e-6)
    assert axis.nvertices == {LEFT: 10, RIGHT: 41}
    # Written in k, then j, then i order.
    assert axis.voxels[0].tolist() == [[2, 0, 0], [1, 3, 0], [0, 0, 1]]
    assert {k: list(v) for k, v in axis.vertices[0].items()} == {RIGHT: [2, 40]}
    assert {k: list(v) for k, v in axis.vertices[1].items()} == {LEFT: [0, 9]}
    assert len(axis.voxels[1]) == 0
