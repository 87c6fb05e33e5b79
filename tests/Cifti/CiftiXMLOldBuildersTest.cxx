#include <cmath>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "CiftiXMLOld.h"
#include "DataFileException.h"
#include "GiftiLabelTable.h"

using namespace pelio;

namespace {

const std::vector<std::vector<float>> SFORM = {{2, 0, 0, -10}, {0, 2, 0, -20}, {0, 0, 2, -30}};
const int64_t DIMS[3] = {10, 11, 12};

std::string messageOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const DataFileException& e) {
        return e.whatString().toStdString();
    }
    return "(no exception)";
}

/// Dense columns (10 vertices, 2 voxels) and three scalar maps along the rows.
CiftiXMLOld makeDense()
{
    CiftiXMLOld xml;
    xml.resetColumnsToBrainModels();
    xml.setVolumeDimsAndSForm(DIMS, SFORM);
    EXPECT_TRUE(xml.addSurfaceModelToColumns(10, StructureEnum::CORTEX_LEFT));
    EXPECT_TRUE(xml.addVolumeModelToColumns({1, 2, 3, 4, 5, 6}, StructureEnum::THALAMUS_LEFT));
    xml.resetRowsToScalars(3);
    return xml;
}

CiftiXMLOld makeParcels()
{
    CiftiXMLOld xml;
    xml.setVolumeDimsAndSForm(DIMS, SFORM);
    xml.resetColumnsToParcels();
    xml.resetRowsToScalars(1);
    EXPECT_TRUE(xml.addParcelSurfaceToColumns(8, StructureEnum::CORTEX_LEFT));
    CiftiParcelElement first;
    first.m_parcelName = "first";
    CiftiParcelNodesElement nodes;
    nodes.m_structure = StructureEnum::CORTEX_LEFT;
    nodes.m_nodes = {0, 3, 5};
    first.m_nodeElements.push_back(nodes);
    first.m_voxelIndicesIJK = {1, 2, 3};
    EXPECT_TRUE(xml.addParcelToColumns(first));
    return xml;
}

} // namespace

TEST(CiftiXMLOldBuilders, DenseDocumentAnswersInRowAndColumnTerms)
{
    CiftiXMLOld xml = makeDense();
    // the number of columns is the length of dimension 0, the rows that of dimension 1
    EXPECT_EQ(xml.getNumberOfColumns(), 3);
    EXPECT_EQ(xml.getNumberOfRows(), 12);
    EXPECT_EQ(xml.getColumnMappingType(), CiftiXMLOld::KIND_BRAIN_MODELS);
    EXPECT_EQ(xml.getRowMappingType(), CiftiXMLOld::KIND_SCALARS);
    std::vector<CiftiSurfaceMap> surfaceMap;
    EXPECT_TRUE(xml.getSurfaceMapForColumns(surfaceMap, StructureEnum::CORTEX_LEFT));
    ASSERT_EQ(surfaceMap.size(), 10u);
    EXPECT_EQ(surfaceMap[4].m_index, 4);
    EXPECT_EQ(surfaceMap[4].m_vertex, 4);
    EXPECT_FALSE(xml.getSurfaceMapForRows(surfaceMap, StructureEnum::CORTEX_LEFT));
    EXPECT_TRUE(surfaceMap.empty());
    // the row finders search dimension 1, the column finders dimension 0
    EXPECT_EQ(xml.getRowIndexForNode(7, StructureEnum::CORTEX_LEFT), 7);
    EXPECT_EQ(xml.getRowIndexForNode(10, StructureEnum::CORTEX_LEFT), -1);
    EXPECT_EQ(xml.getRowIndexForNode(-1, StructureEnum::CORTEX_LEFT), -1);
    EXPECT_EQ(xml.getColumnIndexForNode(7, StructureEnum::CORTEX_LEFT), -1);
    std::vector<StructureEnum::Enum> surfaces, volumes;
    EXPECT_TRUE(xml.getStructureListsForColumns(surfaces, volumes));
    EXPECT_EQ(surfaces, std::vector<StructureEnum::Enum>{StructureEnum::CORTEX_LEFT});
    EXPECT_EQ(volumes, std::vector<StructureEnum::Enum>{StructureEnum::THALAMUS_LEFT});
    EXPECT_FALSE(xml.getStructureListsForRows(surfaces, volumes));
    EXPECT_TRUE(surfaces.empty() && volumes.empty());
    EXPECT_EQ(xml.getNumberOfBrainModels(1), 2);
    EXPECT_EQ(xml.getNumberOfBrainModels(0), -1);
    EXPECT_EQ(xml.getBrainModelInfo(1, 1).m_modelType, CiftiXMLOld::MODEL_VOXELS);
    EXPECT_EQ(xml.getBrainModelInfo(1, 1).m_brainStructure, StructureEnum::THALAMUS_LEFT);
    EXPECT_EQ(xml.getColumnSurfaceNumberOfNodes(StructureEnum::CORTEX_LEFT), 10);
    EXPECT_EQ(xml.getColumnSurfaceNumberOfNodes(StructureEnum::CORTEX_RIGHT), -1);
    EXPECT_TRUE(xml.hasColumnSurfaceData(StructureEnum::CORTEX_LEFT));
    EXPECT_TRUE(xml.hasColumnVolumeData());
    EXPECT_FALSE(xml.hasRowVolumeData());
    std::vector<CiftiVolumeStructureMap> volumeMaps;
    EXPECT_TRUE(xml.getVolumeModelMapsForColumns(volumeMaps));
    ASSERT_EQ(volumeMaps.size(), 1u);
    ASSERT_EQ(volumeMaps[0].m_map.size(), 2u);
    EXPECT_EQ(volumeMaps[0].m_map[1].m_index, 11);
    EXPECT_EQ(volumeMaps[0].m_map[1].m_ijk[2], 6);
}

