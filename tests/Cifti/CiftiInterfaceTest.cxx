#include <gtest/gtest.h>

#include <vector>

#include "CiftiBrainModelsMap.h"
#include "CiftiFile.h"
#include "CiftiFileTestSupport.h"
#include "CiftiParcelsMap.h"
#include "CiftiScalarsMap.h"
#include "CiftiSeriesMap.h"
#include "CiftiXMLOld.h"
#include "DataFileException.h"
#include "VolumeSpace.h"

using namespace pelio;
using namespace pelio::cifti_file_test;

namespace {

VolumeSpace space(const float skew = 0.0f)
{
    const int64_t dims[3] = {3, 3, 3};
    const float sform[12] = {2.0f, skew, 0.0f, -2.0f, 0.0f, 2.0f, 0.0f, -2.0f, 0.0f, 0.0f, 2.0f, -2.0f};
    return VolumeSpace(dims, sform);
}

/// Rows: vertices 0, 2, 5 of a 10-vertex left cortex, then voxels (1, 1, 1) and (2, 1, 1).
CiftiBrainModelsMap denseMap(const VolumeSpace& volume)
{
    CiftiBrainModelsMap map;
    map.setVolumeSpace(volume);
    map.addSurfaceModel(10, StructureEnum::CORTEX_LEFT, std::vector<int64_t>{0, 2, 5});
    map.addVolumeModel(StructureEnum::THALAMUS_LEFT, std::vector<int64_t>{1, 1, 1, 2, 1, 1});
    return map;
}

/// Columns: a series of 4 points from 0 in steps of 2; rows: the dense map. Values from cell(row, column).
void fillDenseSeries(CiftiFile& file, const VolumeSpace& volume = space())
{
    CiftiXML xml;
    xml.setNumberOfDimensions(2);
    xml.setMap(0, CiftiSeriesMap(4, 0.0f, 2.0f, CiftiSeriesMap::SECOND));
    xml.setMap(1, denseMap(volume));
    file.setCiftiXML(xml);
    for (int64_t r = 0; r < 5; ++r) {
        file.setRow(rowValues(r, 4).data(), r);
    }
}

} // namespace

TEST(CiftiInterface, RowsByVertexVoxelAndCoordinate)
{
    CiftiFile file;
    fillDenseSeries(file);
    std::vector<float> row(4, -9.0f);
    int64_t index = 99;
    EXPECT_TRUE(file.getRowFromNode(row.data(), 2, StructureEnum::CORTEX_LEFT, index));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(row, rowValues(1, 4));

    const std::vector<float> untouched(4, -9.0f);
    row = untouched;
    EXPECT_FALSE(file.getRowFromNode(row.data(), 3, StructureEnum::CORTEX_LEFT, index));
    EXPECT_EQ(index, -1);
    EXPECT_FALSE(file.getRowFromNode(row.data(), 2, StructureEnum::CORTEX_RIGHT));
    EXPECT_FALSE(file.getRowFromNode(row.data(), 10, StructureEnum::CORTEX_LEFT));
    EXPECT_EQ(row, untouched);

    const int64_t voxel[3] = {2, 1, 1};
    EXPECT_TRUE(file.getRowFromVoxel(row.data(), voxel));
    EXPECT_EQ(row, rowValues(4, 4));
    const int64_t outside[3] = {-1, 1, 1};
    EXPECT_FALSE(file.getRowFromVoxel(row.data(), outside));

    // Voxel (1, 1, 1) sits at (0, 0, 0); a point within half a voxel of it finds it.
    const float xyz[3] = {0.9f, -0.9f, 0.4f};
    EXPECT_TRUE(file.getRowFromVoxelCoordinate(row.data(), xyz, index));
    EXPECT_EQ(index, 3);
    EXPECT_EQ(row, rowValues(3, 4));

    // Dimension 0 is a series: vertex lookups along it find nothing.
    std::vector<float> column(5);
    EXPECT_FALSE(file.getColumnFromNode(column.data(), 2, StructureEnum::CORTEX_LEFT));
    EXPECT_FALSE(file.getColumnFromVoxel(column.data(), voxel));
}

