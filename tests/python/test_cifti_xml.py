"""CIFTI XML documents exchanged with nibabel: its XML read by ours, ours parsed by it."""
import json
import os
import subprocess

import numpy as np
import pytest
from nibabel import cifti2 as ci
from nibabel.cifti2.parse_cifti2 import Cifti2Parser

TOOL = os.path.join(os.environ.get("QP_TESTBIN", ""), "cifti_xml_tool")

AFFINE = np.array([[-2.0, 0, 0, 90], [0, 2.0, 0, -126], [0, 0, 2.0, -72], [0, 0, 0, 1]])


def brain_models():
    cortex = ci.BrainModelAxis.from_mask(np.array([1, 0, 1, 1, 0, 1], bool), name="CortexLeft")
    mask = np.zeros((3, 4, 2), bool)
    mask[0, 1, 0] = mask[2, 3, 1] = mask[1, 0, 1] = True
    thalamus = ci.BrainModelAxis.from_mask(mask, affine=AFFINE, name="thalamus_right")
    right = ci.BrainModelAxis.from_mask(np.array([0, 1, 1], bool), name="CortexRight")
    return cortex + thalamus + right


def parcels():
    bm = brain_models()
    return ci.ParcelsAxis.from_brain_models([("first", bm[:2]), ("second & more", bm[2:6]), ("empty-ish", bm[6:])])


def axes_cases():
    series = ci.SeriesAxis(start=-1.5, step=0.72, size=4, unit="second")
    hertz = ci.SeriesAxis(start=0.0, step=2000.0, size=3, unit="hertz")
    scalars = ci.ScalarAxis(["alpha", "b\u00e9ta"], [{"k": "v"}, {}])
    labels = ci.LabelAxis(["m1", "m2"], [{0: ("???", (0, 0, 0, 0)), 5: ("five", (1, 0.5, 0.25, 1))},
                                         {0: ("???", (0, 0, 0, 0)), 7: ("seven", (0, 1, 0, 1))}])
    return {
        "series-series": (series, hertz),
        "scalars-dense": (scalars, brain_models()),
        "labels-dense": (labels, brain_models()),
        "series-parcels": (series, parcels()),
        "dense-parcels-scalars": (parcels(), parcels(), scalars),
    }


def run_tool(*args):
    result = subprocess.run([TOOL, *args], capture_output=True, text=True)
    assert result.returncode == 0, result.stderr
    return result.stdout


def dump(path):
    return json.loads(run_tool("dump", str(path)))


def nibabel_xml(axes, metadata=None):
    header = ci.Cifti2Header.from_axes(axes)
    if metadata:
        header.matrix.metadata = ci.Cifti2MetaData(metadata)
    return header.to_xml()


def check_volume(ours, volume_shape, affine):
    assert ours["dims"] == list(volume_shape)
    np.testing.assert_allclose(ours["sform"], np.asarray(affine, np.float32)[:3].ravel(), rtol=1e-6)


def check_axis(ours, axis):
    assert ours["length"] == len(axis)
    if isinstance(axis, ci.SeriesAxis):
        assert ours["type"] == "SERIES"
        assert ours["unit"] == axis.unit.upper()
        assert np.isclose(ours["start"], axis.start, rtol=1e-6)
        assert np.isclose(ours["step"], axis.step, rtol=1e-6)
    elif isinstance(axis, ci.ScalarAxis):
        assert ours["type"] == "SCALARS"
        assert [m["name"] for m in ours["maps"]] == list(axis.name)
        assert [m["metadata"] for m in ours["maps"]] == [dict(meta) for meta in axis.meta]
    elif isinstance(axis, ci.LabelAxis):
        assert ours["type"] == "LABELS"
        assert [m["name"] for m in ours["maps"]] == list(axis.name)
        for mine, table in zip(ours["maps"], axis.label):
            assert set(mine["labels"]) == {str(k) for k in table}
            for key, (name, rgba) in table.items():
                assert mine["labels"][str(key)][0] == name
                np.testing.assert_allclose(mine["labels"][str(key)][1:], rgba, rtol=1e-6)
    elif isinstance(axis, ci.BrainModelAxis):
        assert ours["type"] == "BRAIN_MODELS"
        models = ours["models"]
        structures = list(axis.iter_structures())
        assert len(models) == len(structures)
        for mine, (name, where, part) in zip(models, structures):
            assert mine["structure"] == name
            assert mine["offset"] == where.start
            assert mine["count"] == len(part)
            if part.surface_mask.all():
                assert mine["model"] == "surface"
                assert mine["vertices"] == part.vertex.tolist()
                assert mine["surfaceVertices"] == axis.nvertices[name]
            else:
                assert mine["model"] == "voxels"
                assert mine["voxels"] == part.voxel.ravel().tolist()
        if axis.volume_mask.any():
            check_volume(ours["volume"], axis.volume_shape, axis.affine)
    elif isinstance(axis, ci.ParcelsAxis):
        assert ours["type"] == "PARCELS"
        assert ours["surfaces"] == {k: int(v) for k, v in axis.nvertices.items()}
        assert [p["name"] for p in ours["parcels"]] == list(axis.name)
        for mine, voxels, vertices in zip(ours["parcels"], axis.voxels, axis.vertices):
            assert sorted(map(tuple, np.reshape(mine["voxels"], (-1, 3)).tolist())) == \
                sorted(map(tuple, np.asarray(voxels).reshape(-1, 3).tolist()))
            assert {k: sorted(v) for k, v in mine["vertices"].items()} == \
                {k: sorted(np.asarray(v).tolist()) for k, v in vertices.items() if len(v) > 0}
        if axis.affine is not None:
            check_volume(ours["volume"], axis.volume_shape, axis.affine)
    else:
        raise AssertionError("unexpected axis %r" % axis)