TEST(CiftiXMLOldBuilders, QuietMisuse)
{
    CiftiXMLOld empty;
    EXPECT_EQ(empty.getMappingType(0), 0);
    EXPECT_EQ(messageOf([&] { empty.getNumberOfColumns(); }), "getDimensionLength called on nonexistant dimension");
    EXPECT_EQ(empty.getFileMetaData(), nullptr);
    EXPECT_EQ(empty.getFilePalette(), nullptr);
    EXPECT_FALSE(empty.hasVolumeData(1));

    CiftiXMLOld xml = makeDense();
    // directions and map numbers outside the document answer quietly
    for (int direction : {-1, 2, 100}) {
        EXPECT_EQ(xml.getMappingType(direction), 0);
        EXPECT_FALSE(xml.hasVolumeData(direction));
        EXPECT_EQ(xml.getMapName(direction, 0), "");
        EXPECT_EQ(xml.getMapIndexFromNameOrNumber(direction, "1"), -1);
        EXPECT_EQ(xml.getBrainModelInfo(direction, 0).m_modelType, 0);
    }
    for (int64_t index : {int64_t(-1), int64_t(3), int64_t(1) << 40}) {
        EXPECT_EQ(xml.getMapNameForRowIndex(index), "");
        EXPECT_FALSE(xml.setMapNameForRowIndex(index, "x"));
        EXPECT_EQ(xml.getMapMetadata(0, index), nullptr);
        EXPECT_EQ(xml.getMapPalette(0, index), nullptr);
    }
    EXPECT_EQ(xml.getBrainModelInfo(1, 2).m_brainStructure, StructureEnum::INVALID);
    EXPECT_EQ(xml.getBrainModelInfo(1, -1).m_modelType, 0);
    EXPECT_EQ(xml.getLabelTableForRowIndex(0), nullptr); // scalars carry no label table
    float step = 42.0f;
    EXPECT_FALSE(xml.getRowTimestep(step));
    EXPECT_EQ(step, 42.0f);
    EXPECT_FALSE(xml.setColumnTimestep(1.0f));
    EXPECT_EQ(xml.getRowIndexForTimepoint(1.0f), -1);
    EXPECT_FALSE(xml.addParcelSurfaceToColumns(5, StructureEnum::CORTEX_LEFT));
    EXPECT_FALSE(xml.addParcel(7, CiftiParcelElement()));
}

