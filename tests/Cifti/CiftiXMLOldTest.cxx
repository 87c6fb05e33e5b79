#include <functional>

#include <gtest/gtest.h>

#include "CiftiXMLOld.h"
#include "DataFileContentInformation.h"
#include "DataFileException.h"
#include "PaletteColorMapping.h"
#include "PaletteEnums.h"

using namespace pelio;

namespace {

std::string messageOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const PelioException& e) {
        return e.whatString().toStdString();
    }
    return "(no exception)";
}

/// A CIFTI-1 document; CIFTI-1 numbers the first two dimensions the other way round, so "AppliesToMatrixDimension"
/// 0 is our direction 1 (the rows).
QString document(const QString& map1, const QString& map2, const QString& extra = QString())
{
    return "<CIFTI Version=\"1\" NumberOfMatrices=\"1\"><Matrix>" + extra + map1 + map2 + "</Matrix></CIFTI>";
}

QString brainModels(const QString& dimension, const QString& models)
{
    return "<MatrixIndicesMap AppliesToMatrixDimension=\"" + dimension +
           "\" IndicesMapToDataType=\"CIFTI_INDEX_TYPE_BRAIN_MODELS\">" + models + "</MatrixIndicesMap>";
}

QString surfaceModel(int offset, int count, int vertices, const QString& structure = "CIFTI_STRUCTURE_CORTEX_LEFT")
{
    return QString("<BrainModel IndexOffset=\"%1\" IndexCount=\"%2\" ModelType=\"CIFTI_MODEL_TYPE_SURFACE\" "
                   "BrainStructure=\"%3\" SurfaceNumberOfNodes=\"%4\"/>")
        .arg(offset)
        .arg(count)
        .arg(structure)
        .arg(vertices);
}

QString voxelModel(int offset, const QString& voxels, int count)
{
    return QString("<BrainModel IndexOffset=\"%1\" IndexCount=\"%2\" ModelType=\"CIFTI_MODEL_TYPE_VOXELS\" "
                   "BrainStructure=\"CIFTI_STRUCTURE_THALAMUS_LEFT\"><VoxelIndicesIJK>%3</VoxelIndicesIJK>"
                   "</BrainModel>")
        .arg(offset)
        .arg(count)
        .arg(voxels);
}

QString scalars(const QString& dimension, const QStringList& names, const QString& metadata = QString())
{
    QString ret = "<MatrixIndicesMap AppliesToMatrixDimension=\"" + dimension +
                  "\" IndicesMapToDataType=\"CIFTI_INDEX_TYPE_SCALARS\">";
    for (const QString& name : names)
        ret += "<NamedMap>" + metadata + "<MapName>" + name + "</MapName></NamedMap>";
    return ret + "</MatrixIndicesMap>";
}

QString timePoints(const QString& dimension, const QString& step, const QString& units)
{
    return "<MatrixIndicesMap AppliesToMatrixDimension=\"" + dimension +
           "\" IndicesMapToDataType=\"CIFTI_INDEX_TYPE_TIME_POINTS\" TimeStep=\"" + step + "\" TimeStepUnits=\"" +
           units + "\"/>";
}

QString volume(const QString& dims, const QString& matrix, const QString& units = "NIFTI_UNITS_MM")
{
    return "<Volume VolumeDimensions=\"" + dims +
           "\"><TransformationMatrixVoxelIndicesIJKtoXYZ DataSpace=\"NIFTI_XFORM_UNKNOWN\" "
           "TransformedSpace=\"NIFTI_XFORM_TALAIRACH\" UnitsXYZ=\"" +
           units + "\">" + matrix + "</TransformationMatrixVoxelIndicesIJKtoXYZ></Volume>";
}

const QString MATRIX = "2 0 0 -10 0 2 0 -20 0 0 2 -30 0 0 0 1";

CiftiXMLOld read(const QString& text)
{
    CiftiXMLOld ret;
    ret.readXML(text);
    return ret;
}

} // namespace

TEST(CiftiXMLOld, ReadsDimensionsTheRightWayRound)
{
    const CiftiXMLOld xml =
        read(document(brainModels("0", surfaceModel(0, 5, 5) + surfaceModel(10, 3, 3, "CIFTI_STRUCTURE_CORTEX_RIGHT")),
                      scalars("1", {"a", "b"})));
    EXPECT_EQ(xml.getColumnMappingType(), CiftiXMLOld::KIND_BRAIN_MODELS);
    EXPECT_EQ(xml.getRowMappingType(), CiftiXMLOld::KIND_SCALARS);
    // gaps between models count as indices
    EXPECT_EQ(xml.getNumberOfRows(), 13);
    EXPECT_EQ(xml.getNumberOfColumns(), 2);
    EXPECT_EQ(xml.getRowIndexForNode(2, StructureEnum::CORTEX_RIGHT), 12);
    EXPECT_EQ(xml.getRowIndexForNode(3, StructureEnum::CORTEX_RIGHT), -1);
    EXPECT_EQ(xml.getMapNameForRowIndex(1), "b");
    EXPECT_EQ(xml.getMapIndexFromNameOrNumber(0, "a"), 0);
}