TEST(CiftiInterface, ColumnsByTimeAndFrame)
{
    CiftiFile file;
    fillDenseSeries(file);
    std::vector<float> column(5);
    const struct
    {
        float time;
        int64_t column; // -1: nothing read
    } cases[] = {{2.9f, 1}, {3.0f, 2}, {-1.1f, -1}, {-0.9f, 0}, {6.9f, 3}, {7.0f, -1}, {5.5f, 3}};
    for (const auto& c : cases) {
        std::fill(column.begin(), column.end(), -9.0f);
        EXPECT_EQ(file.getColumnFromTimepoint(column.data(), c.time), c.column >= 0) << c.time;
        if (c.column >= 0) {
            EXPECT_EQ(column[2], cell(2, c.column)) << c.time;
        } else {
            EXPECT_EQ(column[2], -9.0f) << c.time;
        }
    }
    std::vector<float> row(4);
    EXPECT_FALSE(file.getRowFromTimepoint(row.data(), 0.0f));
    EXPECT_FALSE(file.getColumnFromFrame(column.data(), -1));
    EXPECT_FALSE(file.getColumnFromFrame(column.data(), 4));
    EXPECT_TRUE(file.getColumnFromFrame(column.data(), 3));
    EXPECT_EQ(column[4], cell(4, 3));
}

TEST(CiftiInterface, TimepointPastTheLastRowWithMoreColumnsThanRows)
{
    CiftiFile file;
    CiftiXML xml;
    xml.setNumberOfDimensions(2);
    xml.setMap(0, CiftiSeriesMap(6));
    xml.setMap(1, CiftiSeriesMap(2, 0.0f, 1.0f));
    file.setCiftiXML(xml);
    std::vector<float> row(6);
    EXPECT_TRUE(file.getRowFromTimepoint(row.data(), 1.2f));
    EXPECT_FALSE(file.getRowFromTimepoint(row.data(), 2.0f));
    EXPECT_FALSE(file.getRowFromTimepoint(row.data(), 4.0f));
}

TEST(CiftiInterface, QuestionsAboutTheMappings)
{
    CiftiFile file;
    fillDenseSeries(file);
    float step = 0.0f;
    EXPECT_TRUE(file.getRowTimestep(step));
    EXPECT_EQ(step, 2.0f);
    EXPECT_FALSE(file.getColumnTimestep(step));
    EXPECT_EQ(file.getMapNameForColumnIndex(0), AString());
    EXPECT_EQ(file.getColumnSurfaceNumberOfNodes(StructureEnum::CORTEX_LEFT), 10);
    EXPECT_EQ(file.getRowSurfaceNumberOfNodes(StructureEnum::CORTEX_LEFT), -1);
    EXPECT_TRUE(file.hasColumnVolumeData());
    EXPECT_FALSE(file.hasRowVolumeData());
    EXPECT_TRUE(file.hasColumnSurfaceData(StructureEnum::CORTEX_LEFT));
    EXPECT_FALSE(file.hasColumnSurfaceData(StructureEnum::CORTEX_RIGHT));

    std::vector<CiftiBrainModelsMap::SurfaceMap> surface;
    EXPECT_FALSE(file.getSurfaceMapForRows(surface, StructureEnum::CORTEX_LEFT));
    EXPECT_TRUE(file.getSurfaceMapForColumns(surface, StructureEnum::CORTEX_LEFT));
    ASSERT_EQ(surface.size(), 3u);
    EXPECT_EQ(surface[2].m_vertex, 5);
    EXPECT_EQ(surface[2].m_index, 2);
    std::vector<CiftiBrainModelsMap::VolumeMap> volume;
    EXPECT_FALSE(file.getVolumeMapForRows(volume));
    EXPECT_TRUE(file.getVolumeMapForColumns(volume));
    EXPECT_EQ(volume.size(), 2u);

    VolumeSpace::OrientTypes orient[3];
    int64_t dims[3] = {0, 0, 0};
    float origin[3], spacing[3];
    EXPECT_TRUE(file.getVolumeAttributesForPlumb(orient, dims, origin, spacing));
    EXPECT_EQ(dims[0], 3);
    EXPECT_EQ(spacing[0], 2.0f);
    EXPECT_EQ(origin[2], -2.0f);

    CiftiFile oblique;
    fillDenseSeries(oblique, space(0.5f));
    EXPECT_FALSE(oblique.getVolumeAttributesForPlumb(orient, dims, origin, spacing));
    EXPECT_TRUE(file.checkRowIndex(4));
    EXPECT_FALSE(file.checkRowIndex(5));
    EXPECT_FALSE(file.checkColumnIndex(-1));
}

