#include <gtest/gtest.h>

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <string>

#include "CiftiXMLReader.h"
#include "CiftiXMLWriter.h"
#include "GiftiLabelTable.h"
#include "PaletteColorMapping.h"
#include "PelioHierarchy.h"

using namespace pelio;

namespace {

QString write(const CiftiRootElement& root)
{
    QString text;
    QXmlStreamWriter xml(&text);
    CiftiXMLWriter writer;
    writer.writeCiftiXML(xml, root);
    return text;
}

CiftiRootElement oneMatrix(const CiftiMatrixIndicesMapElement& map)
{
    CiftiRootElement root;
    root.m_numberOfMatrices = 1;
    root.m_matrices.resize(1);
    root.m_matrices[0].m_matrixIndicesMap.push_back(map);
    return root;
}

CiftiRootElement readBack(const QString& text)
{
    CiftiRootElement root;
    QXmlStreamReader xml(text);
    CiftiXMLReader reader;
    reader.parseCiftiXML(xml, root);
    return root;
}

/// The start tag of the first element with that name, or an empty text.
QString startTag(const QString& text, const QString& name)
{
    const int at = text.indexOf("<" + name + " ");
    const int alone = text.indexOf("<" + name + ">");
    const int begin = (at < 0) ? alone : (alone < 0 ? at : std::min(at, alone));
    if (begin < 0) {
        return QString();
    }
    return text.mid(begin, text.indexOf('>', begin) - begin + 1);
}

} // namespace

TEST(CiftiOldWriter, RootAndMapAttributes)
{
    CiftiRootElement root;
    root.m_version = CiftiVersion(2, 0);
    root.m_numberOfMatrices = 1;
    root.m_matrices.resize(1);
    struct DimCase
    {
        std::vector<int32_t> dims;
        const char* written;
    };
    const DimCase dimCases[] = {{{0}, "1"}, {{0, 1}, "1,0"}, {{2}, "2"}, {{}, nullptr}};
    for (const DimCase& c : dimCases) {
        CiftiMatrixIndicesMapElement map;
        map.m_appliesToMatrixDimension = c.dims;
        root.m_matrices[0].m_matrixIndicesMap = {map};
        const QString text = write(root);
        EXPECT_TRUE(text.trimmed().startsWith("<CIFTI Version=\"1\" NumberOfMatrices=\"1\">")) << text.toStdString();
        const QString tag = startTag(text, "MatrixIndicesMap");
        EXPECT_TRUE(tag.startsWith("<MatrixIndicesMap IndicesMapToDataType=\"\"")) << tag.toStdString();
        if (c.written != nullptr) {
            EXPECT_TRUE(tag.endsWith(QString(" AppliesToMatrixDimension=\"%1\"/>").arg(c.written)))
                << tag.toStdString();
        } else {
            EXPECT_FALSE(tag.contains("AppliesToMatrixDimension")) << tag.toStdString();
        }
    }
}

TEST(CiftiOldWriter, TimeAttributesFollowTheUnits)
{
    struct Case
    {
        int32_t type;
        double step;
        int32_t units;
        bool hasStart;
        const char* tag;
    };
    const Case cases[] = {
        {4, 720.0, 16, false,
         "<MatrixIndicesMap IndicesMapToDataType=\"CIFTI_INDEX_TYPE_TIME_POINTS\" TimeStep=\"720.0000000000\" "
         "TimeStepUnits=\"NIFTI_UNITS_MSEC\" AppliesToMatrixDimension=\"1\"/>"},
        {4, 720.0, -1, true,
         "<MatrixIndicesMap IndicesMapToDataType=\"CIFTI_INDEX_TYPE_TIME_POINTS\" AppliesToMatrixDimension=\"1\"/>"},
        {5, 0.5, 8, true,
         "<MatrixIndicesMap IndicesMapToDataType=\"CIFTI_INDEX_TYPE_SCALARS\" TimeStep=\"0.5000000000\" "
         "TimeStart=\"-2.2500000000\" TimeStepUnits=\"NIFTI_UNITS_SEC\" AppliesToMatrixDimension=\"1\"/>"},
    };
    for (const Case& c : cases) {
        CiftiMatrixIndicesMapElement map;
        map.m_indicesMapToDataType = c.type;
        map.m_appliesToMatrixDimension = {0};
        map.m_timeStep = c.step;
        map.m_timeStepUnits = c.units;
        map.m_hasTimeStart = c.hasStart;
        map.m_timeStart = -2.25;
        map.m_numTimeSteps = 12;
        const QString text = write(oneMatrix(map));
        EXPECT_EQ(startTag(text, "MatrixIndicesMap"), c.tag);
        EXPECT_FALSE(text.contains("12"));
    }
}

