#include <gtest/gtest.h>

#include <string>

#include "CiftiRootElement.h"
#include "DataFileException.h"
#include "GiftiLabelTable.h"
#include "PaletteColorMapping.h"

using namespace pelio;

namespace {

CiftiBrainModelElement surfaceModel(int64_t offset, int64_t count, StructureEnum::Enum structure, int64_t numNodes,
                                    std::vector<int64_t> nodes = {})
{
    CiftiBrainModelElement m;
    m.m_indexOffset = offset;
    m.m_indexCount = count;
    m.m_modelType = 1;
    m.m_brainStructure = structure;
    m.m_surfaceNumberOfNodes = numNodes;
    m.m_nodeIndices = std::move(nodes);
    return m;
}

CiftiBrainModelElement voxelModel(int64_t offset, StructureEnum::Enum structure, std::vector<int32_t> ijk)
{
    CiftiBrainModelElement m;
    m.m_indexOffset = offset;
    m.m_indexCount = int64_t(ijk.size() / 3);
    m.m_modelType = 2;
    m.m_brainStructure = structure;
    m.m_voxelIndicesIJK = std::move(ijk);
    return m;
}

CiftiParcelElement parcel(const char* name, std::vector<CiftiParcelNodesElement> nodes, std::vector<int32_t> ijk = {})
{
    CiftiParcelElement p;
    p.m_parcelName = name;
    p.m_nodeElements = std::move(nodes);
    p.m_voxelIndicesIJK = std::move(ijk);
    return p;
}

CiftiParcelNodesElement nodes(StructureEnum::Enum structure, std::vector<int64_t> list)
{
    CiftiParcelNodesElement n;
    n.m_structure = structure;
    n.m_nodes = std::move(list);
    return n;
}

CiftiParcelSurfaceElement surface(StructureEnum::Enum structure, int64_t numNodes)
{
    CiftiParcelSurfaceElement s;
    s.m_structure = structure;
    s.m_numNodes = numNodes;
    return s;
}

CiftiMatrixIndicesMapElement timeMap(double step, int32_t units, int32_t numSteps = 10)
{
    CiftiMatrixIndicesMapElement m;
    m.m_indicesMapToDataType = 4;
    m.m_timeStep = step;
    m.m_timeStepUnits = units;
    m.m_numTimeSteps = numSteps;
    return m;
}

std::string setupError(CiftiMatrixIndicesMapElement& map)
{
    try {
        map.setupLookup();
    } catch (const DataFileException& e) {
        return e.whatString().toStdString();
    }
    return "";
}

const StructureEnum::Enum LEFT = StructureEnum::CORTEX_LEFT;
const StructureEnum::Enum RIGHT = StructureEnum::CORTEX_RIGHT;

} // namespace

TEST(CiftiOldTree, DefaultsMatchTheDocumentedValues)
{
    CiftiRootElement root;
    EXPECT_EQ(root.m_version, CiftiVersion());
    EXPECT_EQ(root.m_numberOfMatrices, 0u);
    CiftiMatrixIndicesMapElement map;
    EXPECT_EQ(map.m_indicesMapToDataType, 0);
    EXPECT_EQ(map.m_timeStep, -1.0);
    EXPECT_EQ(map.m_timeStart, -1.0);
    EXPECT_FALSE(map.m_hasTimeStart);
    EXPECT_EQ(map.m_timeStepUnits, -1);
    EXPECT_EQ(map.m_numTimeSteps, -1);
    CiftiVolumeElement vol;
    EXPECT_EQ(vol.m_volumeDimensions[0] + vol.m_volumeDimensions[1] + vol.m_volumeDimensions[2], 0u);
    TransformationMatrixVoxelIndicesIJKtoXYZElement xform;
    for (float f : xform.m_transform) {
        EXPECT_EQ(f, 0.0f);
    }
    CiftiNamedMapElement named;
    EXPECT_FALSE(named.m_labelTable);
    EXPECT_FALSE(named.m_palette);
}