TEST(CiftiInterface, ParcelRowByCoordinateAndScalarNames)
{
    CiftiParcelsMap parcels;
    parcels.setVolumeSpace(space());
    parcels.addSurface(10, StructureEnum::CORTEX_LEFT);
    CiftiParcelsMap::Parcel surfaceParcel;
    surfaceParcel.m_name = "surface";
    surfaceParcel.m_surfaceNodes[StructureEnum::CORTEX_LEFT] = {1, 2};
    parcels.addParcel(surfaceParcel);
    CiftiParcelsMap::Parcel volumeParcel;
    volumeParcel.m_name = "volume";
    volumeParcel.m_voxelIndices.insert(VoxelIJK(1, 1, 1));
    parcels.addParcel(volumeParcel);

    CiftiScalarsMap scalars;
    scalars.setLength(3);
    scalars.setMapName(1, "second");

    CiftiXML xml;
    xml.setNumberOfDimensions(2);
    xml.setMap(0, scalars);
    xml.setMap(1, parcels);
    CiftiFile file;
    file.setCiftiXML(xml);
    file.setRow(rowValues(0, 3).data(), 0);
    file.setRow(rowValues(1, 3).data(), 1);

    std::vector<float> row(3);
    int64_t index = -5;
    const float xyz[3] = {0.0f, 0.0f, 0.0f};
    EXPECT_TRUE(file.getRowFromVoxelCoordinate(row.data(), xyz, index));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(row, rowValues(1, 3));
    EXPECT_TRUE(file.getRowFromNode(row.data(), 2, StructureEnum::CORTEX_LEFT));
    EXPECT_EQ(row, rowValues(0, 3));
    EXPECT_EQ(file.getMapNameForRowIndex(1), AString("second"));
    EXPECT_EQ(file.getMapNameForRowIndex(3), AString());
    EXPECT_EQ(file.getMapNameForRowIndex(-1), AString());
    EXPECT_TRUE(file.hasColumnVolumeData());
    EXPECT_EQ(file.getColumnSurfaceNumberOfNodes(StructureEnum::CORTEX_LEFT), 10);
}

TEST(CiftiInterface, OlderModelKeepsSeriesLengthsBothWays)
{
    CiftiFile file;
    CiftiXML xml;
    xml.setNumberOfDimensions(2);
    xml.setMap(0, CiftiSeriesMap(200, 0.0f, 1.0f));
    xml.setMap(1, denseMap(space()));
    file.setCiftiXML(xml);
    const CiftiXMLOld old = file.getCiftiXMLOld();
    int timepoints = 0;
    EXPECT_TRUE(old.getRowNumberOfTimepoints(timepoints));
    EXPECT_EQ(timepoints, 200);

    CiftiFile other;
    other.setCiftiXML(old);
    EXPECT_EQ(other.getDimensions(), (std::vector<int64_t>{200, 5}));
    EXPECT_EQ(other.getCiftiXML().getMappingType(0), CiftiMappingType::SERIES);

    CiftiFile threeDim;
    threeDim.setCiftiXML(seriesXML({2, 2, 2}));
    EXPECT_THROW(threeDim.getCiftiXMLOld(), DataFileException);
}

TEST(CiftiInterface, FailedRemoteOpenLeavesTheFileClosed)
{
    CiftiFile file;
    fillDenseSeries(file);
    try {
        file.openURL("http://127.0.0.1:1/no-query");
        FAIL() << "no exception";
    } catch (const DataFileException& e) {
        EXPECT_EQ(e.whatString(), "Error: searchID not found in URL string");
    }
    EXPECT_TRUE(file.getDimensions().empty());
    EXPECT_TRUE(file.getFileName().isEmpty());
}
