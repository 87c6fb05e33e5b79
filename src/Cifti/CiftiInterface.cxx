#include "CiftiInterface.h"

#include <cmath>
#include <limits>

#include "CiftiLabelsMap.h"
#include "CiftiParcelsMap.h"
#include "CiftiScalarsMap.h"
#include "CiftiSeriesMap.h"
#include "CiftiXMLOldBridge.h"

using namespace pelio;

namespace {

// Lookups are answered along these dimensions: a column is found through dimension 0, a row through dimension 1.
const int COLUMN_LOOKUP_DIRECTION = 0;
const int ROW_LOOKUP_DIRECTION = 1;

} // namespace

CiftiInterface::CiftiInterface() = default;

CiftiInterface::~CiftiInterface() = default;

bool CiftiInterface::hasDirection(const int& direction) const
{
    // The document has no answer for a dimension it lacks, so every question stops here first.
    return direction >= 0 && direction < m_xml.getNumberOfDimensions() && m_xml.getMap(direction) != nullptr;
}

bool CiftiInterface::isVoxelKind(const int& direction) const
{
    if (!hasDirection(direction)) {
        return false;
    }
    const CiftiMappingType::MappingType type = m_xml.getMappingType(direction);
    return type == CiftiMappingType::BRAIN_MODELS || type == CiftiMappingType::PARCELS;
}

int64_t CiftiInterface::indexForNode(const int& direction, const int64_t& node,
                                     const StructureEnum::Enum& structure) const
{
    if (!isVoxelKind(direction)) {
        return -1;
    }
    if (m_xml.getMappingType(direction) == CiftiMappingType::BRAIN_MODELS) {
        return m_xml.getBrainModelsMap(direction).getIndexForNode(node, structure);
    }
    return m_xml.getParcelsMap(direction).getIndexForNode(node, structure);
}

int64_t CiftiInterface::indexForVoxel(const int& direction, const int64_t* ijk) const
{
    if (!isVoxelKind(direction)) {
        return -1;
    }
    if (m_xml.getMappingType(direction) == CiftiMappingType::BRAIN_MODELS) {
        return m_xml.getBrainModelsMap(direction).getIndexForVoxel(ijk);
    }
    return m_xml.getParcelsMap(direction).getIndexForVoxel(ijk);
}

int64_t CiftiInterface::indexForCoordinate(const int& direction, const float* xyz) const
{
    if (!isVoxelKind(direction)) {
        return -1;
    }
    int64_t ijk[3];
    if (m_xml.getMappingType(direction) == CiftiMappingType::BRAIN_MODELS) {
        const CiftiBrainModelsMap& map = m_xml.getBrainModelsMap(direction);
        map.getVolumeSpace().enclosingVoxel(xyz, ijk);
        return map.getIndexForVoxel(ijk);
    }
    const CiftiParcelsMap& map = m_xml.getParcelsMap(direction);
    map.getVolumeSpace().enclosingVoxel(xyz, ijk);
    return map.getIndexForVoxel(ijk);
}

int64_t CiftiInterface::indexForTime(const int& direction, const float& seconds) const
{
    if (!hasDirection(direction) || m_xml.getMappingType(direction) != CiftiMappingType::SERIES) {
        return -1;
    }
    const CiftiSeriesMap& map = m_xml.getSeriesMap(direction);
    const float index = std::floor((seconds - map.getStart()) / map.getStep() + 0.5f);
    // NaN and values beyond any row count are refused before the integer conversion, which they would overflow.
    if (!(index >= 0.0f) || index >= 9.2e18f) {
        return -1;
    }
    return static_cast<int64_t>(index);
}

bool CiftiInterface::getColumnFromNode(float* columnOut, const int64_t& node,
                                       const StructureEnum::Enum& structure) const
{
    const int64_t index = indexForNode(COLUMN_LOOKUP_DIRECTION, node, structure);
    if (index < 0 || index >= getNumberOfColumns()) {
        return false;
    }
    getColumn(columnOut, index);
    return true;
}

bool CiftiInterface::getRowFromNode(float* rowOut, const int64_t& node, const StructureEnum::Enum& structure) const
{
    int64_t ignored;
    return getRowFromNode(rowOut, node, structure, ignored);
}

bool CiftiInterface::getRowFromNode(float* rowOut, const int64_t& node, const StructureEnum::Enum& structure,
                                    int64_t& rowIndexOut) const
{
    rowIndexOut = -1;
    const int64_t index = indexForNode(ROW_LOOKUP_DIRECTION, node, structure);
    rowIndexOut = index;
    if (index < 0 || index >= getNumberOfRows()) {
        return false;
    }
    getRow(rowOut, index);
    return true;
}

bool CiftiInterface::getColumnFromVoxel(float* columnOut, const int64_t* ijk) const
{
    const int64_t index = indexForVoxel(COLUMN_LOOKUP_DIRECTION, ijk);
    if (index < 0 || index >= getNumberOfColumns()) {
        return false;
    }
    getColumn(columnOut, index);
    return true;
}