TEST(CiftiOldWriter, MatrixVolumeAndLabels)
{
    CiftiRootElement root;
    root.m_numberOfMatrices = 1;
    root.m_matrices.resize(1);
    CiftiMatrixElement& matrix = root.m_matrices[0];
    matrix.m_userMetaData["b"] = "2";
    matrix.m_userMetaData["a"] = "x < y";
    matrix.m_palette.grabNew(new PaletteColorMapping());
    CiftiVolumeElement volume;
    volume.m_volumeDimensions[0] = 91;
    volume.m_volumeDimensions[1] = 109;
    volume.m_volumeDimensions[2] = 91;
    TransformationMatrixVoxelIndicesIJKtoXYZElement xform;
    xform.m_dataSpace = 7;
    xform.m_transformedSpace = 4;
    xform.m_unitsXYZ = 2;
    for (int i = 0; i < 16; ++i) {
        xform.m_transform[i] = float(i + 1);
    }
    xform.m_transform[3] = -0.5f;
    volume.m_transformationMatrixVoxelIndicesIJKtoXYZ.push_back(xform);
    matrix.m_volume = {volume, CiftiVolumeElement()};
    CiftiLabelElement label;
    label.m_key = 7;
    label.m_red = 0.5f;
    label.m_green = 1.0f / 3.0f;
    label.m_blue = 1e-7f;
    label.m_alpha = 1.0f;
    label.m_text = "a & b";
    matrix.m_labelTable = {label};

    const QString text = write(root);
    EXPECT_EQ(text.count("<Volume "), 1);
    EXPECT_EQ(startTag(text, "Volume"), "<Volume VolumeDimensions=\"91,109,91\">");
    EXPECT_EQ(startTag(text, "TransformationMatrixVoxelIndicesIJKtoXYZ"),
              "<TransformationMatrixVoxelIndicesIJKtoXYZ TransformedSpace=\"NIFTI_XFORM_MNI_152\" "
              "UnitsXYZ=\"NIFTI_UNITS_MM\">");
    EXPECT_TRUE(
        text.contains(">1.0000000000 2.0000000000 3.0000000000 -0.5000000000 5.0000000000 6.0000000000 7.0000000000 "
                      "8.0000000000 9.0000000000 10.0000000000 11.0000000000 12.0000000000 0.0000000000 0.0000000000 "
                      "0.0000000000 1.0000000000 </TransformationMatrixVoxelIndicesIJKtoXYZ>"))
        << text.toStdString();
    EXPECT_EQ(startTag(text, "Label"),
              "<Label Key=\"7\" Red=\"0.5\" Green=\"0.333333\" Blue=\"1e-07\" Alpha=\"1\" X=\"0\" Y=\"0\" Z=\"0\">");
    // Metadata, then volume, then labels; names in ascending order.
    const int metaAt = text.indexOf("<MetaData>"), volumeAt = text.indexOf("<Volume "),
              labelAt = text.indexOf("<LabelTable>");
    EXPECT_LT(metaAt, volumeAt);
    EXPECT_LT(volumeAt, labelAt);
    EXPECT_LT(text.indexOf("<Name>a</Name>"), text.indexOf("<Name>b</Name>"));
    EXPECT_TRUE(text.contains("<Name>PaletteColorMapping</Name>"));
    EXPECT_EQ(matrix.m_userMetaData.count("PaletteColorMapping"), 0u);

    matrix.m_volume[0].m_transformationMatrixVoxelIndicesIJKtoXYZ[0].m_dataSpace = 1;
    const CiftiRootElement back = readBack(write(root));
    ASSERT_EQ(back.m_matrices.size(), 1u);
    const CiftiMatrixElement& read = back.m_matrices[0];
    ASSERT_EQ(read.m_volume.size(), 1u);
    const TransformationMatrixVoxelIndicesIJKtoXYZElement& readXform =
        read.m_volume[0].m_transformationMatrixVoxelIndicesIJKtoXYZ[0];
    EXPECT_EQ(readXform.m_dataSpace, 1u);
    EXPECT_EQ(readXform.m_transform[3], -0.5f);
    EXPECT_EQ(readXform.m_transform[12], 0.0f);
    EXPECT_EQ(read.m_userMetaData.at("a"), "x < y");
    EXPECT_EQ(read.m_userMetaData.at("PaletteColorMapping"), matrix.m_palette->encodeInXML());
    ASSERT_EQ(read.m_labelTable.size(), 1u);
    EXPECT_EQ(read.m_labelTable[0].m_text, "a & b");
    EXPECT_EQ(read.m_labelTable[0].m_blue, 1e-7f);
}

