"""CIFTI-1 text through the older element tree, against Python's own XML parser and writer."""
import os
import subprocess
import xml.etree.ElementTree as ET

TOOL = os.path.join(os.environ.get("QP_TESTBIN", ""), "cifti_old_xml")


def run(tmp_path, root):
    src = tmp_path / "in.xml"
    ET.ElementTree(root).write(str(src), encoding="utf-8", xml_declaration=True)
    return subprocess.run([TOOL, str(src)], capture_output=True)


def sub(parent, tag, text=None, **attrs):
    element = ET.SubElement(parent, tag, {k: str(v) for k, v in attrs.items()})
    if text is not None:
        element.text = text
    return element


def metadata(parent, entries):
    md = sub(parent, "MetaData")
    for name, value in entries:
        entry = sub(md, "MD")
        sub(entry, "Name", name)
        sub(entry, "Value", value)


def build_document():
    root = ET.Element("CIFTI", {"Version": "1", "NumberOfMatrices": "1"})
    matrix = sub(root, "Matrix")
    metadata(matrix, [("zeta", "a < b & \"c\""), ("alpha", "é ü")])
    volume = sub(matrix, "Volume", VolumeDimensions="91,109,91")
    sub(volume, "TransformationMatrixVoxelIndicesIJKtoXYZ", "-2 0 0 90 0 2 0 -126 0 0 2 -72 0 0 0 1",
        DataSpace="NIFTI_XFORM_UNKNOWN", TransformedSpace="NIFTI_XFORM_MNI_152", UnitsXYZ="NIFTI_UNITS_MM")
    dense = sub(matrix, "MatrixIndicesMap", AppliesToMatrixDimension="1",
                IndicesMapToDataType="CIFTI_INDEX_TYPE_BRAIN_MODELS")
    sub(sub(dense, "BrainModel", IndexOffset=0, IndexCount=3, ModelType="CIFTI_MODEL_TYPE_SURFACE",
            BrainStructure="CIFTI_STRUCTURE_CORTEX_LEFT", SurfaceNumberOfNodes=40), "NodeIndices", "39 0 7")
    sub(sub(dense, "BrainModel", IndexOffset=3, IndexCount=2, ModelType="CIFTI_MODEL_TYPE_VOXELS",
            BrainStructure="CIFTI_STRUCTURE_THALAMUS_LEFT"), "VoxelIndicesIJK", "10 20 30\n11 20 30\n")
    series = sub(matrix, "MatrixIndicesMap", AppliesToMatrixDimension="0",
                 IndicesMapToDataType="CIFTI_INDEX_TYPE_TIME_POINTS", TimeStep="0.72", TimeStart="1.5",
                 TimeStepUnits="NIFTI_UNITS_SEC")
    del series  # a series map has no children
    labels = sub(matrix, "MatrixIndicesMap", AppliesToMatrixDimension="2",
                 IndicesMapToDataType="CIFTI_INDEX_TYPE_LABELS")
    named = sub(labels, "NamedMap")
    sub(named, "MapName", "map one")
    table = sub(named, "LabelTable")
    sub(table, "Label", "???", Key=0, Red=0, Green=0, Blue=0, Alpha=0)
    sub(table, "Label", "cortex", Key=5, Red=1, Green=0.5, Blue=0, Alpha=1)
    metadata(named, [("Description", "left & right")])
    parcels = sub(matrix, "MatrixIndicesMap", AppliesToMatrixDimension="3",
                  IndicesMapToDataType="CIFTI_INDEX_TYPE_PARCELS")
    sub(parcels, "Surface", BrainStructure="CIFTI_STRUCTURE_CORTEX_RIGHT", SurfaceNumberOfNodes=30)
    parcel = sub(parcels, "Parcel", Name="p<1>")
    sub(parcel, "Nodes", "4 5 6", BrainStructure="CIFTI_STRUCTURE_CORTEX_RIGHT")
    sub(parcel, "VoxelIndicesIJK", "1 2 3 4 5 6")
    return root


def ints(text):
    return [int(v) for v in text.split()]