bool CiftiInterface::getRowFromVoxel(float* rowOut, const int64_t* ijk) const
{
    const int64_t index = indexForVoxel(ROW_LOOKUP_DIRECTION, ijk);
    if (index < 0 || index >= getNumberOfRows()) {
        return false;
    }
    getRow(rowOut, index);
    return true;
}

bool CiftiInterface::getColumnFromVoxelCoordinate(float* columnOut, const float* xyz) const
{
    const int64_t index = indexForCoordinate(COLUMN_LOOKUP_DIRECTION, xyz);
    if (index < 0 || index >= getNumberOfColumns()) {
        return false;
    }
    getColumn(columnOut, index);
    return true;
}

bool CiftiInterface::getRowFromVoxelCoordinate(float* rowOut, const float* xyz) const
{
    int64_t ignored;
    return getRowFromVoxelCoordinate(rowOut, xyz, ignored);
}

bool CiftiInterface::getRowFromVoxelCoordinate(float* rowOut, const float* xyz, int64_t& rowIndexOut) const
{
    rowIndexOut = -1;
    const int64_t index = indexForCoordinate(ROW_LOOKUP_DIRECTION, xyz);
    rowIndexOut = index;
    if (index < 0 || index >= getNumberOfRows()) {
        return false;
    }
    getRow(rowOut, index);
    return true;
}

bool CiftiInterface::getColumnFromTimepoint(float* columnOut, const float& seconds) const
{
    const int64_t index = indexForTime(COLUMN_LOOKUP_DIRECTION, seconds);
    if (index < 0 || index >= getNumberOfColumns()) {
        return false;
    }
    getColumn(columnOut, index);
    return true;
}

bool CiftiInterface::getRowFromTimepoint(float* rowOut, const float& seconds) const
{
    const int64_t index = indexForTime(ROW_LOOKUP_DIRECTION, seconds);
    if (index < 0 || index >= getNumberOfRows()) {
        return false;
    }
    getRow(rowOut, index);
    return true;
}

bool CiftiInterface::getColumnFromFrame(float* columnOut, const int& frame) const
{
    if (frame < 0 || frame >= getNumberOfColumns()) {
        return false;
    }
    getColumn(columnOut, frame);
    return true;
}

bool CiftiInterface::getSurfaceMapForRows(std::vector<CiftiBrainModelsMap::SurfaceMap>& mappingOut,
                                          const StructureEnum::Enum& structure) const
{
    if (!hasDirection(0) || m_xml.getMappingType(0) != CiftiMappingType::BRAIN_MODELS) {
        return false;
    }
    mappingOut = m_xml.getBrainModelsMap(0).getSurfaceMap(structure);
    return true;
}

bool CiftiInterface::getSurfaceMapForColumns(std::vector<CiftiBrainModelsMap::SurfaceMap>& mappingOut,
                                             const StructureEnum::Enum& structure) const
{
    if (!hasDirection(1) || m_xml.getMappingType(1) != CiftiMappingType::BRAIN_MODELS) {
        return false;
    }
    mappingOut = m_xml.getBrainModelsMap(1).getSurfaceMap(structure);
    return true;
}

bool CiftiInterface::getVolumeMapForRows(std::vector<CiftiBrainModelsMap::VolumeMap>& mappingOut) const
{
    if (!hasDirection(0) || m_xml.getMappingType(0) != CiftiMappingType::BRAIN_MODELS) {
        return false;
    }
    mappingOut = m_xml.getBrainModelsMap(0).getFullVolumeMap();
    return true;
}

bool CiftiInterface::getVolumeMapForColumns(std::vector<CiftiBrainModelsMap::VolumeMap>& mappingOut) const
{
    if (!hasDirection(1) || m_xml.getMappingType(1) != CiftiMappingType::BRAIN_MODELS) {
        return false;
    }
    mappingOut = m_xml.getBrainModelsMap(1).getFullVolumeMap();
    return true;
}

namespace {

int64_t surfaceNodes(const CiftiXML& xml, const int& direction, const StructureEnum::Enum& structure)
{
    if (xml.getMappingType(direction) == CiftiMappingType::BRAIN_MODELS) {
        return xml.getBrainModelsMap(direction).getSurfaceNumberOfNodes(structure);
    }
    return xml.getParcelsMap(direction).getSurfaceNumberOfNodes(structure);
}

bool volumeData(const CiftiXML& xml, const int& direction)
{
    if (xml.getMappingType(direction) == CiftiMappingType::BRAIN_MODELS) {
        return xml.getBrainModelsMap(direction).hasVolumeData();
    }
    return xml.getParcelsMap(direction).hasVolumeData();
}

bool surfaceData(const CiftiXML& xml, const int& direction, const StructureEnum::Enum& structure)
{
    if (xml.getMappingType(direction) == CiftiMappingType::BRAIN_MODELS) {
        return xml.getBrainModelsMap(direction).hasSurfaceData(structure);
    }
    return xml.getParcelsMap(direction).hasSurfaceData(structure);
}

const VolumeSpace& volumeSpaceOf(const CiftiXML& xml, const int& direction)
{
    if (xml.getMappingType(direction) == CiftiMappingType::BRAIN_MODELS) {
        return xml.getBrainModelsMap(direction).getVolumeSpace();
    }
    return xml.getParcelsMap(direction).getVolumeSpace();
}

} // namespace