TEST(CiftiOldTree, BrainModelEquality)
{
    const CiftiBrainModelElement implicit = surfaceModel(0, 5, LEFT, 5);
    EXPECT_TRUE(implicit == surfaceModel(0, 5, LEFT, 5, {0, 1, 2, 3, 4}));
    EXPECT_TRUE(surfaceModel(0, 5, LEFT, 5, {0, 1, 2, 3, 4}) == implicit);
    EXPECT_FALSE(implicit == surfaceModel(0, 5, LEFT, 5, {0, 1, 2, 4, 3}));
    EXPECT_FALSE(implicit == surfaceModel(0, 5, LEFT, 6));
    EXPECT_FALSE(implicit == surfaceModel(1, 5, LEFT, 5));
    EXPECT_FALSE(implicit == surfaceModel(0, 5, RIGHT, 5));
    EXPECT_TRUE(surfaceModel(0, 2, LEFT, 9, {3, 7}) == surfaceModel(0, 2, LEFT, 9, {3, 7}));
    EXPECT_FALSE(surfaceModel(0, 2, LEFT, 9, {3, 7}) == surfaceModel(0, 2, LEFT, 9, {7, 3}));

    EXPECT_TRUE(voxelModel(0, LEFT, {1, 2, 3}) == voxelModel(0, LEFT, {1, 2, 3}));
    EXPECT_FALSE(voxelModel(0, LEFT, {1, 2, 3}) == voxelModel(0, LEFT, {1, 2, 4}));
    // A longer list on this side must not be walked past the end of the other.
    CiftiBrainModelElement shortList = voxelModel(0, LEFT, {1, 2, 3});
    CiftiBrainModelElement longList = voxelModel(0, LEFT, {1, 2, 3, 4, 5, 6});
    longList.m_indexCount = shortList.m_indexCount;
    EXPECT_FALSE(longList == shortList);

    CiftiBrainModelElement invalid;
    try {
        (void)(invalid == invalid);
        FAIL() << "no exception";
    } catch (const DataFileException& e) {
        EXPECT_EQ(e.whatString(), "found 'invalid' brain model type, tell the developers");
    }
    EXPECT_TRUE(surfaceModel(10, 1, LEFT, 1) < surfaceModel(11, 0, LEFT, 1));
    EXPECT_FALSE(surfaceModel(-1, 1, LEFT, 1) < surfaceModel(-2, 0, LEFT, 1));
}

TEST(CiftiOldTree, MapEqualityByKind)
{
    CiftiMatrixIndicesMapElement a, b;
    a.m_indicesMapToDataType = b.m_indicesMapToDataType = 1;
    a.m_brainModels = {surfaceModel(0, 5, LEFT, 5), voxelModel(5, RIGHT, {1, 2, 3})};
    b.m_brainModels = {voxelModel(5, RIGHT, {1, 2, 3}), surfaceModel(0, 5, LEFT, 5)};
    b.m_appliesToMatrixDimension = {1};
    EXPECT_TRUE(a == b);
    b.m_brainModels.push_back(surfaceModel(6, 1, RIGHT, 1));
    EXPECT_FALSE(a == b);
    // Each model of the other map can be used only once.
    b.m_brainModels = {surfaceModel(0, 5, LEFT, 5), surfaceModel(0, 5, LEFT, 5)};
    EXPECT_FALSE(a == b);

    CiftiNamedMapElement first, second;
    first.m_mapName = "first";
    second.m_mapName = "second";
    CiftiMatrixIndicesMapElement s1, s2;
    s1.m_indicesMapToDataType = s2.m_indicesMapToDataType = 5;
    s1.m_namedMaps = {first, second};
    s2.m_namedMaps = {second, first};
    EXPECT_FALSE(s1 == s2);
    s2.m_namedMaps = {first, second};
    EXPECT_TRUE(s1 == s2);

    CiftiMatrixIndicesMapElement unset1, unset2, fibers;
    unset2.m_numTimeSteps = 99;
    EXPECT_TRUE(unset1 == unset2);
    fibers.m_indicesMapToDataType = 2;
    EXPECT_FALSE(unset1 == fibers);
}

