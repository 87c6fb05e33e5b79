#include <gtest/gtest.h>

#include <QXmlStreamReader>

#include <string>

#include "CiftiXMLReader.h"
#include "DataFileException.h"
#include "GiftiLabelTable.h"
#include "PelioHierarchy.h"
#include "TestLogCapture.h"

using namespace pelio;

namespace {

/// Wraps map content in a version 1 document with one matrix.
std::string document(const std::string& matrixContent,
                     const std::string& rootAttributes = "Version=\"1\" NumberOfMatrices=\"1\"")
{
    return "<CIFTI " + rootAttributes + ">\n<Matrix>\n" + matrixContent + "\n</Matrix>\n</CIFTI>\n";
}

std::string map(const std::string& attributes, const std::string& content = "")
{
    return "<MatrixIndicesMap AppliesToMatrixDimension=\"0\" " + attributes + ">" + content + "</MatrixIndicesMap>";
}

/// Empty when the text reads; otherwise the exception's text.
std::string readError(const std::string& text, CiftiRootElement& root)
{
    QXmlStreamReader xml(QString::fromStdString(text));
    CiftiXMLReader reader;
    try {
        reader.parseCiftiXML(xml, root);
    } catch (const DataFileException& e) {
        return e.whatString().toStdString();
    }
    return "";
}

std::string readError(const std::string& text)
{
    CiftiRootElement root;
    return readError(text, root);
}

CiftiRootElement readOk(const std::string& text)
{
    CiftiRootElement root;
    const std::string error = readError(text, root);
    EXPECT_EQ(error, "") << text;
    return root;
}

const std::string SURFACE_MODEL =
    "<BrainModel IndexOffset=\"0\" IndexCount=\"3\" ModelType=\"CIFTI_MODEL_TYPE_SURFACE\" "
    "BrainStructure=\"CIFTI_STRUCTURE_CORTEX_LEFT\" SurfaceNumberOfNodes=\"5\">";

} // namespace