TEST(CiftiXMLOld, ReadingErrors)
{
    struct Case
    {
        const char* name;
        QString text;
        std::string message;
    };
    const Case cases[] = {
        {"overlapping models",
         document(brainModels("0", surfaceModel(0, 10, 10) + surfaceModel(5, 3, 3, "CIFTI_STRUCTURE_CORTEX_RIGHT")),
                  scalars("1", {"a"})),
         "overlapping index ranges found in a brain models dimension"},
        {"dimension number beyond any file",
         document(brainModels("0,2000000000", surfaceModel(0, 4, 4)), scalars("1", {"a"})),
         "too large value in m_appliesToMatrixDimension"},
        {"version 2", "<CIFTI Version=\"2\" NumberOfMatrices=\"1\"/>",
         "XML error: cannot read version 2 with old XML code"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(messageOf([&] { read(c.text); }), c.message);
    }
}

TEST(CiftiXMLOld, TimeUnitsAndIndices)
{
    struct Case
    {
        const char* step;
        const char* units;
        float seconds;
        int64_t index;
    };
    const Case cases[] = {
        {"2", "NIFTI_UNITS_SEC", 2.9f, 1},   {"2", "NIFTI_UNITS_SEC", 3.0f, 2},    {"2", "NIFTI_UNITS_SEC", -1.2f, -1},
        {"2", "NIFTI_UNITS_SEC", 20.0f, -1}, {"500", "NIFTI_UNITS_MSEC", 1.0f, 2}, {"2", "SOMETHING_ELSE", 2.0f, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.units) + " " + std::to_string(c.seconds));
        CiftiXMLOld xml = read(document(timePoints("1", c.step, c.units), scalars("0", {"a"})));
        ASSERT_TRUE(xml.setRowNumberOfTimepoints(5));
        EXPECT_EQ(xml.getColumnIndexForTimepoint(c.seconds), c.index);
    }
    CiftiXMLOld msec = read(document(timePoints("1", "500", "NIFTI_UNITS_MSEC"), scalars("0", {"a"})));
    float step = 0.0f;
    ASSERT_TRUE(msec.getRowTimestep(step));
    EXPECT_EQ(step, 0.5f);
    EXPECT_FALSE(msec.getRowTimestart(step)); // none given
    ASSERT_TRUE(msec.setRowTimestart(1.0f));  // the step moves to seconds
    EXPECT_EQ(msec.getRoot().m_matrices[0].m_matrixIndicesMap[0].m_timeStepUnits, 8);
    ASSERT_TRUE(msec.getRowTimestep(step));
    EXPECT_EQ(step, 0.5f);
}

TEST(CiftiXMLOld, PalettesOnDemand)
{
    PaletteColorMapping palette;
    palette.setThresholdMaximum(PaletteThresholdTypeEnum::THRESHOLD_TYPE_NORMAL, 7.5f);
    const QString encoded = palette.encodeInXML().toHtmlEscaped();
    const QString metadata =
        "<MetaData><MD><Name>PaletteColorMapping</Name><Value>" + encoded + "</Value></MD></MetaData>";
    CiftiXMLOld xml = read(document(scalars("1", {"a", "b"}, metadata), scalars("0", {"plain"}), metadata));
    PaletteColorMapping* mapPalette = xml.getMapPalette(0, 1);
    ASSERT_NE(mapPalette, nullptr);
    EXPECT_EQ(mapPalette->getThresholdNormalMaximum(), 7.5f);
    EXPECT_EQ(xml.getMapPalette(0, 1), mapPalette);
    // later metadata changes do not reach a palette already made
    (*xml.getMapMetadata(0, 1))["PaletteColorMapping"] = "";
    EXPECT_EQ(xml.getMapPalette(0, 1), mapPalette);
    ASSERT_NE(xml.getFilePalette(), nullptr);
    EXPECT_EQ(xml.getFilePalette()->getThresholdNormalMaximum(), 7.5f);
    ASSERT_NE(xml.getMapPalette(1, 0), nullptr);
    EXPECT_EQ(xml.getMapPalette(1, 0)->getThresholdNormalMaximum(), PaletteColorMapping().getThresholdNormalMaximum());

    // a palette that cannot be decoded fails every time, never turning into a silent default
    const QString broken = "<MetaData><MD><Name>PaletteColorMapping</Name><Value>&lt;nope</Value></MD></MetaData>";
    CiftiXMLOld bad = read(document(scalars("1", {"a"}, broken), scalars("0", {"a"})));
    EXPECT_NE(messageOf([&] { bad.getMapPalette(0, 0); }), "(no exception)");
    EXPECT_NE(messageOf([&] { bad.getMapPalette(0, 0); }), "(no exception)");
}