TEST(CiftiOldTree, TimePointMapsCompareStepsInSeconds)
{
    struct Case
    {
        double stepA;
        int32_t unitsA;
        double stepB;
        int32_t unitsB;
        bool equal;
    };
    const Case cases[] = {
        {1.0, 8, 1000.0, 16, true},       {1.0, 8, 1000000.0, 24, true}, {1.0, 8, 1.002, 8, false},
        {1.0, 8, 1.0005, 8, true},        {0.0, 8, 0.0, 8, true},        {0.0, 8, 0.0001, 8, false},
        {-1.0, 8, 1.0, 8, false},         {1.0, 8, 1.0, -1, false},      {1.0, 7, 1.0, 7, false},
        {std::nan(""), 8, 1.0, 8, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(timeMap(c.stepA, c.unitsA) == timeMap(c.stepB, c.unitsB), c.equal)
            << c.stepA << " " << c.unitsA << " vs " << c.stepB << " " << c.unitsB;
    }
    EXPECT_FALSE(timeMap(1.0, 8, 10) == timeMap(1.0, 8, 11));
    CiftiMatrixIndicesMapElement withStart = timeMap(1.0, 8);
    withStart.m_hasTimeStart = true;
    withStart.m_timeStart = 5.0;
    EXPECT_TRUE(withStart == timeMap(1.0, 8));
}

TEST(CiftiOldTree, ParcelEqualityComparesVertexAndVoxelSets)
{
    const CiftiParcelElement base = parcel("p", {nodes(LEFT, {1, 2, 3}), nodes(RIGHT, {4})}, {1, 2, 3, 4, 5, 6});
    EXPECT_TRUE(base == parcel("p", {nodes(RIGHT, {4}), nodes(LEFT, {3, 1, 2})}, {4, 5, 6, 1, 2, 3}));
    // Same lengths but other vertices: a different parcel.
    EXPECT_FALSE(base == parcel("p", {nodes(LEFT, {1, 2, 9}), nodes(RIGHT, {4})}, {1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(base == parcel("q", {nodes(LEFT, {1, 2, 3}), nodes(RIGHT, {4})}, {1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(base == parcel("p", {nodes(LEFT, {1, 2, 3}), nodes(RIGHT, {4})}, {1, 2, 3, 4, 5, 7}));
    EXPECT_FALSE(base == parcel("p", {nodes(LEFT, {1, 2, 3}), nodes(LEFT, {4})}, {1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(base == parcel("p", {nodes(LEFT, {1, 2, 3})}, {1, 2, 3, 4, 5, 6}));
    // Equal lengths, but repeats make the sets differ.
    EXPECT_FALSE(parcel("p", {}, {1, 2, 3, 1, 2, 3}) == parcel("p", {}, {1, 2, 3, 4, 5, 6}));

    EXPECT_TRUE(nodes(LEFT, {5, 6}) == nodes(LEFT, {6, 5}));
    EXPECT_FALSE(nodes(LEFT, {5, 6}) == nodes(LEFT, {5, 7}));
    EXPECT_FALSE(nodes(LEFT, {5, 6}) == nodes(RIGHT, {5, 6}));
}

TEST(CiftiOldTree, ParcelSurfaceEqualityNeverReadsPastTheOtherLookup)
{
    CiftiParcelSurfaceElement a = surface(LEFT, 3), b = surface(LEFT, 3);
    EXPECT_TRUE(a == b);
    a.m_lookup = {0, -1, 1};
    EXPECT_TRUE(b == a); // an empty lookup on this side compares nothing
    EXPECT_FALSE(a == b);
    b.m_lookup = {0, -1, 1};
    EXPECT_TRUE(a == b);
    b.m_lookup = {0, 0, 1};
    EXPECT_FALSE(a == b);
    EXPECT_FALSE(surface(LEFT, 3) == surface(LEFT, 4));
    EXPECT_FALSE(surface(LEFT, 3) == surface(RIGHT, 3));
}

TEST(CiftiOldTree, BrainModelsSetupSortsChecksAndBuildsLookups)
{
    CiftiMatrixIndicesMapElement map;
    map.m_indicesMapToDataType = 1;
    map.m_brainModels = {voxelModel(10, LEFT, {1, 2, 3, 4, 5, 6}), surfaceModel(0, 3, LEFT, 5, {4, 0, 2}),
                         surfaceModel(3, 4, RIGHT, 4), surfaceModel(7, 0, StructureEnum::CEREBELLUM, 2)};
    map.setupLookup();
    ASSERT_EQ(map.m_brainModels.size(), 4u);
    EXPECT_EQ(map.m_brainModels[0].m_indexOffset, 0);
    EXPECT_EQ(map.m_brainModels[1].m_indexOffset, 3);
    EXPECT_EQ(map.m_brainModels[2].m_indexOffset, 7);
    EXPECT_EQ(map.m_brainModels[3].m_indexOffset, 10);
    EXPECT_EQ(map.m_brainModels[0].m_nodeToIndexLookup, (std::vector<int64_t>{1, -1, 2, -1, 0}));
    EXPECT_EQ(map.m_brainModels[1].m_nodeToIndexLookup, (std::vector<int64_t>{3, 4, 5, 6}));
    EXPECT_EQ(map.m_brainModels[2].m_nodeToIndexLookup, (std::vector<int64_t>{-1, -1}));
    ASSERT_NE(map.m_voxelLookup.find(4, 5, 6), nullptr);
    EXPECT_EQ(*map.m_voxelLookup.find(4, 5, 6), 11);
    EXPECT_EQ(*map.m_voxelLookup.find(1, 2, 3), 10);
    EXPECT_EQ(map.m_voxelLookup.find(1, 2, 4), nullptr);

    // A copy keeps the caches.
    const CiftiMatrixIndicesMapElement copy = map;
    EXPECT_EQ(copy.m_brainModels[0].m_nodeToIndexLookup, map.m_brainModels[0].m_nodeToIndexLookup);
    ASSERT_NE(copy.m_voxelLookup.find(4, 5, 6), nullptr);

    // Equal offsets keep their relative order.
    CiftiMatrixIndicesMapElement stable;
    stable.m_indicesMapToDataType = 1;
    stable.m_brainModels = {surfaceModel(5, 0, LEFT, 1), surfaceModel(5, 0, RIGHT, 1),
                            surfaceModel(0, 5, StructureEnum::CEREBELLUM, 5)};
    stable.setupLookup();
    EXPECT_EQ(stable.m_brainModels[1].m_brainStructure, LEFT);
    EXPECT_EQ(stable.m_brainModels[2].m_brainStructure, RIGHT);
}

TEST(CiftiOldTree, BrainModelsSetupErrors)
{
    const std::string leftName = StructureEnum::toName(LEFT).toStdString();
    struct Case
    {
        const char* what;
        std::vector<CiftiBrainModelElement> models;
        std::string message;
    };
    const Case cases[] = {
        {"ordered after sort", {surfaceModel(10, 5, LEFT, 5), surfaceModel(0, 10, RIGHT, 10)}, ""},
        {"overlap",
         {surfaceModel(0, 10, LEFT, 10), surfaceModel(9, 1, RIGHT, 1)},
         "overlapping index ranges found in a brain models dimension"},
        {"two surfaces",
         {surfaceModel(0, 1, LEFT, 1), surfaceModel(1, 1, LEFT, 1)},
         "structure " + leftName + " used multiple times in surface models"},
        {"two volumes",
         {voxelModel(0, LEFT, {1, 1, 1}), voxelModel(1, LEFT, {2, 2, 2})},
         "structure " + leftName + " used multiple times in volume models"},
        {"surface and volume", {surfaceModel(0, 1, LEFT, 1), voxelModel(1, LEFT, {2, 2, 2})}, ""},
        {"invalid type", {CiftiBrainModelElement()}, "found 'invalid' brain model type, tell the developers"},
        {"count against list", {surfaceModel(0, 2, LEFT, 5, {1})}, "indexCount and size of nodeIndices don't match"},
        {"implicit list",
         {surfaceModel(0, 4, LEFT, 5)},
         "empty index list found with nonzero indexCount, but indexCount and surfaceNumberOfNodes don't match"},
        {"vertex too large", {surfaceModel(0, 2, LEFT, 5, {1, 5})}, "node number 5 is invalid for surface " + leftName},
        {"negative vertex", {surfaceModel(0, 1, LEFT, 5, {-1})}, "node number -1 is invalid for surface " + leftName},
        {"negative offset",
         {surfaceModel(-3, 3, LEFT, 3)},
         "invalid index range in brain model of structure " + leftName + ": offset -3, count 3"},
        {"negative count",
         {surfaceModel(0, -2, LEFT, 3)},
         "invalid index range in brain model of structure " + leftName + ": offset 0, count -2"},
        {"negative vertex count",
         {surfaceModel(0, 0, LEFT, -1)},
         "invalid surface vertex count -1 in brain model of structure " + leftName},
        {"huge vertex count",
         {surfaceModel(0, 1, LEFT, int64_t(1) << 40, {0})},
         "invalid surface vertex count 1099511627776 in brain model of structure " + leftName},
        {"overflowing range",
         {surfaceModel(std::numeric_limits<int64_t>::max() - 1, 4, LEFT, 4), surfaceModel(0, 1, RIGHT, 1)},
         "invalid index range in brain model of structure " + leftName + ": offset 9223372036854775806, count 4"},
    };
    for (const Case& c : cases) {
        CiftiMatrixIndicesMapElement map;
        map.m_indicesMapToDataType = 1;
        map.m_brainModels = c.models;
        EXPECT_EQ(setupError(map), c.message) << c.what;
    }
}

TEST(CiftiOldTree, ParcelsSetupBuildsLookupsAndRefusesConflicts)
{
    CiftiMatrixIndicesMapElement map;
    map.m_indicesMapToDataType = 3;
    map.m_parcelSurfaces = {surface(LEFT, 5), surface(RIGHT, 3)};
    map.m_parcels = {parcel("a", {nodes(LEFT, {0, 4}), nodes(RIGHT, {2})}, {1, 2, 3, 1, 2, 3}),
                     parcel("b", {nodes(LEFT, {1})}, {4, 5, 6})};
    EXPECT_EQ(setupError(map), "");
    EXPECT_EQ(map.m_parcelSurfaces[0].m_lookup, (std::vector<int64_t>{0, 1, -1, -1, 0}));
    EXPECT_EQ(map.m_parcelSurfaces[1].m_lookup, (std::vector<int64_t>{-1, -1, 0}));
    ASSERT_NE(map.m_voxelLookup.find(4, 5, 6), nullptr);
    EXPECT_EQ(*map.m_voxelLookup.find(4, 5, 6), 1);
    EXPECT_EQ(*map.m_voxelLookup.find(1, 2, 3), 0);
    // Running it again after an addition starts the vertex lookups afresh.
    map.m_parcels.push_back(parcel("c", {nodes(RIGHT, {0})}));
    EXPECT_EQ(setupError(map), "");
    EXPECT_EQ(map.m_parcelSurfaces[1].m_lookup, (std::vector<int64_t>{2, -1, 0}));

    const std::string leftName = StructureEnum::toName(LEFT).toStdString();
    struct Case
    {
        const char* what;
        std::vector<CiftiParcelSurfaceElement> surfaces;
        std::vector<CiftiParcelElement> parcels;
        std::string message;
    };
    const Case cases[] = {
        {"vertex 7 of 7",
         {surface(LEFT, 7)},
         {parcel("a", {nodes(LEFT, {7})})},
         "node number 7 is invalid for surface " + leftName},
        {"negative vertex",
         {surface(LEFT, 7)},
         {parcel("a", {nodes(LEFT, {-2})})},
         "node number -2 is invalid for surface " + leftName},
        {"shared vertex",
         {surface(LEFT, 7)},
         {parcel("a", {nodes(LEFT, {3})}), parcel("b", {nodes(LEFT, {3})})},
         "surface node 3 in surface " + leftName + " specified more than once"},
        {"shared voxel",
         {},
         {parcel("a", {}, {1, 2, 3}), parcel("b", {}, {1, 2, 3})},
         "voxel 1, 2, 3 used by more than one parcel"},
        {"unknown surface",
         {surface(RIGHT, 7)},
         {parcel("a", {nodes(LEFT, {1})})},
         "parcel 'a' specifies a structure that doesn't match a specified surface"},
        {"no surfaces",
         {},
         {parcel("a", {nodes(LEFT, {1})})},
         "parcel 'a' specifies a structure that doesn't match a specified surface"},
        {"surface twice in a parcel",
         {surface(LEFT, 7)},
         {parcel("a", {nodes(LEFT, {1}), nodes(LEFT, {2})})},
         "parcel 'a' specified a surface structure more than once"},
        {"repeated surface",
         {surface(LEFT, 7), surface(LEFT, 3)},
         {},
         "multiple surfaces with same structure found in a parcel map"},
        {"negative surface size", {surface(LEFT, -1)}, {}, "invalid surface vertex count -1 for surface " + leftName},
        {"huge surface size",
         {surface(LEFT, int64_t(1) << 50)},
         {},
         "invalid surface vertex count 1125899906842624 for surface " + leftName},
    };
    for (const Case& c : cases) {
        CiftiMatrixIndicesMapElement bad;
        bad.m_indicesMapToDataType = 3;
        bad.m_parcelSurfaces = c.surfaces;
        bad.m_parcels = c.parcels;
        EXPECT_EQ(setupError(bad), c.message) << c.what;
    }
}

TEST(CiftiOldTree, CopiesOwnTheirLabelTablesAndPalettes)
{
    CiftiNamedMapElement source;
    source.m_mapName = "labels";
    source.m_labelTable.grabNew(new GiftiLabelTable());
    source.m_labelTable->addLabel("cortex", 1.0f, 0.0f, 0.0f, 1.0f);
    source.m_palette.grabNew(new PaletteColorMapping());
    source.m_mapMetaData["k"] = "v";

    CiftiNamedMapElement copy(source);
    ASSERT_TRUE(copy.m_labelTable);
    EXPECT_NE(copy.m_labelTable.getPointer(), source.m_labelTable.getPointer());
    EXPECT_NE(copy.m_palette.getPointer(), source.m_palette.getPointer());
    EXPECT_TRUE(copy == source);
    copy.m_labelTable->addLabel("extra", 0.0f, 1.0f, 0.0f, 1.0f);
    EXPECT_EQ(source.m_labelTable->getNumberOfLabels(), 2);
    EXPECT_FALSE(copy == source);

    CiftiNamedMapElement assigned;
    assigned.m_labelTable.grabNew(new GiftiLabelTable());
    CiftiNamedMapElement empty;
    empty.m_mapName = "labels";
    assigned = empty;
    EXPECT_FALSE(assigned.m_labelTable);
    EXPECT_FALSE(assigned.m_palette);
    EXPECT_FALSE(assigned == source); // one table absent
    assigned = source;
    EXPECT_TRUE(assigned == source);
    EXPECT_NE(assigned.m_labelTable.getPointer(), source.m_labelTable.getPointer());
    assigned = assigned;
    EXPECT_TRUE(assigned.m_labelTable);

    CiftiMatrixElement matrix;
    matrix.m_palette.grabNew(new PaletteColorMapping());
    matrix.m_userMetaData["a"] = "b";
    matrix.m_matrixIndicesMap.resize(2);
    CiftiMatrixElement matrixCopy(matrix);
    EXPECT_NE(matrixCopy.m_palette.getPointer(), matrix.m_palette.getPointer());
    EXPECT_EQ(matrixCopy.m_matrixIndicesMap.size(), 2u);
    EXPECT_EQ(matrixCopy.m_userMetaData, matrix.m_userMetaData);
    matrixCopy = CiftiMatrixElement();
    EXPECT_FALSE(matrixCopy.m_palette);
    EXPECT_TRUE(matrixCopy.m_userMetaData.empty());

    CiftiRootElement root;
    root.m_matrices.push_back(matrix);
    CiftiRootElement rootCopy = root;
    EXPECT_NE(rootCopy.m_matrices[0].m_palette.getPointer(), matrix.m_palette.getPointer());
}
