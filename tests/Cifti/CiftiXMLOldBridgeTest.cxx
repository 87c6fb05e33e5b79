#include <functional>

#include <gtest/gtest.h>

#include "CiftiBrainModelsMap.h"
#include "CiftiScalarsMap.h"
#include "CiftiSeriesMap.h"
#include "CiftiXMLOldBridge.h"
#include "DataFileException.h"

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

CiftiBrainModelsMap denseMap()
{
    CiftiBrainModelsMap dense;
    const float roi[6] = {1, 0, 1, 1, 0, 1};
    dense.addSurfaceModel(6, StructureEnum::CORTEX_LEFT, roi);
    const int64_t dims[3] = {4, 5, 6};
    const std::vector<std::vector<float>> sform = {{2, 0, 0, -10}, {0, 2, 0, -20}, {0, 0, 2, -30}};
    dense.setVolumeSpace(VolumeSpace(dims, sform));
    dense.addVolumeModel(StructureEnum::THALAMUS_LEFT, {1, 2, 3, 3, 4, 5});
    return dense;
}

} // namespace

TEST(CiftiXMLOldBridge, CurrentToOlderRestoresTheSeriesLength)
{
    CiftiXML xml;
    xml.setNumberOfDimensions(2);
    xml.setMap(0, CiftiSeriesMap(200, 1.0f, 0.72f, CiftiSeriesMap::SECOND));
    xml.setMap(1, denseMap());
    const CiftiXMLOld old = CiftiXMLOldBridge::toOld(xml);
    int count = 0;
    ASSERT_TRUE(old.getRowNumberOfTimepoints(count));
    EXPECT_EQ(count, 200);
    EXPECT_EQ(old.getNumberOfColumns(), 200);
    EXPECT_EQ(old.getNumberOfRows(), 6);
    float step = 0.0f;
    ASSERT_TRUE(old.getRowTimestep(step));
    EXPECT_FLOAT_EQ(step, 0.72f);
    // the lookups are built: vertex 3 is the third used vertex, voxel (3, 4, 5) the last index
    EXPECT_EQ(old.getRowIndexForNode(3, StructureEnum::CORTEX_LEFT), 2);
    EXPECT_EQ(old.getRowIndexForNode(1, StructureEnum::CORTEX_LEFT), -1);
    const int64_t voxel[3] = {3, 4, 5};
    EXPECT_EQ(old.getRowIndexForVoxel(voxel), 5);
}

TEST(CiftiXMLOldBridge, OlderToCurrentRestoresTheSeriesLength)
{
    CiftiXMLOld old;
    old.resetRowsToScalars(2);
    old.setMapNameForRowIndex(1, "second");
    old.resetColumnsToTimepoints(2.0f, 50, 0.5f);
    const CiftiXML xml = CiftiXMLOldBridge::toCurrent(old);
    ASSERT_EQ(xml.getNumberOfDimensions(), 2);
    ASSERT_EQ(xml.getMappingType(1), CiftiMappingType::SERIES);
    EXPECT_EQ(xml.getDimensionLength(1), 50);
    EXPECT_FLOAT_EQ(xml.getSeriesMap(1).getStep(), 2.0f);
    EXPECT_FLOAT_EQ(xml.getSeriesMap(1).getStart(), 0.5f);
    ASSERT_EQ(xml.getMappingType(0), CiftiMappingType::SCALARS);
    const auto* names = dynamic_cast<const CiftiScalarsMap*>(xml.getMap(0));
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(names->getMapName(1), "second");
}

TEST(CiftiXMLOldBridge, RoundTripKeepsTheDenseMapping)
{
    CiftiXMLOld old;
    old.resetColumnsToBrainModels();
    const int64_t dims[3] = {4, 5, 6};
    old.setVolumeDimsAndSForm(dims, {{2, 0, 0, -10}, {0, 2, 0, -20}, {0, 0, 2, -30}});
    ASSERT_TRUE(old.addSurfaceModelToColumns(8, StructureEnum::CORTEX_RIGHT, std::vector<int64_t>{7, 0, 3}));
    ASSERT_TRUE(old.addVolumeModelToColumns({0, 0, 0, 3, 4, 5}, StructureEnum::CEREBELLUM_LEFT));
    old.resetRowsToScalars(1);
    const CiftiXML xml = CiftiXMLOldBridge::toCurrent(old);
    ASSERT_EQ(xml.getMappingType(1), CiftiMappingType::BRAIN_MODELS);
    const auto* densePointer = dynamic_cast<const CiftiBrainModelsMap*>(xml.getMap(1));
    ASSERT_NE(densePointer, nullptr);
    const CiftiBrainModelsMap& dense = *densePointer;
    EXPECT_EQ(dense.getIndexForNode(7, StructureEnum::CORTEX_RIGHT), 0);
    EXPECT_EQ(dense.getIndexForNode(3, StructureEnum::CORTEX_RIGHT), 2);
    EXPECT_EQ(dense.getIndexForVoxel(3, 4, 5), 4);
    const CiftiXMLOld back = CiftiXMLOldBridge::toOld(xml);
    EXPECT_TRUE(back == old);
}

TEST(CiftiXMLOldBridge, Errors)
{
    CiftiXML three;
    three.setNumberOfDimensions(3);
    for (int d = 0; d < 3; ++d)
        three.setMap(d, CiftiSeriesMap(2));
    EXPECT_EQ(messageOf([&] { CiftiXMLOldBridge::toOld(three); }),
              "can't convert to old XML because number of dimensions isn't 2");
}