TEST(CiftiXMLOld, VolumeSpaceAndVoxelInformation)
{
    const QString models = surfaceModel(0, 7, 7) + voxelModel(7, "1 2 3", 1);
    const CiftiXMLOld xml = read(document(brainModels("0", models), scalars("1", {"a"}), volume("4,5,6", MATRIX)));
    VolumeSpace space;
    ASSERT_TRUE(xml.getVolumeSpace(space));
    EXPECT_EQ(space.getDims()[2], 6);
    EXPECT_EQ(space.getSform()[1][3], -20.0f);
    VolumeSpace::OrientTypes orient[3];
    int64_t dims[3];
    float origin[3], spacing[3];
    ASSERT_TRUE(xml.getVolumeAttributesForPlumb(orient, dims, origin, spacing));
    EXPECT_EQ(dims[0], 4);
    EXPECT_EQ(spacing[1], 2.0f);
    EXPECT_EQ(origin[2], -30.0f);
    const int64_t voxel[3] = {1, 2, 3};
    EXPECT_EQ(xml.getRowIndexForVoxel(voxel), 7);
    const float coordinate[3] = {-8.0f, -16.0f, -24.0f};
    EXPECT_EQ(xml.getRowIndexForVoxelCoordinate(coordinate), 7);

    DataFileContentInformation info;
    xml.getVoxelInfoInDataFileContentInformation(0, info);
    EXPECT_TRUE(info.getInformationInString().isEmpty());
    xml.getVoxelInfoInDataFileContentInformation(1, info);
    const QString text = info.getInformationInString();
    EXPECT_TRUE(text.contains("4,5,6")) << text.toStdString();
    EXPECT_TRUE(text.contains("sform row 3")) << text.toStdString();
    EXPECT_TRUE(text.contains("ijk=(1,2,3), xyz=(-8, -16, -24), row=7  ")) << text.toStdString();

    // micrometres scale the transform
    const CiftiXMLOld micron = read(document(brainModels("0", voxelModel(0, "1 2 3", 1)), scalars("1", {"a"}),
                                             volume("4,5,6", MATRIX, "NIFTI_UNITS_MICRON")));
    std::vector<std::vector<float>> sform;
    ASSERT_TRUE(micron.getVolumeDimsAndSForm(dims, sform));
    EXPECT_FLOAT_EQ(sform[0][0], 0.002f);
}

TEST(CiftiXMLOld, VolumeSpaceMatching)
{
    auto withMatrix = [](const QString& matrix) {
        return read(
            document(brainModels("0", voxelModel(0, "1 2 3", 1)), scalars("1", {"a"}), volume("4,5,6", matrix)));
    };
    const CiftiXMLOld base = withMatrix(MATRIX);
    const CiftiXMLOld close = withMatrix("2.001 0 0 -10 0 2 0 -20 0 0 2 -30 0 0 0 1");
    const CiftiXMLOld far = withMatrix("2.004 0 0 -10 0 2 0 -20 0 0 2 -30 0 0 0 1");
    const CiftiXMLOld noVolume = read(document(scalars("0", {"a"}), scalars("1", {"a"})));
    EXPECT_TRUE(base.matchesVolumeSpace(close));
    EXPECT_FALSE(base.matchesVolumeSpace(far));
    EXPECT_FALSE(base.matchesVolumeSpace(noVolume));
    EXPECT_FALSE(noVolume.matchesVolumeSpace(base));
    EXPECT_TRUE(noVolume.matchesVolumeSpace(CiftiXMLOld()));
    EXPECT_TRUE(base == close);
    EXPECT_FALSE(base == far);
    EXPECT_TRUE(base.matchesForRows(far));
    EXPECT_FALSE(base.matchesForColumns(far));
}

TEST(CiftiXMLOld, MapServingBothDimensions)
{
    CiftiXMLOld xml = read(document(brainModels("0,1", surfaceModel(0, 4, 4)), QString()));
    EXPECT_EQ(xml.getRowMappingType(), CiftiXMLOld::KIND_BRAIN_MODELS);
    EXPECT_EQ(xml.getColumnMappingType(), CiftiXMLOld::KIND_BRAIN_MODELS);
    EXPECT_EQ(xml.getColumnIndexForNode(3, StructureEnum::CORTEX_LEFT), 3);
    xml.resetColumnsToScalars(3);
    EXPECT_EQ(xml.getRowMappingType(), CiftiXMLOld::KIND_BRAIN_MODELS);
    EXPECT_EQ(xml.getColumnIndexForNode(3, StructureEnum::CORTEX_LEFT), 3);
    EXPECT_EQ(xml.getNumberOfRows(), 3);
    EXPECT_EQ(xml.getMapNameForColumnIndex(2), "");
    EXPECT_EQ(xml.getRoot().m_matrices[0].m_matrixIndicesMap.size(), 2u);
}