def same_parcels(a, b):
    """nibabel compares parcel voxels in order; ours are written in our own voxel order."""
    assert list(a.name) == list(b.name)
    assert dict(a.nvertices) == dict(b.nvertices)
    assert a.volume_shape == b.volume_shape
    np.testing.assert_allclose(a.affine, b.affine, rtol=1e-6)
    for va, vb in zip(a.voxels, b.voxels):
        assert sorted(map(tuple, np.asarray(va).tolist())) == sorted(map(tuple, np.asarray(vb).tolist()))
    for va, vb in zip(a.vertices, b.vertices):
        assert {k: sorted(v) for k, v in va.items() if len(v)} == {k: sorted(v) for k, v in vb.items() if len(v)}


@pytest.mark.parametrize("case", sorted(axes_cases()))
def test_nibabel_xml_read_by_ours(tmp_path, case):
    axes = axes_cases()[case]
    path = tmp_path / "in.xml"
    path.write_bytes(nibabel_xml(axes, {"Provenance": "nibabel <&>"}))
    ours = dump(path)
    assert ours["version"] == "2"
    assert ours["metadata"] == {"Provenance": "nibabel <&>"}
    assert len(ours["dimensions"]) == len(axes)
    for mine, axis in zip(ours["dimensions"], axes):
        check_axis(mine, axis)


@pytest.mark.parametrize("case", sorted(axes_cases()))
def test_our_xml_parsed_by_nibabel(tmp_path, case):
    axes = axes_cases()[case]
    source = tmp_path / "in.xml"
    source.write_bytes(nibabel_xml(axes))
    written = tmp_path / "ours.xml"
    run_tool("rewrite", str(source), str(written), "2")
    parser = Cifti2Parser()
    parser.parse(string=written.read_bytes())
    header = parser.header
    assert header.version == "2"
    for k, axis in enumerate(axes):
        theirs = header.get_axis(k)
        if isinstance(axis, ci.ParcelsAxis):
            same_parcels(theirs, axis)
        elif isinstance(axis, ci.SeriesAxis):
            assert theirs.unit == axis.unit and theirs.size == axis.size
            assert np.isclose(theirs.start, axis.start, rtol=1e-6)
            assert np.isclose(theirs.step, axis.step, rtol=1e-6)
        elif isinstance(axis, ci.BrainModelAxis):
            assert theirs == axis or (np.array_equal(theirs.name, axis.name) and
                                      np.array_equal(theirs.voxel, axis.voxel) and
                                      np.array_equal(theirs.vertex, axis.vertex) and
                                      np.allclose(theirs.affine, axis.affine))
        else:
            assert theirs == axis


def test_cifti1_round_trip_through_ours(tmp_path):
    """The older dialect keeps everything but the series count, which CIFTI-1 does not carry."""
    axes = (ci.SeriesAxis(start=0.0, step=0.01, size=5, unit="second"), brain_models())
    source = tmp_path / "in.xml"
    source.write_bytes(nibabel_xml(axes))
    one = tmp_path / "one.xml"
    run_tool("rewrite", str(source), str(one), "1")
    text = one.read_text()
    assert 'Version="1"' in text and 'NumberOfMatrices="1"' in text
    assert "NIFTI_UNITS_MSEC" in text
    direct, through_one = dump(source), dump(one)
    assert through_one["version"] == "1"
    assert through_one["dimensions"][0]["length"] == -1
    through_one["dimensions"][0]["length"] = direct["dimensions"][0]["length"]
    assert np.isclose(through_one["dimensions"][0]["step"], direct["dimensions"][0]["step"], rtol=1e-6)
    through_one["dimensions"][0]["step"] = direct["dimensions"][0]["step"]
    assert through_one["dimensions"] == direct["dimensions"]