TEST(CiftiXMLOldBuilders, SurfaceModelFromRoi)
{
    const float nanValue = std::numeric_limits<float>::quiet_NaN();
    struct Case
    {
        const char* name;
        std::vector<float> roi;
        int64_t count;
        std::vector<int64_t> vertices; // what the row finder gives for vertices 0..n-1
    };
    const Case cases[] = {
        {"all ones", {1, 1, 1, 1}, 4, {0, 1, 2, 3}},
        {"all zeros", {0, 0, 0, 0}, 0, {-1, -1, -1, -1}},
        {"some, NaN and negatives unused", {0, 2, nanValue, -1}, 1, {-1, 0, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CiftiXMLOld xml;
        xml.resetColumnsToBrainModels();
        ASSERT_TRUE(xml.addSurfaceModelToColumns(4, StructureEnum::CORTEX_RIGHT, c.roi.data()));
        const CiftiBrainModelElement& model = xml.getRoot().m_matrices[0].m_matrixIndicesMap[0].m_brainModels[0];
        EXPECT_EQ(model.m_indexCount, c.count);
        EXPECT_EQ(model.m_surfaceNumberOfNodes, 4);
        EXPECT_EQ(model.m_nodeIndices.empty(), c.count == 4 || c.count == 0);
        for (int64_t v = 0; v < 4; ++v)
            EXPECT_EQ(xml.getRowIndexForNode(v, StructureEnum::CORTEX_RIGHT), c.vertices[v]);
        // one surface model per structure
        EXPECT_FALSE(xml.addSurfaceModelToColumns(4, StructureEnum::CORTEX_RIGHT));
    }
}

TEST(CiftiXMLOldBuilders, SurfaceModelFromVertexListRefusesVerticesOutsideTheSurface)
{
    CiftiXMLOld xml;
    xml.resetColumnsToBrainModels();
    EXPECT_FALSE(xml.addSurfaceModelToColumns(5, StructureEnum::CORTEX_LEFT, std::vector<int64_t>{0, 5}));
    EXPECT_FALSE(xml.addSurfaceModelToColumns(5, StructureEnum::CORTEX_LEFT, std::vector<int64_t>{-1, 2}));
    EXPECT_FALSE(xml.addSurfaceModelToColumns(-3, StructureEnum::CORTEX_LEFT, std::vector<int64_t>{}));
    EXPECT_FALSE(xml.addSurfaceModelToColumns(-3, StructureEnum::CORTEX_LEFT));
    EXPECT_EQ(xml.getNumberOfBrainModels(1), 0);

    // the identity list is stored as an empty list
    ASSERT_TRUE(xml.addSurfaceModelToColumns(3, StructureEnum::CORTEX_LEFT, std::vector<int64_t>{0, 1, 2}));
    ASSERT_TRUE(xml.addSurfaceModelToColumns(6, StructureEnum::CORTEX_RIGHT, std::vector<int64_t>{5, 1}));
    const auto& models = xml.getRoot().m_matrices[0].m_matrixIndicesMap[0].m_brainModels;
    EXPECT_TRUE(models[0].m_nodeIndices.empty());
    EXPECT_EQ(models[1].m_nodeIndices, (std::vector<int64_t>{5, 1}));
    EXPECT_EQ(models[1].m_indexOffset, 3);
    EXPECT_EQ(xml.getRowIndexForNode(5, StructureEnum::CORTEX_RIGHT), 3);
    EXPECT_EQ(xml.getRowIndexForNode(1, StructureEnum::CORTEX_RIGHT), 4);
    EXPECT_EQ(xml.getRowIndexForNode(0, StructureEnum::CORTEX_RIGHT), -1);
    EXPECT_EQ(xml.getNumberOfRows(), 5);
}

TEST(CiftiXMLOldBuilders, AddedVolumeModelIsFoundByTheVoxelLookups)
{
    CiftiXMLOld xml = makeDense();
    const int64_t second[3] = {4, 5, 6};
    EXPECT_EQ(xml.getRowIndexForVoxel(second), 11);
    const int64_t first[3] = {1, 2, 3};
    EXPECT_EQ(xml.getRowIndexForVoxel(first), 10);
    const int64_t absent[3] = {1, 2, 4};
    EXPECT_EQ(xml.getRowIndexForVoxel(absent), -1);
    const int64_t outside[3] = {10, 2, 3};
    EXPECT_EQ(xml.getRowIndexForVoxel(outside), -1);
    EXPECT_EQ(xml.getColumnIndexForVoxel(second), -1);
    // voxel (4, 5, 6) lies at (-2, -10, -18) in this space; nearest voxel, halves upward
    const float near[3] = {-2.9f, -9.1f, -17.2f};
    EXPECT_EQ(xml.getRowIndexForVoxelCoordinate(near), 11);
    const float far[3] = {100.0f, 0.0f, 0.0f};
    EXPECT_EQ(xml.getRowIndexForVoxelCoordinate(far), -1);

    // a voxel list that is not three numbers per voxel is refused
    EXPECT_FALSE(xml.addVolumeModelToColumns({1, 1, 1, 2}, StructureEnum::THALAMUS_RIGHT));
    EXPECT_FALSE(xml.addVolumeModelToColumns({7, 7, 7}, StructureEnum::THALAMUS_LEFT)); // structure taken
    EXPECT_EQ(xml.getNumberOfBrainModels(1), 2);
    ASSERT_TRUE(xml.addVolumeModelToColumns({7, 8, 9}, StructureEnum::THALAMUS_RIGHT));
    const int64_t third[3] = {7, 8, 9};
    EXPECT_EQ(xml.getRowIndexForVoxel(third), 12);
}

TEST(CiftiXMLOldBuilders, VolumeSpaceSetter)
{
    CiftiXMLOld fresh;
    fresh.setVolumeDimsAndSForm(DIMS, SFORM);
    const CiftiRootElement& root = fresh.getRoot();
    ASSERT_EQ(root.m_matrices.size(), 1u);
    EXPECT_EQ(root.m_numberOfMatrices, 1u);
    ASSERT_EQ(root.m_matrices[0].m_volume.size(), 1u);
    const CiftiVolumeElement& volume = root.m_matrices[0].m_volume[0];
    ASSERT_EQ(volume.m_transformationMatrixVoxelIndicesIJKtoXYZ.size(), 1u);
    const auto& transform = volume.m_transformationMatrixVoxelIndicesIJKtoXYZ[0];
    EXPECT_EQ(transform.m_unitsXYZ, 2u);
    EXPECT_EQ(transform.m_transform[3], -10.0f);
    EXPECT_EQ(transform.m_transform[12], 0.0f);
    EXPECT_EQ(transform.m_transform[15], 1.0f);
    EXPECT_EQ(volume.m_volumeDimensions[2], 12u);
    EXPECT_FALSE(fresh.hasVolumeData(0));
    EXPECT_FALSE(fresh.hasVolumeData(1));
    int64_t dims[3];
    std::vector<std::vector<float>> sform;
    ASSERT_TRUE(fresh.getVolumeDimsAndSForm(dims, sform));
    EXPECT_EQ(sform, SFORM);

    CiftiXMLOld dense = makeDense();
    const CiftiRootElement before = dense.getRoot();
    dense.setVolumeDimsAndSForm(DIMS, SFORM); // the same space again changes nothing
    EXPECT_EQ(dense.getRoot().m_matrices[0].m_volume[0].m_volumeDimensions[0], 10u);
    const int64_t otherDims[3] = {10, 11, 13};
    EXPECT_EQ(messageOf([&] { dense.setVolumeDimsAndSForm(otherDims, SFORM); }),
              "cannot change the volume space of cifti xml that already has volume mapping(s)");
    EXPECT_EQ(messageOf([&] {
                  fresh.setVolumeDimsAndSForm(DIMS, {{1, 0, 0, 0}, {0, 1, 0}});
              }),
              "setVolumeDimsAndSForm needs at least three sform rows of four numbers");
}

TEST(CiftiXMLOldBuilders, ParcelsSurfacesAndVoxels)
{
    CiftiXMLOld xml = makeParcels();
    EXPECT_EQ(xml.getNumberOfRows(), 1);
    EXPECT_EQ(xml.getColumnParcelForNode(3, StructureEnum::CORTEX_LEFT), 0);
    EXPECT_EQ(xml.getColumnParcelForNode(4, StructureEnum::CORTEX_LEFT), -1);
    EXPECT_EQ(xml.getColumnParcelForNode(8, StructureEnum::CORTEX_LEFT), -1);
    const int64_t voxel[3] = {1, 2, 3};
    EXPECT_EQ(xml.getColumnParcelForVoxel(voxel), 0);
    const int64_t negative[3] = {-1, 2, 3};
    EXPECT_EQ(xml.getColumnParcelForVoxel(negative), -1);
    EXPECT_TRUE(xml.hasColumnSurfaceData(StructureEnum::CORTEX_LEFT));
    EXPECT_TRUE(xml.hasColumnVolumeData());
    EXPECT_EQ(xml.getColumnSurfaceNumberOfNodes(StructureEnum::CORTEX_LEFT), 8);

    EXPECT_FALSE(xml.addParcelSurfaceToColumns(0, StructureEnum::CORTEX_RIGHT));
    EXPECT_EQ(messageOf([&] { xml.addParcelSurfaceToColumns(8, StructureEnum::CORTEX_LEFT); }),
              "multiple surfaces with same structure found in a parcel map");
    std::vector<StructureEnum::Enum> structures;
    EXPECT_TRUE(xml.getParcelSurfaceStructures(1, structures));
    EXPECT_EQ(structures.size(), 1u); // the failed surface is not kept
    EXPECT_EQ(xml.getColumnParcelForNode(3, StructureEnum::CORTEX_LEFT), 0);

    // a vertex or voxel already given to another parcel: refused, lookups as before
    struct Case
    {
        const char* name;
        std::vector<int64_t> nodes;
        std::vector<int32_t> voxels;
    };
    const Case refused[] = {
        {"vertex taken", {3}, {}},
        {"vertex beyond the surface", {8}, {}},
        {"voxel taken", {}, {1, 2, 3}},
        {"voxel outside the volume", {}, {10, 0, 0}},
        {"voxel list not in threes", {}, {1, 1}},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        CiftiParcelElement parcel;
        parcel.m_parcelName = "second";
        if (!c.nodes.empty()) {
            CiftiParcelNodesElement nodes;
            nodes.m_structure = StructureEnum::CORTEX_LEFT;
            nodes.m_nodes = c.nodes;
            parcel.m_nodeElements.push_back(nodes);
        }
        parcel.m_voxelIndicesIJK = c.voxels;
        EXPECT_FALSE(xml.addParcelToColumns(parcel));
        EXPECT_EQ(xml.getNumberOfRows(), 1);
        EXPECT_EQ(xml.getColumnParcelForNode(3, StructureEnum::CORTEX_LEFT), 0);
        EXPECT_EQ(xml.getColumnParcelForVoxel(voxel), 0);
    }
    CiftiParcelElement second;
    second.m_parcelName = "second";
    CiftiParcelNodesElement nodes;
    nodes.m_structure = StructureEnum::CORTEX_LEFT;
    nodes.m_nodes = {4, 7};
    second.m_nodeElements.push_back(nodes);
    second.m_voxelIndicesIJK = {9, 10, 11};
    ASSERT_TRUE(xml.addParcelToColumns(second));
    EXPECT_EQ(xml.getNumberOfRows(), 2);
    EXPECT_EQ(xml.getColumnParcelForNode(7, StructureEnum::CORTEX_LEFT), 1);
    const int64_t corner[3] = {9, 10, 11};
    EXPECT_EQ(xml.getColumnParcelForVoxel(corner), 1);
    std::vector<CiftiParcelElement> parcels;
    EXPECT_TRUE(xml.getParcelsForColumns(parcels));
    ASSERT_EQ(parcels.size(), 2u);
    EXPECT_EQ(parcels[1].m_parcelName, "second");
}

TEST(CiftiXMLOldBuilders, TimePoints)
{
    CiftiXMLOld xml;
    xml.resetRowsToTimepoints(2.0f, 5, 1.5f);
    xml.resetColumnsToScalars(1);
    EXPECT_EQ(xml.getNumberOfColumns(), 5);
    int count = 0;
    EXPECT_TRUE(xml.getRowNumberOfTimepoints(count));
    EXPECT_EQ(count, 5);
    EXPECT_FALSE(xml.getColumnNumberOfTimepoints(count));
    struct Case
    {
        float seconds;
        int64_t index;
    };
    for (const Case& c : {Case{2.9f, 1}, Case{3.0f, 2}, Case{-1.2f, -1}, Case{8.9f, 4}, Case{9.0f, -1},
                          Case{1.0e30f, -1}, Case{std::numeric_limits<float>::quiet_NaN(), -1}}) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(xml.getColumnIndexForTimepoint(c.seconds), c.index);
    }
    float value = 0.0f;
    EXPECT_TRUE(xml.getRowTimestart(value));
    EXPECT_EQ(value, 1.5f);
    EXPECT_TRUE(xml.setRowNumberOfTimepoints(7));
    EXPECT_EQ(xml.getNumberOfColumns(), 7);
    EXPECT_TRUE(xml.setRowTimestep(0.5f));
    EXPECT_TRUE(xml.getRowTimestep(value));
    EXPECT_EQ(value, 0.5f);
    EXPECT_TRUE(xml.setRowTimestart(-3.0f));
    EXPECT_TRUE(xml.getRowTimestart(value));
    EXPECT_EQ(value, -3.0f);

    // a zero step finds no time point instead of dividing into an undefined index
    xml.setRowTimestep(0.0f);
    EXPECT_EQ(xml.getColumnIndexForTimepoint(1.0f), -1);
}

TEST(CiftiXMLOldBuilders, MapNamesAndNumbers)
{
    CiftiXMLOld xml;
    xml.resetColumnsToScalars(3);
    xml.resetRowsToBrainModels();
    EXPECT_TRUE(xml.setMapNameForColumnIndex(0, "2"));
    EXPECT_TRUE(xml.setMapNameForColumnIndex(2, "last"));
    EXPECT_EQ(xml.getMapNameForColumnIndex(2), "last");
    struct Case
    {
        const char* text;
        int64_t index;
    };
    for (const Case& c : {Case{"2", 1}, Case{"0", -1}, Case{"4", -1}, Case{"last", 2}, Case{"nothing", -1},
                          Case{"", 1} /* the unnamed map */, Case{"99999999999", -1}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(xml.getMapIndexFromNameOrNumber(1, c.text), c.index);
    }
    // names are not looked up along a brain-models dimension
    EXPECT_EQ(xml.getMapIndexFromNameOrNumber(0, "last"), -1);
}

TEST(CiftiXMLOldBuilders, LabelTablesAreCopies)
{
    CiftiXMLOld xml;
    xml.resetColumnsToLabels(2);
    GiftiLabelTable* table = xml.getLabelTableForColumnIndex(1);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getNumberOfLabels(), GiftiLabelTable().getNumberOfLabels());
    GiftiLabelTable mine;
    const int32_t key = mine.addLabel("area", 1.0f, 0.0f, 0.0f, 1.0f);
    EXPECT_TRUE(xml.setLabelTableForColumnIndex(1, mine));
    EXPECT_FALSE(xml.setLabelTableForColumnIndex(2, mine));
    EXPECT_FALSE(xml.setLabelTableForRowIndex(0, mine));
    mine.setLabel(key, "changed", 0.0f, 1.0f, 0.0f, 1.0f);
    EXPECT_EQ(xml.getLabelTableForColumnIndex(1)->getLabelName(key), "area");
    EXPECT_EQ(xml.getMapPalette(1, 0), nullptr); // labels have no palette

    CiftiXMLOld copy = xml;
    copy.getLabelTableForColumnIndex(1)->setLabel(key, "copy", 0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_EQ(xml.getLabelTableForColumnIndex(1)->getLabelName(key), "area");
}

TEST(CiftiXMLOldBuilders, SharedMapsAreSeparatedBeforeAReset)
{
    CiftiXMLOld xml = makeDense();
    xml.applyColumnMapToRows();
    // both dimensions now name the brain-models map, and the scalars map is gone
    EXPECT_EQ(xml.getRoot().m_matrices[0].m_matrixIndicesMap.size(), 1u);
    EXPECT_EQ(xml.getRowMappingType(), CiftiXMLOld::KIND_BRAIN_MODELS);
    EXPECT_EQ(xml.getNumberOfColumns(), 12);
    EXPECT_EQ(messageOf([&] { (void)(xml == makeDense()); }),
              "old CIFTI XML implementation only supports single-matrix, 2D cifti");

    xml.resetColumnsToScalars(3);
    EXPECT_EQ(xml.getRowMappingType(), CiftiXMLOld::KIND_BRAIN_MODELS);
    EXPECT_EQ(xml.getColumnMappingType(), CiftiXMLOld::KIND_SCALARS);
    EXPECT_EQ(xml.getNumberOfRows(), 3);
    EXPECT_EQ(xml.getNumberOfColumns(), 12);
    // the moved lookups still answer
    EXPECT_EQ(xml.getColumnIndexForNode(7, StructureEnum::CORTEX_LEFT), 7);

    // a setter changes a shared map for both dimensions
    CiftiXMLOld scalars;
    scalars.resetRowsToBrainModels();
    scalars.resetColumnsToScalars(2);
    scalars.applyColumnMapToRows();
    EXPECT_TRUE(scalars.setMapNameForColumnIndex(1, "both"));
    EXPECT_EQ(scalars.getMapNameForRowIndex(1), "both");
    scalars.separateMaps();
    EXPECT_TRUE(scalars.setMapNameForColumnIndex(1, "columns"));
    EXPECT_EQ(scalars.getMapNameForRowIndex(1), "both");
}

TEST(CiftiXMLOldBuilders, CopyAndSwapMappings)
{
    const CiftiXMLOld dense = makeDense();
    // a voxel mapping brings its volume space along
    CiftiXMLOld target;
    target.resetRowsToScalars(3);
    target.copyMapping(1, dense, 1);
    EXPECT_TRUE(target.hasColumnVolumeData());
    EXPECT_TRUE(target.matchesVolumeSpace(dense));
    const int64_t voxel[3] = {4, 5, 6};
    EXPECT_EQ(target.getRowIndexForVoxel(voxel), 11);
    EXPECT_TRUE(target == dense);

    // a scalars mapping into a document without other volume data empties the volume list
    CiftiXMLOld spaceOnly;
    spaceOnly.setVolumeDimsAndSForm(DIMS, SFORM);
    spaceOnly.copyMapping(0, dense, 0);
    EXPECT_TRUE(spaceOnly.getRoot().m_matrices[0].m_volume.empty());
    EXPECT_EQ(spaceOnly.getNumberOfColumns(), 3);

    CiftiXMLOld otherSpace;
    otherSpace.resetRowsToBrainModels();
    const int64_t dims[3] = {3, 3, 3};
    otherSpace.setVolumeDimsAndSForm(dims, SFORM);
    otherSpace.addVolumeModelToRows({0, 0, 0}, StructureEnum::BRAIN_STEM);
    EXPECT_EQ(messageOf([&] { otherSpace.copyMapping(1, dense, 1); }),
              "cannot copy mapping from other cifti due to volume space mismatch");
    EXPECT_EQ(messageOf([&] { otherSpace.copyMapping(1, CiftiXMLOld(), 1); }),
              "copyMapping called with nonexistant mapping to copy");
    EXPECT_EQ(messageOf([&] { otherSpace.copyMapping(1, dense, 5); }),
              "copyMapping called with nonexistant mapping to copy");

    CiftiXMLOld swapped = dense;
    swapped.swapMappings(0, 1);
    EXPECT_EQ(swapped.getRowMappingType(), CiftiXMLOld::KIND_BRAIN_MODELS);
    EXPECT_EQ(swapped.getColumnMappingType(), CiftiXMLOld::KIND_SCALARS);
    EXPECT_EQ(swapped.getColumnIndexForNode(7, StructureEnum::CORTEX_LEFT), 7);
    EXPECT_TRUE(swapped.matchesForRows(dense) == false);
    swapped.swapMappings(1, 0);
    EXPECT_TRUE(swapped == dense);
    EXPECT_EQ(messageOf([&] { swapped.swapMappings(0, 2); }),
              "invalid direction specified to swapMappings, notify the developers");
    CiftiXMLOld oneMap;
    oneMap.resetRowsToScalars(1);
    EXPECT_EQ(messageOf([&] { oneMap.swapMappings(0, 1); }),
              "invalid direction specified to swapMappings, notify the developers");
}
