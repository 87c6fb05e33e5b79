#pragma once

#include <cstdint>
#include <vector>

#include "AString.h"
#include "CiftiBrainModelsMap.h"
#include "CiftiXML.h"
#include "CiftiXMLOld.h"
#include "StructureEnum.h"
#include "VolumeSpace.h"

namespace pelio {

/// Row and column access by vertex, voxel, coordinate and time point over a two-dimensional CIFTI matrix.
class CiftiInterface
{
public:
    CiftiInterface();

    virtual void getRow(float* rowOut, const int64_t& rowIndex) const = 0;
    virtual void getColumn(float* columnOut, const int64_t& columnIndex) const = 0;
    virtual int64_t getNumberOfColumns() const = 0;
    virtual int64_t getNumberOfRows() const = 0;
    virtual ~CiftiInterface();

    const CiftiXML& getCiftiXML() const { return m_xml; }
    /// The description in the older row-and-column model; two-dimensional files only.
    CiftiXMLOld getCiftiXMLOld() const;

    bool getColumnFromNode(float* columnOut, const int64_t& node, const StructureEnum::Enum& structure) const;
    bool getRowFromNode(float* rowOut, const int64_t& node, const StructureEnum::Enum& structure) const;
    bool getRowFromNode(float* rowOut, const int64_t& node, const StructureEnum::Enum& structure,
                        int64_t& rowIndexOut) const;
    bool getColumnFromVoxel(float* columnOut, const int64_t* ijk) const;
    bool getRowFromVoxel(float* rowOut, const int64_t* ijk) const;
    bool getColumnFromVoxelCoordinate(float* columnOut, const float* xyz) const;
    bool getRowFromVoxelCoordinate(float* rowOut, const float* xyz) const;
    bool getRowFromVoxelCoordinate(float* rowOut, const float* xyz, int64_t& rowIndexOut) const;
    bool getColumnFromTimepoint(float* columnOut, const float& seconds) const;
    bool getRowFromTimepoint(float* rowOut, const float& seconds) const;
    bool getColumnFromFrame(float* columnOut, const int& frame) const;

    bool getSurfaceMapForRows(std::vector<CiftiBrainModelsMap::SurfaceMap>& mappingOut,
                              const StructureEnum::Enum& structure) const;
    bool getSurfaceMapForColumns(std::vector<CiftiBrainModelsMap::SurfaceMap>& mappingOut,
                                 const StructureEnum::Enum& structure) const;
    bool getVolumeMapForRows(std::vector<CiftiBrainModelsMap::VolumeMap>& mappingOut) const;
    bool getVolumeMapForColumns(std::vector<CiftiBrainModelsMap::VolumeMap>& mappingOut) const;
    int64_t getRowSurfaceNumberOfNodes(const StructureEnum::Enum& structure) const;
    int64_t getColumnSurfaceNumberOfNodes(const StructureEnum::Enum& structure) const;
    bool getRowTimestep(float& seconds) const;
    bool getColumnTimestep(float& seconds) const;
    bool hasRowVolumeData() const;
    bool hasColumnVolumeData() const;
    bool hasRowSurfaceData(const StructureEnum::Enum& structure) const;
    bool hasColumnSurfaceData(const StructureEnum::Enum& structure) const;
    AString getMapNameForRowIndex(const int& index) const;
    AString getMapNameForColumnIndex(const int& index) const;
    bool getVolumeAttributesForPlumb(VolumeSpace::OrientTypes orientOut[3], int64_t dimensionsOut[3],
                                     float originOut[3], float spacingOut[3]) const;

    bool checkRowIndex(const int64_t& index) const;
    bool checkColumnIndex(const int64_t& index) const;

    /// Range over every value, cached until invalidateDataRange; not guarded against concurrent first use.
    bool getDataRangeFromAllMaps(float& minOut, float& maxOut) const;
    void invalidateDataRange();

protected:
    CiftiXML m_xml;

private:
    // Index of the row (direction 1) or column (direction 0) for the lookups; -1 when the kind does not fit.
    int64_t indexForNode(const int& direction, const int64_t& node, const StructureEnum::Enum& structure) const;
    int64_t indexForVoxel(const int& direction, const int64_t* ijk) const;
    int64_t indexForCoordinate(const int& direction, const float* xyz) const;
    int64_t indexForTime(const int& direction, const float& seconds) const;
    bool isVoxelKind(const int& direction) const;
    bool hasDirection(const int& direction) const;

    mutable bool m_dataRangeValid = false;
    mutable float m_dataRangeMinimum = 0.0f;
    mutable float m_dataRangeMaximum = 0.0f;
};

} // namespace pelio
