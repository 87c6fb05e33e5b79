#!/usr/bin/python3
"""Seed corpora for the CIFTI fuzz targets: documents and small files made by nibabel, plus a few CIFTI-1 texts.

usage: make_cifti_seeds.py OUTDIR   (makes OUTDIR/xml, OUTDIR/xml1 and OUTDIR/file)
"""
import os
import sys

import numpy as np
from nibabel import cifti2 as ci

AFFINE = np.array([[-2.0, 0, 0, 90], [0, 2.0, 0, -126], [0, 0, 2.0, -72], [0, 0, 0, 1]])


def brain_models():
    cortex = ci.BrainModelAxis.from_mask(np.array([1, 0, 1, 1, 0, 1], bool), name="CortexLeft")
    mask = np.zeros((3, 4, 2), bool)
    mask[0, 1, 0] = mask[2, 3, 1] = mask[1, 0, 1] = True
    thalamus = ci.BrainModelAxis.from_mask(mask, affine=AFFINE, name="thalamus_right")
    return cortex + thalamus


def parcels():
    bm = brain_models()
    return ci.ParcelsAxis.from_brain_models([("first", bm[:2]), ("second", bm[2:])])


def cases():
    series = ci.SeriesAxis(start=-1.5, step=0.72, size=3, unit="second")
    scalars = ci.ScalarAxis(["alpha", "beta"], [{"k": "v"}, {}])
    labels = ci.LabelAxis(["m1"], [{0: ("???", (0, 0, 0, 0)), 5: ("five", (1, 0.5, 0.25, 1))}])
    return {
        "dtseries": (series, brain_models()),
        "dscalar": (scalars, brain_models()),
        "dlabel": (labels, brain_models()),
        "dconn": (brain_models(), brain_models()),
        "ptseries": (series, parcels()),
        "pconn": (parcels(), parcels()),
        "pconnscalar": (parcels(), parcels(), scalars),
    }


# CIFTI-1 has no writer in nibabel; these are written by hand in that dialect.
CIFTI1 = {
    "dtseries": """<?xml version="1.0" encoding="UTF-8"?>
<CIFTI Version="1.0" NumberOfMatrices="1"><Matrix>
<MetaData><MD><Name>a</Name><Value>b</Value></MD></MetaData>
<Volume VolumeDimensions="3,4,2"><TransformationMatrixVoxelIndicesIJKtoXYZ DataSpace="NIFTI_XFORM_UNKNOWN"
 TransformedSpace="NIFTI_XFORM_UNKNOWN" UnitsXYZ="NIFTI_UNITS_MM">-2 0 0 90 0 2 0 -126 0 0 2 -72 0 0 0 1
</TransformationMatrixVoxelIndicesIJKtoXYZ></Volume>
<MatrixIndicesMap AppliesToMatrixDimension="0" IndicesMapToDataType="CIFTI_INDEX_TYPE_BRAIN_MODELS">
<BrainModel IndexOffset="0" IndexCount="2" ModelType="CIFTI_MODEL_TYPE_SURFACE"
 BrainStructure="CIFTI_STRUCTURE_CORTEX_LEFT" SurfaceNumberOfNodes="6"><NodeIndices>0 3</NodeIndices></BrainModel>
<BrainModel IndexOffset="2" IndexCount="2" ModelType="CIFTI_MODEL_TYPE_VOXELS"
 BrainStructure="CIFTI_STRUCTURE_THALAMUS_RIGHT"><VoxelIndicesIJK>0 1 0 2 3 1</VoxelIndicesIJK></BrainModel>
</MatrixIndicesMap>
<MatrixIndicesMap AppliesToMatrixDimension="1" IndicesMapToDataType="CIFTI_INDEX_TYPE_TIME_POINTS"
 TimeStep="0.72" TimeStart="0" TimeStepUnits="NIFTI_UNITS_SEC"/>
</Matrix></CIFTI>
""",
    "pscalar": """<?xml version="1.0" encoding="UTF-8"?>
<CIFTI Version="1.0" NumberOfMatrices="1"><Matrix>
<MatrixIndicesMap AppliesToMatrixDimension="1" IndicesMapToDataType="CIFTI_INDEX_TYPE_PARCELS">
<Surface BrainStructure="CIFTI_STRUCTURE_CORTEX_LEFT" SurfaceNumberOfNodes="4"/>
<Parcel Name="p1"><Nodes BrainStructure="CIFTI_STRUCTURE_CORTEX_LEFT">0 2</Nodes></Parcel>
</MatrixIndicesMap>
<MatrixIndicesMap AppliesToMatrixDimension="0" IndicesMapToDataType="CIFTI_INDEX_TYPE_SCALARS">
<NamedMap><MapName>one</MapName><MetaData><MD><Name>x</Name><Value>y</Value></MD></MetaData></NamedMap>
</MatrixIndicesMap>
</Matrix></CIFTI>
""",
    "dlabel": """<?xml version="1.0" encoding="UTF-8"?>
<CIFTI Version="1.0" NumberOfMatrices="1"><Matrix>
<MatrixIndicesMap AppliesToMatrixDimension="0,1" IndicesMapToDataType="CIFTI_INDEX_TYPE_LABELS">
<NamedMap><MapName>m</MapName><LabelTable><Label Key="0" Red="0" Green="0" Blue="0" Alpha="0">???</Label>
<Label Key="3" Red="1" Green="0.5" Blue="0" Alpha="1">three</Label></LabelTable></NamedMap>
</MatrixIndicesMap>
</Matrix></CIFTI>
""",
}


def main():
    out = sys.argv[1]
    for sub in ("xml", "xml1", "file"):
        os.makedirs(os.path.join(out, sub), exist_ok=True)
    rng = np.random.default_rng(7)
    for name, axes in cases().items():
        header = ci.Cifti2Header.from_axes(axes)
        with open(os.path.join(out, "xml", name + ".xml"), "wb") as f:
            f.write(header.to_xml())
        data = rng.standard_normal([len(a) for a in axes]).astype(np.float32)
        if name == "dlabel":
            data = np.round(np.abs(data)).astype(np.float32)
        img = ci.Cifti2Image(data, header)
        img.nifti_header.set_intent(
            {"dtseries": "ConnDenseSeries", "dscalar": "ConnDenseScalar", "dlabel": "ConnDenseLabel",
             "dconn": "ConnDense", "ptseries": "ConnParcelSries", "pconn": "ConnParcels",
             "pconnscalar": "ConnPPSc"}[name])
        img.to_filename(os.path.join(out, "file", "%s.%s.nii" % (name, name)))
    for name, text in CIFTI1.items():
        for sub in ("xml", "xml1"):
            with open(os.path.join(out, sub, name + "_1.xml"), "w", encoding="utf-8") as f:
                f.write(text)


if __name__ == "__main__":
    main()