int64_t CiftiInterface::getRowSurfaceNumberOfNodes(const StructureEnum::Enum& structure) const
{
    return isVoxelKind(0) ? surfaceNodes(m_xml, 0, structure) : -1;
}

int64_t CiftiInterface::getColumnSurfaceNumberOfNodes(const StructureEnum::Enum& structure) const
{
    return isVoxelKind(1) ? surfaceNodes(m_xml, 1, structure) : -1;
}

bool CiftiInterface::getRowTimestep(float& seconds) const
{
    if (!hasDirection(0) || m_xml.getMappingType(0) != CiftiMappingType::SERIES) {
        return false;
    }
    seconds = m_xml.getSeriesMap(0).getStep();
    return true;
}

bool CiftiInterface::getColumnTimestep(float& seconds) const
{
    if (!hasDirection(1) || m_xml.getMappingType(1) != CiftiMappingType::SERIES) {
        return false;
    }
    seconds = m_xml.getSeriesMap(1).getStep();
    return true;
}

bool CiftiInterface::hasRowVolumeData() const
{
    return isVoxelKind(0) && volumeData(m_xml, 0);
}

bool CiftiInterface::hasColumnVolumeData() const
{
    return isVoxelKind(1) && volumeData(m_xml, 1);
}

bool CiftiInterface::hasRowSurfaceData(const StructureEnum::Enum& structure) const
{
    return isVoxelKind(0) && surfaceData(m_xml, 0, structure);
}

bool CiftiInterface::hasColumnSurfaceData(const StructureEnum::Enum& structure) const
{
    return isVoxelKind(1) && surfaceData(m_xml, 1, structure);
}

namespace {

AString mapName(const CiftiXML& xml, const int& direction, const int& index)
{
    if (index < 0 || index >= xml.getDimensionLength(direction)) {
        return AString();
    }
    switch (xml.getMappingType(direction)) {
    case CiftiMappingType::SCALARS:
        return xml.getScalarsMap(direction).getMapName(index);
    case CiftiMappingType::LABELS:
        return xml.getLabelsMap(direction).getMapName(index);
    default:
        return AString();
    }
}

} // namespace

AString CiftiInterface::getMapNameForRowIndex(const int& index) const
{
    return hasDirection(0) ? mapName(m_xml, 0, index) : AString();
}

AString CiftiInterface::getMapNameForColumnIndex(const int& index) const
{
    return hasDirection(1) ? mapName(m_xml, 1, index) : AString();
}

bool CiftiInterface::getVolumeAttributesForPlumb(VolumeSpace::OrientTypes orientOut[3], int64_t dimensionsOut[3],
                                                 float originOut[3], float spacingOut[3]) const
{
    const int numDims = m_xml.getNumberOfDimensions();
    for (int direction = 0; direction < numDims; ++direction) {
        if (!isVoxelKind(direction) || !volumeData(m_xml, direction)) {
            continue;
        }
        const VolumeSpace& space = volumeSpaceOf(m_xml, direction);
        if (!space.isPlumb()) {
            return false;
        }
        space.getOrientAndSpacingForPlumb(orientOut, spacingOut, originOut);
        const int64_t* dims = space.getDims();
        for (int i = 0; i < 3; ++i) {
            dimensionsOut[i] = dims[i];
        }
        return true;
    }
    return false;
}

bool CiftiInterface::checkRowIndex(const int64_t& index) const
{
    return index >= 0 && index < getNumberOfRows();
}

bool CiftiInterface::checkColumnIndex(const int64_t& index) const
{
    return index >= 0 && index < getNumberOfColumns();
}

bool CiftiInterface::getDataRangeFromAllMaps(float& minOut, float& maxOut) const
{
    if (m_dataRangeValid) {
        minOut = m_dataRangeMinimum;
        maxOut = m_dataRangeMaximum;
        return true;
    }
    const int64_t numRows = getNumberOfRows();
    const int64_t numCols = getNumberOfColumns();
    const float biggest = std::numeric_limits<float>::max();
    if (numRows < 1 || numCols < 1) {
        minOut = -biggest;
        maxOut = biggest;
        return false;
    }
    float minimum = biggest;
    float maximum = -biggest;
    std::vector<float> row(static_cast<size_t>(numCols));
    for (int64_t r = 0; r < numRows; ++r) {
        getRow(row.data(), r);
        for (const float v : row) {
            // Comparisons with NaN are false, so NaN changes neither bound.
            if (v > maximum) {
                maximum = v;
            }
            if (minimum > v) {
                minimum = v;
            }
        }
    }
    m_dataRangeMinimum = minimum;
    m_dataRangeMaximum = maximum;
    m_dataRangeValid = true;
    minOut = minimum;
    maxOut = maximum;
    return true;
}

void CiftiInterface::invalidateDataRange()
{
    m_dataRangeValid = false;
}

CiftiXMLOld CiftiInterface::getCiftiXMLOld() const
{
    return CiftiXMLOldBridge::toOld(m_xml);
}