def test_written_document_parses_with_expected_elements(tmp_path):
    result = run(tmp_path, build_document())
    assert result.returncode == 0, result.stderr.decode()
    out = ET.fromstring(result.stdout)
    assert out.tag == "CIFTI"
    assert out.attrib == {"Version": "1", "NumberOfMatrices": "1"}
    matrices = out.findall("Matrix")
    assert len(matrices) == 1
    matrix = matrices[0]
    assert [child.tag for child in matrix] == ["MetaData", "Volume"] + ["MatrixIndicesMap"] * 4

    md = {e.findtext("Name"): e.findtext("Value") for e in matrix.find("MetaData").findall("MD")}
    assert md == {"zeta": "a < b & \"c\"", "alpha": "é ü"}
    assert [e.findtext("Name") for e in matrix.find("MetaData")] == ["alpha", "zeta"]

    volume = matrix.find("Volume")
    assert volume.get("VolumeDimensions") == "91,109,91"
    xform = volume.find("TransformationMatrixVoxelIndicesIJKtoXYZ")
    assert xform.get("DataSpace") == "NIFTI_XFORM_UNKNOWN"
    assert xform.get("TransformedSpace") == "NIFTI_XFORM_MNI_152"
    assert xform.get("UnitsXYZ") == "NIFTI_UNITS_MM"
    assert [float(v) for v in xform.text.split()] == [-2, 0, 0, 90, 0, 2, 0, -126, 0, 0, 2, -72, 0, 0, 0, 1]

    dense, series, labels, parcels = matrix.findall("MatrixIndicesMap")
    # The text numbers the first two dimensions the other way round from the tree, both ways.
    assert dense.get("AppliesToMatrixDimension") == "1"
    assert series.get("AppliesToMatrixDimension") == "0"
    assert labels.get("AppliesToMatrixDimension") == "2"
    models = dense.findall("BrainModel")
    assert [m.get("BrainStructure") for m in models] == ["CIFTI_STRUCTURE_CORTEX_LEFT",
                                                         "CIFTI_STRUCTURE_THALAMUS_LEFT"]
    assert models[0].get("SurfaceNumberOfNodes") == "40"
    assert ints(models[0].findtext("NodeIndices")) == [39, 0, 7]
    assert models[1].get("SurfaceNumberOfNodes") is None
    assert ints(models[1].findtext("VoxelIndicesIJK")) == [10, 20, 30, 11, 20, 30]

    assert series.get("IndicesMapToDataType") == "CIFTI_INDEX_TYPE_TIME_POINTS"
    assert abs(float(series.get("TimeStep")) - 0.72) < 1e-6
    assert float(series.get("TimeStart")) == 1.5
    assert series.get("TimeStepUnits") == "NIFTI_UNITS_SEC"
    assert len(series) == 0

    named = labels.find("NamedMap")
    assert [c.tag for c in named] == ["MapName", "LabelTable", "MetaData"]
    assert named.findtext("MapName") == "map one"
    table = {int(l.get("Key")): l.text for l in named.find("LabelTable").findall("Label")}
    assert table[5] == "cortex"
    assert named.find("MetaData/MD/Value").text == "left & right"

    assert parcels.find("Surface").attrib == {"BrainStructure": "CIFTI_STRUCTURE_CORTEX_RIGHT",
                                              "SurfaceNumberOfNodes": "30"}
    parcel = parcels.find("Parcel")
    assert parcel.get("Name") == "p<1>"
    assert ints(parcel.findtext("Nodes")) == [4, 5, 6]
    assert ints(parcel.findtext("VoxelIndicesIJK")) == [1, 2, 3, 4, 5, 6]


def test_errors_are_reported_not_written(tmp_path):
    bad_version = build_document()
    bad_version.set("Version", "2")
    result = run(tmp_path, bad_version)
    assert result.returncode == 1
    assert result.stdout == b""
    assert b"XML error: cannot read version 2 with old XML code" in result.stderr

    # A vertex beyond its surface is refused when the lookups are built.
    out_of_range = build_document()
    out_of_range.find(".//NodeIndices").text = "40 0 7"
    result = run(tmp_path, out_of_range)
    assert result.returncode == 1
    assert b"node number 40 is invalid for surface CORTEX_LEFT" in result.stderr

    negative = build_document()
    negative.find(".//Nodes").text = "4 -5 6"
    result = run(tmp_path, negative)
    assert result.returncode == 1
    assert b"node number -5 is invalid for surface CORTEX_RIGHT" in result.stderr