TEST(CiftiOldReader, ReadsAWholeDocument)
{
    const std::string text = document(
        "<MetaData><MD><Name>b</Name><Value>2</Value></MD><MD><Name>a</Name><Value>x &lt; y</Value></MD>"
        "<MD><Name>b</Name><Value><![CDATA[<3]]> more</Value></MD><MD><Name>empty</Name><Value></Value></MD></MetaData>"
        "<LabelTable><Label Key=\"3\" Red=\"0.5\" Green=\"1\" Blue=\"0\" Alpha=\"1\" X=\"1\" Y=\"2\" "
        "Z=\"bad\">lab</Label>"
        "<Label Key=\"4\" Red=\"0\" Green=\"0\" Blue=\"0\" Alpha=\"0\" X=\"0\" Y=\"0\" Z=\"0\"/></LabelTable>"
        "<Volume VolumeDimensions=\"91,109,91\"><TransformationMatrixVoxelIndicesIJKtoXYZ "
        "DataSpace=\"NIFTI_XFORM_UNKNOWN\" "
        "TransformedSpace=\"NIFTI_XFORM_MNI_152\" UnitsXYZ=\"NIFTI_UNITS_MM\">\n-2 0 0 90\n0 2 0 -126\n0 0 2 -72\n0 0 "
        "0 1\n"
        "</TransformationMatrixVoxelIndicesIJKtoXYZ></Volume>" +
        map("IndicesMapToDataType=\"CIFTI_INDEX_TYPE_TIME_POINTS\" TimeStep=\"0.72\" TimeStart=\"0\" "
            "TimeStepUnits=\"NIFTI_UNITS_SEC\"") +
        "<MatrixIndicesMap AppliesToMatrixDimension=\"1\" IndicesMapToDataType=\"CIFTI_INDEX_TYPE_BRAIN_MODELS\">" +
        SURFACE_MODEL +
        "<NodeIndices>10 11\n12</NodeIndices></BrainModel>"
        "<BrainModel IndexOffset=\"3\" IndexCount=\"2\" ModelType=\"CIFTI_MODEL_TYPE_VOXELS\" "
        "BrainStructure=\"CIFTI_STRUCTURE_THALAMUS_LEFT\"><VoxelIndicesIJK>1 2 3\n4 5 "
        "6\n</VoxelIndicesIJK></BrainModel>"
        "</MatrixIndicesMap>");
    const CiftiRootElement root = readOk(text);
    EXPECT_EQ(root.m_version, CiftiVersion(1, 0));
    ASSERT_EQ(root.m_matrices.size(), 1u);
    const CiftiMatrixElement& matrix = root.m_matrices[0];
    EXPECT_EQ(matrix.m_userMetaData.size(), 3u);
    EXPECT_EQ(matrix.m_userMetaData.at("a"), "x < y");
    EXPECT_EQ(matrix.m_userMetaData.at("b"), "<3 more");
    EXPECT_EQ(matrix.m_userMetaData.at("empty"), "");

    ASSERT_EQ(matrix.m_labelTable.size(), 2u);
    EXPECT_EQ(matrix.m_labelTable[0].m_key, 3u);
    EXPECT_EQ(matrix.m_labelTable[0].m_red, 0.5f);
    EXPECT_EQ(matrix.m_labelTable[0].m_y, 2.0f);
    EXPECT_EQ(matrix.m_labelTable[0].m_z, 0.0f);
    EXPECT_EQ(matrix.m_labelTable[0].m_text, "lab");
    EXPECT_EQ(matrix.m_labelTable[1].m_text, "");

    ASSERT_EQ(matrix.m_volume.size(), 1u);
    EXPECT_EQ(matrix.m_volume[0].m_volumeDimensions[1], 109u);
    ASSERT_EQ(matrix.m_volume[0].m_transformationMatrixVoxelIndicesIJKtoXYZ.size(), 1u);
    const TransformationMatrixVoxelIndicesIJKtoXYZElement& xform =
        matrix.m_volume[0].m_transformationMatrixVoxelIndicesIJKtoXYZ[0];
    EXPECT_EQ(xform.m_dataSpace, 0u);
    EXPECT_EQ(xform.m_transformedSpace, 4u);
    EXPECT_EQ(xform.m_unitsXYZ, 2u);
    EXPECT_EQ(xform.m_transform[0], -2.0f);
    EXPECT_EQ(xform.m_transform[7], -126.0f);
    EXPECT_EQ(xform.m_transform[15], 1.0f);

    ASSERT_EQ(matrix.m_matrixIndicesMap.size(), 2u);
    const CiftiMatrixIndicesMapElement& series = matrix.m_matrixIndicesMap[0];
    EXPECT_EQ(series.m_appliesToMatrixDimension, std::vector<int32_t>{1});
    EXPECT_EQ(series.m_indicesMapToDataType, 4);
    EXPECT_EQ(series.m_timeStep, double(0.72f));
    EXPECT_EQ(series.m_timeStart, 0.0);
    EXPECT_TRUE(series.m_hasTimeStart);
    EXPECT_EQ(series.m_timeStepUnits, 8);

    const CiftiMatrixIndicesMapElement& dense = matrix.m_matrixIndicesMap[1];
    EXPECT_EQ(dense.m_appliesToMatrixDimension, std::vector<int32_t>{0});
    ASSERT_EQ(dense.m_brainModels.size(), 2u);
    EXPECT_EQ(dense.m_brainModels[0].m_modelType, 1);
    EXPECT_EQ(dense.m_brainModels[0].m_brainStructure, StructureEnum::CORTEX_LEFT);
    EXPECT_EQ(dense.m_brainModels[0].m_surfaceNumberOfNodes, 5);
    EXPECT_EQ(dense.m_brainModels[0].m_nodeIndices, (std::vector<int64_t>{10, 11, 12}));
    EXPECT_EQ(dense.m_brainModels[1].m_indexOffset, 3);
    EXPECT_EQ(dense.m_brainModels[1].m_brainStructure, StructureEnum::THALAMUS_LEFT);
    EXPECT_EQ(dense.m_brainModels[1].m_voxelIndicesIJK, (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
}

TEST(CiftiOldReader, RootVersionAndMatrixCount)
{
    EXPECT_EQ(readOk("<CIFTI Version=\"1.0\" NumberOfMatrices=\"0\"/>").m_version, CiftiVersion(1, 0));
    EXPECT_EQ(readError("<CIFTI Version=\"2\" NumberOfMatrices=\"1\"/>"),
              "XML error: cannot read version 2 with old XML code");
    EXPECT_EQ(readError("<CIFTI Version=\"1.1\" NumberOfMatrices=\"1\"/>"),
              "XML error: cannot read version 1.1 with old XML code");
    EXPECT_EQ(readError("<CIFTI Version=\"1\"/>"), "XML error: Cifti XML Header missing number of matrices.");
    EXPECT_EQ(readError("<CIFTI NumberOfMatrices=\"1\"/>"), "XML error: Cifti XML Header missing Version String.");
    EXPECT_EQ(readError("<CIFTI Version=\"x\" NumberOfMatrices=\"1\"/>"),
              "improperly formatted CIFTI version string: 'x'");
    EXPECT_EQ(readError("<Other/>"), "XML error: unknown element in Cifti: Other");
    EXPECT_EQ(readError(document("") + "<extra/>").rfind("XML error: ", 0), 0u); // two document elements
    EXPECT_EQ(readError("<CIFTI Version=\"1\" NumberOfMatrices=\"1\"><Matrix>").rfind("XML error: ", 0), 0u);

    {
        TestLogCapture log;
        readOk(document("", "Version=\"1\" NumberOfMatrices=\"2\""));
        EXPECT_EQ(log.count(LogLevelEnum::WARNING, "NumberOfMatrices does not match number of <Matrix> elements"), 1);
    }
    {
        TestLogCapture log;
        const CiftiRootElement root = readOk("<CIFTI Version=\"1\" NumberOfMatrices=\"abc\"/>");
        EXPECT_EQ(root.m_numberOfMatrices, 0u);
        EXPECT_EQ(log.countLevel(LogLevelEnum::WARNING), 0);
    }
    // Without a CIFTI element nothing is swapped.
    const CiftiRootElement bare =
        readOk("<Matrix>" + map("IndicesMapToDataType=\"CIFTI_INDEX_TYPE_SCALARS\"") + "</Matrix>");
    ASSERT_EQ(bare.m_matrices.size(), 1u);
    EXPECT_EQ(bare.m_matrices[0].m_matrixIndicesMap[0].m_appliesToMatrixDimension, std::vector<int32_t>{0});
}

TEST(CiftiOldReader, AppliesToMatrixDimensionIsSwappedForVersionOne)
{
    struct Case
    {
        const char* text;
        std::vector<int32_t> stored;
        std::string error;
    };
    const Case cases[] = {
        {"0", {1}, ""},
        {"1", {0}, ""},
        {"0,1", {1, 0}, ""},
        {"2", {2}, ""},
        {"1,1", {0, 0}, ""},
        {"1,,0", {}, "XML error: bad value in AppliesToMatrixDimension list: "},
        {"-1", {}, "XML error: bad value in AppliesToMatrixDimension list: -1"},
        {"x,1", {}, "XML error: bad value in AppliesToMatrixDimension list: x"},
    };
    for (const Case& c : cases) {
        CiftiRootElement root;
        const std::string text = document(std::string("<MatrixIndicesMap AppliesToMatrixDimension=\"") + c.text +
                                          "\" IndicesMapToDataType=\"CIFTI_INDEX_TYPE_SCALARS\"/>");
        EXPECT_EQ(readError(text, root), c.error) << c.text;
        if (c.error.empty()) {
            EXPECT_EQ(root.m_matrices[0].m_matrixIndicesMap[0].m_appliesToMatrixDimension, c.stored) << c.text;
        }
    }
}

TEST(CiftiOldReader, MapAttributesAndChildrenByKind)
{
    const CiftiRootElement root = readOk(document(
        map("IndicesMapToDataType=\"CIFTI_INDEX_TYPE_TIME_POINTS\" TimeStep=\"1\" TimeStepUnits=\"FORTNIGHTS\"") +
        map("IndicesMapToDataType=\"CIFTI_INDEX_TYPE_FIBERS\"")));
    EXPECT_EQ(root.m_matrices[0].m_matrixIndicesMap[0].m_timeStepUnits, -1);
    EXPECT_FALSE(root.m_matrices[0].m_matrixIndicesMap[0].m_hasTimeStart);
    EXPECT_EQ(root.m_matrices[0].m_matrixIndicesMap[1].m_indicesMapToDataType, 2);

    struct Case
    {
        std::string text;
        std::string error;
    };
    const Case cases[] = {
        {map("IndicesMapToDataType=\"CIFTI_INDEX_TYPE_TIME_POINTS\"", SURFACE_MODEL + "</BrainModel>"),
         "BrainModel element found in incorrect mapping type"},
        {map("IndicesMapToDataType=\"CIFTI_INDEX_TYPE_BRAIN_MODELS\"", "<NamedMap><MapName>a</MapName></NamedMap>"),
         "NamedMap element found in incorrect mapping type"},
        {map("IndicesMapToDataType=\"CIFTI_INDEX_TYPE_SCALARS\"", "<Surface/>"),
         "Surface element found in incorrect maping type"},
        {map("IndicesMapToDataType=\"CIFTI_INDEX_TYPE_SCALARS\"", "<Parcel Name=\"p\"/>"),
         "Parcel element found in incorrect maping type"},
        {map("IndicesMapToDataType=\"CIFTI_INDEX_TYPE_SCALARS\"", "<Thing/>"),
         "unknown element in MatrixIndicesMap: Thing"},
        {map("IndicesMapToDataType=\"CIFTI_INDEX_TYPE_NOPE\""),
         "Error, unrecognized value for BrainModel, indicesMapToDataType."},
        {"<MatrixIndicesMap IndicesMapToDataType=\"CIFTI_INDEX_TYPE_SCALARS\"/>",
         "MatrixIndicesMap does not contain AppliesToMatrixDimension value\n"},
        {"<MatrixIndicesMap AppliesToMatrixDimension=\"0\"/>",
         "MatrixIndicesMap does not contain IndicesMapToDataType value\n"},
        {map("IndicesMapToDataType=\"CIFTI_INDEX_TYPE_TIME_POINTS\" TimeStep=\"fast\""),
         "TimeStep value is not numeric"},
        {map("IndicesMapToDataType=\"CIFTI_INDEX_TYPE_TIME_POINTS\" TimeStart=\"soon\""),
         "TimeStart value is not numeric"},
        // The last failing attribute check is the one reported.
        {"<MatrixIndicesMap AppliesToMatrixDimension=\"-1\" TimeStep=\"x\"/>", "TimeStep value is not numeric"},
        {"<Thing/>", "unknown element in Matrix: Thing"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readError(document(c.text)), "XML error: " + c.error) << c.text;
    }
}

TEST(CiftiOldReader, IndexListsKeepSignsAndRefuseOverflow)
{
    const auto modelWith = [](const std::string& children) {
        return document(
            map("IndicesMapToDataType=\"CIFTI_INDEX_TYPE_BRAIN_MODELS\"", SURFACE_MODEL + children + "</BrainModel>"));
    };
    struct Case
    {
        std::string nodes;
        std::vector<int64_t> read;
    };
    const Case cases[] = {
        {"10 11\n12", {10, 11, 12}},
        {"1,2;3", {1, 2, 3}},
        {"-4", {-4}},
        {"3.5", {3, 5}},
        {"  7  ", {7}},
        {"", {}},
        {"9223372036854775807", {9223372036854775807LL}},
    };
    for (const Case& c : cases) {
        const CiftiRootElement root = readOk(modelWith("<NodeIndices>" + c.nodes + "</NodeIndices>"));
        EXPECT_EQ(root.m_matrices[0].m_matrixIndicesMap[0].m_brainModels[0].m_nodeIndices, c.read) << c.nodes;
    }
    // Repeated lists append; a negative offset stays negative for the set-up to refuse.
    const CiftiRootElement twice = readOk(document(map(
        "IndicesMapToDataType=\"CIFTI_INDEX_TYPE_BRAIN_MODELS\"",
        "<BrainModel IndexOffset=\"-5\" IndexCount=\"2\" ModelType=\"CIFTI_MODEL_TYPE_VOXELS\">"
        "<VoxelIndicesIJK>1 2 3</VoxelIndicesIJK><VoxelIndicesIJK>-1 0 2147483647</VoxelIndicesIJK></BrainModel>")));
    const CiftiBrainModelElement& model = twice.m_matrices[0].m_matrixIndicesMap[0].m_brainModels[0];
    EXPECT_EQ(model.m_indexOffset, -5);
    EXPECT_EQ(model.m_voxelIndicesIJK, (std::vector<int32_t>{1, 2, 3, -1, 0, 2147483647}));

    const std::string digits21 = "123456789012345678901";
    EXPECT_EQ(readError(modelWith("<NodeIndices>1 " + digits21 + "</NodeIndices>")),
              "XML error: count not parse '" + digits21 + "' as node index");
    // Voxel fields are 32-bit: a larger number is refused, not cut to its low bits.
    EXPECT_EQ(readError(modelWith("<VoxelIndicesIJK>1 2 4294967297</VoxelIndicesIJK>")),
              "XML error: count not parse '4294967297' as voxel index");
    EXPECT_EQ(readError(modelWith("<VoxelIndicesIJK>1 2 3 4</VoxelIndicesIJK>")),
              "XML error: VoxelIndicesIJK has an incomplete triplet");
    EXPECT_EQ(readError(modelWith("<NodeIndices>1<x/></NodeIndices>")),
              "XML error: End element for NodeIndices not found.");
    EXPECT_EQ(readError(modelWith("<VoxelIndicesIJK>1 2 3<x/></VoxelIndicesIJK>")),
              "XML error: End element for VoxelIndicesIJK not found.");
    EXPECT_EQ(readError(modelWith("<Other/>")), "XML error: unknown element in BrainModel: Other");
}

TEST(CiftiOldReader, BrainModelAttributes)
{
    const std::string start = "<BrainModel ";
    struct Case
    {
        std::string attributes;
        std::string error;
    };
    const Case cases[] = {
        {"IndexCount=\"1\" ModelType=\"CIFTI_MODEL_TYPE_VOXELS\"",
         "BrainModel does not contain required IndexOffset attribute\n"},
        {"IndexOffset=\"0\" ModelType=\"CIFTI_MODEL_TYPE_VOXELS\"",
         "BrainModel does not contain required IndexCount attribute\n"},
        {"IndexOffset=\"0\" IndexCount=\"1\"", "BrainModel does not contain required ModelType attribute\n"},
        {"IndexOffset=\"0\" IndexCount=\"1\" ModelType=\"CIFTI_MODEL_TYPE_BLOB\"",
         "BrainModel contains unrecognized model type"},
        {"IndexOffset=\"0\" IndexCount=\"1\" ModelType=\"CIFTI_MODEL_TYPE_VOXELS\" BrainStructure=\"CORTEX_LEFT\"",
         "BrainStructure contains unrecognized value \"CORTEX_LEFT\""},
    };
    for (const Case& c : cases) {
        const std::string text =
            document(map("IndicesMapToDataType=\"CIFTI_INDEX_TYPE_BRAIN_MODELS\"", start + c.attributes + "/>"));
        EXPECT_EQ(readError(text), "XML error: " + c.error) << c.attributes;
    }
    // Unreadable numbers read as 0; touching siblings read like indented ones.
    const CiftiRootElement root = readOk(document(
        map("IndicesMapToDataType=\"CIFTI_INDEX_TYPE_BRAIN_MODELS\"",
            "<BrainModel IndexOffset=\"x\" IndexCount=\"9\" ModelType=\"CIFTI_MODEL_TYPE_SURFACE\"><NodeIndices>1 2 3 "
            "4 5 6 7 8 9 10 11</NodeIndices></BrainModel>"
            "<BrainModel IndexOffset=\"9\" IndexCount=\"1\" ModelType=\"CIFTI_MODEL_TYPE_VOXELS\"/>")));
    const auto& models = root.m_matrices[0].m_matrixIndicesMap[0].m_brainModels;
    ASSERT_EQ(models.size(), 2u);
    EXPECT_EQ(models[0].m_indexOffset, 0);
    EXPECT_EQ(models[0].m_brainStructure, StructureEnum::Enum(0));
    EXPECT_EQ(models[0].m_surfaceNumberOfNodes, 0);
    EXPECT_EQ(models[0].m_nodeIndices.size(), 11u);
    EXPECT_EQ(models[1].m_indexOffset, 9);
}

TEST(CiftiOldReader, MetaDataAndLabels)
{
    struct Case
    {
        std::string content;
        std::string error;
    };
    const Case cases[] = {
        {"<MetaData><MD><Name>a</Name></MD></MetaData>", "MD element is missing name or value"},
        {"<MetaData><MD><Value>a</Value></MD></MetaData>", "MD element is missing name or value"},
        {"<MetaData><MD><Name>a<b/></Name><Value>v</Value></MD></MetaData>",
         "End element for meta data name tag not found."},
        {"<MetaData><MD><Name>a</Name><Value>v<b/></Value></MD></MetaData>",
         "End element for meta data value tag not found."},
        {"<MetaData><MD><Key>a</Key></MD></MetaData>", "unknown element in MD: Key"},
        {"<MetaData><Entry/></MetaData>", "unknown element in MetaData: Entry"},
        {"<LabelTable><Row/></LabelTable>", "unknown element in LabelTable: Row"},
        {"<LabelTable><Label Key=\"1\" Red=\"0\" Green=\"0\" Blue=\"0\" Alpha=\"0\" X=\"0\">a</Label></LabelTable>",
         "Label does not contain Z value\n"},
        {"<LabelTable><Label Red=\"0\" Green=\"0\" Blue=\"0\" Alpha=\"0\" X=\"0\" Y=\"0\" "
         "Z=\"0\">a</Label></LabelTable>",
         "Label does not contain Key value\n"},
        {"<LabelTable><Label Key=\"1\" Red=\"0\" Green=\"0\" Blue=\"0\" Alpha=\"0\" X=\"0\" Y=\"0\" "
         "Z=\"0\">a<b/></Label></LabelTable>",
         "End element for label not found."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readError(document(c.content)), "XML error: " + c.error) << c.content;
    }
    // Repeated blocks merge into the same map and list.
    const CiftiRootElement root =
        readOk(document("<MetaData><MD><Name>a</Name><Value>1</Value></MD></MetaData><MetaData><MD><Value>2</"
                        "Value><Name>a</Name></MD></MetaData>"
                        "<LabelTable><Label Key=\"1\" Red=\"0\" Green=\"0\" Blue=\"0\" Alpha=\"0\" X=\"0\" Y=\"0\" "
                        "Z=\"0\">a</Label></LabelTable>"
                        "<LabelTable><Label Key=\"x\" Red=\"0\" Green=\"0\" Blue=\"0\" Alpha=\"0\" X=\"0\" Y=\"0\" "
                        "Z=\"0\">b</Label></LabelTable>"));
    EXPECT_EQ(root.m_matrices[0].m_userMetaData.at("a"), "2");
    ASSERT_EQ(root.m_matrices[0].m_labelTable.size(), 2u);
    EXPECT_EQ(root.m_matrices[0].m_labelTable[1].m_key, 0u);
}

TEST(CiftiOldReader, NamedMaps)
{
    const std::string labelTable =
        "<LabelTable><Label Key=\"1\" Red=\"1\" Green=\"0\" Blue=\"0\" Alpha=\"1\">cortex</Label></LabelTable>";
    PelioHierarchy hierarchy;
    PelioHierarchy::Item item;
    item.name = "cortex";
    ASSERT_TRUE(hierarchy.addItem(item, ""));
    const QString hierarchyText = hierarchy.writeXMLToString().toHtmlEscaped();
    const std::string metaData =
        "<MetaData><MD><Name>PelioHierarchy</Name><Value>" + hierarchyText.toStdString() + "</Value></MD></MetaData>";
    {
        const CiftiRootElement root =
            readOk(document(map("IndicesMapToDataType=\"CIFTI_INDEX_TYPE_LABELS\"",
                                "<NamedMap><MapName>m</MapName>" + labelTable + metaData + "</NamedMap>")));
        const CiftiNamedMapElement& named = root.m_matrices[0].m_matrixIndicesMap[0].m_namedMaps[0];
        EXPECT_EQ(named.m_mapName, "m");
        ASSERT_TRUE(named.m_labelTable);
        EXPECT_EQ(named.m_labelTable->getLabelName(1), "cortex");
        EXPECT_FALSE(named.m_labelTable->getHierarchy().isEmpty());
        EXPECT_EQ(named.m_mapMetaData.count("PelioHierarchy"), 1u);
    }
    {
        TestLogCapture log;
        const CiftiRootElement root =
            readOk(document(map("IndicesMapToDataType=\"CIFTI_INDEX_TYPE_SCALARS\"",
                                "<NamedMap><MapName>s</MapName>" + labelTable + metaData + "</NamedMap>")));
        EXPECT_FALSE(root.m_matrices[0].m_matrixIndicesMap[0].m_namedMaps[0].m_labelTable);
        EXPECT_EQ(log.count(LogLevelEnum::WARNING, "found label table in a scalar map, discarding"), 1);
    }
    {
        TestLogCapture log;
        const CiftiRootElement root = readOk(document(
            map("IndicesMapToDataType=\"CIFTI_INDEX_TYPE_LABELS\"",
                "<NamedMap><MapName>m</MapName>" + labelTable +
                    "<MetaData><MD><Name>PelioHierarchy</Name><Value>&lt;broken</Value></MD></MetaData></NamedMap>")));
        EXPECT_TRUE(root.m_matrices[0].m_matrixIndicesMap[0].m_namedMaps[0].m_labelTable);
        EXPECT_EQ(log.count(LogLevelEnum::WARNING, "error parsing hierarchy metadata in CiftiXMLOld"), 1);
    }
    struct Case
    {
        std::string type;
        std::string content;
        std::string error;
    };
    const Case cases[] = {
        {"LABELS", "<MapName>m</MapName>",
         "NamedMap element is missing LabelTable element while type is CIFTI_INDEX_TYPE_LABELS"},
        {"SCALARS", "", "NamedMap element is missing MapName element"},
        {"SCALARS", "<MapName>a</MapName><MapName>b</MapName>", "MapName specified more than once in NamedMap"},
        {"SCALARS", "<MapName>a</MapName>" + labelTable + labelTable,
         "LabelTable specified more than once in NamedMap"},
        {"SCALARS", "<MapName>a</MapName><MetaData/><MetaData/>", "MetaData specified more than once in NamedMap"},
        {"SCALARS", "<MapName>a</MapName><Other/>", "unknown element in NamedMap: Other"},
    };
    for (const Case& c : cases) {
        const std::string text = document(
            map("IndicesMapToDataType=\"CIFTI_INDEX_TYPE_" + c.type + "\"", "<NamedMap>" + c.content + "</NamedMap>"));
        EXPECT_EQ(readError(text), "XML error: " + c.error) << c.content;
    }
}

TEST(CiftiOldReader, Parcels)
{
    const CiftiRootElement root = readOk(
        document(map("IndicesMapToDataType=\"CIFTI_INDEX_TYPE_PARCELS\"",
                     "<Surface BrainStructure=\"CIFTI_STRUCTURE_CORTEX_LEFT\" SurfaceNumberOfNodes=\"100\"/>"
                     "<Surface BrainStructure=\"CIFTI_STRUCTURE_CORTEX_RIGHT\" SurfaceNumberOfNodes=\"-3\"></Surface>"
                     "<Parcel Name=\"p\"><Nodes BrainStructure=\"CIFTI_STRUCTURE_CORTEX_LEFT\">1 2 "
                     "3</Nodes><VoxelIndicesIJK>1 2 3\n4 5 6</VoxelIndicesIJK></Parcel>"
                     "<Parcel Name=\"q\"><VoxelIndicesIJK>7 8 9</VoxelIndicesIJK></Parcel>")));
    const CiftiMatrixIndicesMapElement& parcels = root.m_matrices[0].m_matrixIndicesMap[0];
    ASSERT_EQ(parcels.m_parcelSurfaces.size(), 2u);
    EXPECT_EQ(parcels.m_parcelSurfaces[0].m_numNodes, 100);
    EXPECT_EQ(parcels.m_parcelSurfaces[1].m_structure, StructureEnum::CORTEX_RIGHT);
    EXPECT_EQ(parcels.m_parcelSurfaces[1].m_numNodes, -3);
    ASSERT_EQ(parcels.m_parcels.size(), 2u);
    EXPECT_EQ(parcels.m_parcels[0].m_parcelName, "p");
    ASSERT_EQ(parcels.m_parcels[0].m_nodeElements.size(), 1u);
    EXPECT_EQ(parcels.m_parcels[0].m_nodeElements[0].m_nodes, (std::vector<int64_t>{1, 2, 3}));
    EXPECT_EQ(parcels.m_parcels[0].m_voxelIndicesIJK, (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(parcels.m_parcels[1].m_voxelIndicesIJK, (std::vector<int32_t>{7, 8, 9}));

    struct Case
    {
        std::string content;
        std::string error;
    };
    const Case cases[] = {
        {"<Surface BrainStructure=\"CIFTI_STRUCTURE_CORTEX_LEFT\" SurfaceNumberOfNodes=\"5\"><x/></Surface>",
         "Found incorrect end element name: x"},
        {"<Surface BrainStructure=\"LEFT\" SurfaceNumberOfNodes=\"5\"/>", "Unrecognized structure name: LEFT"},
        {"<Surface SurfaceNumberOfNodes=\"5\"/>", "Surface element missing required attribute 'BrainStructure'"},
        {"<Surface BrainStructure=\"CIFTI_STRUCTURE_CORTEX_LEFT\" SurfaceNumberOfNodes=\"5.5\"/>",
         "Noninteger in 'SurfaceNumberOfNodes': 5.5"},
        {"<Surface BrainStructure=\"CIFTI_STRUCTURE_CORTEX_LEFT\"/>",
         "Surface element missing required attribute 'SurfaceNumberOfNodes'"},
        {"<Parcel/>", "Required attribute 'Name' missing from Parcel"},
        {"<Parcel Name=\"p\"><Nodes>1</Nodes></Parcel>", "Required attribute 'BrainStructure' missing from Nodes"},
        {"<Parcel Name=\"p\"><Nodes BrainStructure=\"X\">1</Nodes></Parcel>",
         "Unrecognized BrainStructure in Nodes element: X"},
        {"<Parcel Name=\"p\"><Nodes BrainStructure=\"CIFTI_STRUCTURE_CORTEX_LEFT\"/></Parcel>",
         "Error parsing Nodes element"},
        {"<Parcel Name=\"p\"><VoxelIndicesIJK/></Parcel>", "Error parsing VoxelIndicesIJK element"},
        {"<Parcel Name=\"p\"><VoxelIndicesIJK>1 2</VoxelIndicesIJK></Parcel>",
         "VoxelIndicesIJK has an incomplete triplet"},
        {"<Parcel Name=\"p\"><VoxelIndicesIJK>1 2 3<a/></VoxelIndicesIJK></Parcel>",
         "found something other than characters inside VoxelIndicesIJK"},
        {"<Parcel Name=\"p\"><Other/></Parcel>", "unknown element in Parcel: Other"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readError(document(map("IndicesMapToDataType=\"CIFTI_INDEX_TYPE_PARCELS\"", c.content))),
                  "XML error: " + c.error)
            << c.content;
    }
}

TEST(CiftiOldReader, VolumeAndTransform)
{
    const std::string matrix16 = "1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1";
    const auto volume = [](const std::string& dims, const std::string& attributes, const std::string& text) {
        return document("<Volume" + dims + "><TransformationMatrixVoxelIndicesIJKtoXYZ " + attributes + ">" + text +
                        "</TransformationMatrixVoxelIndicesIJKtoXYZ></Volume>");
    };
    const std::string good =
        "DataSpace=\"NIFTI_XFORM_UNKNOWN\" TransformedSpace=\"NIFTI_XFORM_TALAIRACH\" UnitsXYZ=\"NIFTI_UNITS_MICRON\"";
    const CiftiRootElement root = readOk(volume(" VolumeDimensions=\"2,x,4,5\"", good, matrix16));
    const CiftiVolumeElement& vol = root.m_matrices[0].m_volume[0];
    EXPECT_EQ(vol.m_volumeDimensions[0], 2u);
    EXPECT_EQ(vol.m_volumeDimensions[1], 0u);
    EXPECT_EQ(vol.m_volumeDimensions[2], 4u);
    EXPECT_EQ(vol.m_transformationMatrixVoxelIndicesIJKtoXYZ[0].m_transformedSpace, 3u);
    EXPECT_EQ(vol.m_transformationMatrixVoxelIndicesIJKtoXYZ[0].m_unitsXYZ, 3u);

    struct Case
    {
        std::string dims, attributes, text, error;
    };
    const Case cases[] = {
        {"", good, matrix16, "Volume does not contain required VolumeDimensions attribute\n"},
        {" VolumeDimensions=\"2,3\"", good, matrix16, "Volume VolumeDimensions attribute needs three values"},
        {" VolumeDimensions=\"2,3,4\"", "TransformedSpace=\"NIFTI_XFORM_UNKNOWN\" UnitsXYZ=\"NIFTI_UNITS_MM\"",
         matrix16, "TransformationMatrixVoxelIndicesIJKtoXYZ does not contain dataSpace."},
        {" VolumeDimensions=\"2,3,4\"", "DataSpace=\"X\" UnitsXYZ=\"X\"", matrix16,
         "Volume contains unknown or unsupported data space."},
        {" VolumeDimensions=\"2,3,4\"", "DataSpace=\"NIFTI_XFORM_UNKNOWN\"", matrix16,
         "TransformationMatrixVoxelIndicesIJKtoXYZ does not contain transformedSpace."},
        {" VolumeDimensions=\"2,3,4\"", "DataSpace=\"NIFTI_XFORM_UNKNOWN\" TransformedSpace=\"Y\"", matrix16,
         "Volume contains unknown or unsupported transformed space."},
        {" VolumeDimensions=\"2,3,4\"", "DataSpace=\"NIFTI_XFORM_UNKNOWN\" TransformedSpace=\"NIFTI_XFORM_UNKNOWN\"",
         matrix16, "TransformationMatrixVoxelIndicesIJKtoXYZ does not contain UnitsXYZ."},
        {" VolumeDimensions=\"2,3,4\"",
         "DataSpace=\"NIFTI_XFORM_UNKNOWN\" TransformedSpace=\"NIFTI_XFORM_UNKNOWN\" UnitsXYZ=\"NIFTI_UNITS_METER\"",
         matrix16, "Volume contains unknown or unsupported spatial XYZ coordinates."},
        {" VolumeDimensions=\"2,3,4\"", good, "1 2 3",
         "TransformationMatrixVoxelIndicesIJKtoXYZ does not contain 16 values"},
        {" VolumeDimensions=\"2,3,4\"", good, "", "Error reading Transformation matrix."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readError(volume(c.dims, c.attributes, c.text)), "XML error: " + c.error)
            << c.dims << c.attributes << c.text;
    }
    EXPECT_EQ(readError(document("<Volume VolumeDimensions=\"1,1,1\"><Other/></Volume>")),
              "XML error: unknown element in Volume: Other");
}