TEST(CiftiOldWriter, BrainModelsRoundTripAndStayWellFormed)
{
    CiftiMatrixIndicesMapElement map;
    map.m_indicesMapToDataType = 1;
    map.m_appliesToMatrixDimension = {1};
    CiftiBrainModelElement surface;
    surface.m_indexOffset = 0;
    surface.m_indexCount = 3;
    surface.m_modelType = 1;
    surface.m_brainStructure = StructureEnum::CORTEX_LEFT;
    surface.m_surfaceNumberOfNodes = 3;
    CiftiBrainModelElement voxels;
    voxels.m_indexOffset = 3;
    voxels.m_indexCount = 2;
    voxels.m_modelType = 2;
    voxels.m_brainStructure = StructureEnum::THALAMUS_RIGHT;
    voxels.m_voxelIndicesIJK = {1, 2, 3, 4, 5, 6};
    CiftiBrainModelElement listed = surface;
    listed.m_indexOffset = 5;
    listed.m_indexCount = 2;
    listed.m_brainStructure = StructureEnum::CORTEX_RIGHT;
    listed.m_surfaceNumberOfNodes = 10;
    listed.m_nodeIndices = {9, 0};
    map.m_brainModels = {surface, voxels, listed};

    const QString text = write(oneMatrix(map));
    EXPECT_EQ(startTag(text, "BrainModel"),
              "<BrainModel IndexOffset=\"0\" IndexCount=\"3\" ModelType=\"CIFTI_MODEL_TYPE_SURFACE\" "
              "BrainStructure=\"CIFTI_STRUCTURE_CORTEX_LEFT\" SurfaceNumberOfNodes=\"3\"/>");
    EXPECT_EQ(text.count("<NodeIndices>"), 1);
    EXPECT_TRUE(text.contains("<NodeIndices>9 0</NodeIndices>"));
    EXPECT_TRUE(text.contains("<VoxelIndicesIJK>1 2 3\n4 5 6\n</VoxelIndicesIJK>"));
    EXPECT_FALSE(startTag(text.mid(text.indexOf("THALAMUS") - 120), "BrainModel").contains("SurfaceNumberOfNodes"));

    CiftiRootElement back = readBack(text);
    CiftiMatrixIndicesMapElement& read = back.m_matrices[0].m_matrixIndicesMap[0];
    EXPECT_EQ(read.m_appliesToMatrixDimension, std::vector<int32_t>{1});
    EXPECT_TRUE(read == map);
    read.setupLookup();
    EXPECT_EQ(read.m_brainModels[2].m_nodeToIndexLookup[9], 5);

    // A broken voxel list is left out, and everything opened is closed.
    CiftiMatrixIndicesMapElement broken = map;
    broken.m_brainModels[1].m_voxelIndicesIJK = {1, 2, 3, 4};
    testing::internal::CaptureStdout();
    const QString brokenText = write(oneMatrix(broken));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Error writing BrainModel, invalid number of voxel indices:4\n");
    EXPECT_FALSE(brokenText.contains("VoxelIndicesIJK"));
    const CiftiRootElement brokenBack = readBack(brokenText);
    ASSERT_EQ(brokenBack.m_matrices[0].m_matrixIndicesMap[0].m_brainModels.size(), 3u);
    EXPECT_EQ(brokenBack.m_matrices[0].m_matrixIndicesMap[0].m_brainModels[2].m_nodeIndices,
              (std::vector<int64_t>{9, 0}));
}

TEST(CiftiOldWriter, NamedMapsAndParcels)
{
    CiftiMatrixIndicesMapElement labels;
    labels.m_indicesMapToDataType = 6;
    labels.m_appliesToMatrixDimension = {0};
    CiftiNamedMapElement named;
    named.m_mapName = "first";
    named.m_labelTable.grabNew(new GiftiLabelTable());
    named.m_labelTable->addLabel("cortex", 1.0f, 0.0f, 0.0f, 1.0f);
    named.m_mapMetaData["PelioHierarchy"] = "<stale/>";
    named.m_mapMetaData["z"] = "last";
    CiftiNamedMapElement second = named;
    second.m_mapName = "second";
    PelioHierarchy hierarchy;
    PelioHierarchy::Item item;
    item.name = "cortex";
    ASSERT_TRUE(hierarchy.addItem(item, ""));
    second.m_labelTable->setHierarchy(hierarchy);
    second.m_palette.grabNew(new PaletteColorMapping());
    labels.m_namedMaps = {named, second};

    const QString text = write(oneMatrix(labels));
    const int firstAt = text.indexOf("<MapName>first</MapName>"), secondAt = text.indexOf("<MapName>second</MapName>");
    ASSERT_GE(firstAt, 0);
    ASSERT_GT(secondAt, firstAt);
    const QString firstMap = text.mid(firstAt, secondAt - firstAt);
    EXPECT_FALSE(firstMap.contains("PelioHierarchy"));
    EXPECT_LT(firstMap.indexOf("<LabelTable>"), firstMap.indexOf("<MetaData>"));
    EXPECT_EQ(named.m_mapMetaData.count("PelioHierarchy"), 1u);
    const QString secondMap = text.mid(secondAt);
    EXPECT_TRUE(secondMap.contains("<Name>PelioHierarchy</Name>"));
    EXPECT_TRUE(secondMap.contains("<Name>PaletteColorMapping</Name>"));

    const CiftiRootElement back = readBack(text);
    const CiftiMatrixIndicesMapElement& read = back.m_matrices[0].m_matrixIndicesMap[0];
    EXPECT_TRUE(read == labels);
    ASSERT_EQ(read.m_namedMaps.size(), 2u);
    EXPECT_TRUE(read.m_namedMaps[0].m_labelTable->getHierarchy().isEmpty());
    EXPECT_FALSE(read.m_namedMaps[1].m_labelTable->getHierarchy().isEmpty());
    EXPECT_EQ(read.m_namedMaps[1].m_mapMetaData.at("z"), "last");

    CiftiMatrixIndicesMapElement parcels;
    parcels.m_indicesMapToDataType = 3;
    parcels.m_appliesToMatrixDimension = {1};
    CiftiParcelSurfaceElement surface;
    surface.m_structure = StructureEnum::CORTEX_LEFT;
    surface.m_numNodes = 20;
    parcels.m_parcelSurfaces = {surface};
    CiftiParcelElement parcel;
    parcel.m_parcelName = "p & q";
    CiftiParcelNodesElement nodes, empty;
    nodes.m_structure = StructureEnum::CORTEX_LEFT;
    nodes.m_nodes = {3, 1, 2};
    empty.m_structure = StructureEnum::CORTEX_RIGHT;
    parcel.m_nodeElements = {nodes, empty};
    parcel.m_voxelIndicesIJK = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    parcels.m_parcels = {parcel};
    const QString parcelText = write(oneMatrix(parcels));
    EXPECT_TRUE(
        parcelText.contains("<Surface BrainStructure=\"CIFTI_STRUCTURE_CORTEX_LEFT\" SurfaceNumberOfNodes=\"20\"/>"));
    EXPECT_TRUE(parcelText.contains("<Nodes BrainStructure=\"CIFTI_STRUCTURE_CORTEX_LEFT\">3 1 2</Nodes>"));
    EXPECT_FALSE(parcelText.contains("CORTEX_RIGHT"));
    EXPECT_TRUE(parcelText.contains("<VoxelIndicesIJK>1 2 3\n4 5 6\n7 8 9</VoxelIndicesIJK>"));
    CiftiRootElement parcelBack = readBack(parcelText);
    CiftiMatrixIndicesMapElement& readParcels = parcelBack.m_matrices[0].m_matrixIndicesMap[0];
    ASSERT_EQ(readParcels.m_parcels.size(), 1u);
    EXPECT_EQ(readParcels.m_parcels[0].m_parcelName, "p & q");
    EXPECT_EQ(readParcels.m_parcels[0].m_nodeElements.size(), 1u);
    readParcels.setupLookup();
    EXPECT_EQ(readParcels.m_parcelSurfaces[0].m_lookup[3], 0);
}

TEST(CiftiOldWriter, MatrixCountNeverReadsPastTheList)
{
    CiftiRootElement root;
    root.m_numberOfMatrices = 3;
    root.m_matrices.resize(1);
    const QString text = write(root);
    EXPECT_TRUE(text.trimmed().startsWith("<CIFTI Version=\"1\" NumberOfMatrices=\"1\">"));
    EXPECT_EQ(text.count("<Matrix"), 1);
    root.m_numberOfMatrices = 0;
    EXPECT_EQ(write(root).count("<Matrix"), 0);
}
