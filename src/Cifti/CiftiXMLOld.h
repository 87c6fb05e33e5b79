#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include <QString>

#include "AString.h"
#include "CiftiBrainModelSummary.h"
#include "CiftiRootElement.h"
#include "CiftiSurfaceMap.h"
#include "CiftiVolumeMap.h"
#include "CiftiVolumeStructureMap.h"
#include "StructureEnum.h"
#include "VolumeSpace.h"

namespace pelio {

class DataFileContentInformation;
class GiftiLabelTable;
class PaletteColorMapping;

/**
 * Two-dimensional CIFTI header in row and column terms, kept as the element tree it was read from.
 *
 * Direction 0 indexes the elements of a row (its length is the number of columns), direction 1 the rows.
 * Misuse is answered quietly (false, -1, null, empty text); only the checks named per operation throw.
 * Only the first matrix of the tree is used.
 */
class CiftiXMLOld
{
public:
    /// Kind codes of a mapping (m_indicesMapToDataType)
    enum
    {
        KIND_NONE = 0,
        KIND_BRAIN_MODELS = 1,
        KIND_FIBERS = 2,
        KIND_PARCELS = 3,
        KIND_TIME_POINTS = 4,
        KIND_SCALARS = 5,
        KIND_LABELS = 6
    };
    /// Brain model types (m_modelType)
    enum
    {
        MODEL_INVALID = 0,
        MODEL_SURFACE = 1,
        MODEL_VOXELS = 2
    };

    using MetaDataMap = std::map<AString, AString>;

    CiftiXMLOld();

    // reading
    void readXML(const QString& text);
    void rootChanged();

    /// The element tree, handed to the older writer as it is.
    const CiftiRootElement& getRoot() const { return m_root; }

    // comparison
    bool operator==(const CiftiXMLOld& other) const;
    bool operator!=(const CiftiXMLOld& other) const { return !(*this == other); }
    bool mappingMatches(const int& direction, const CiftiXMLOld& other, const int& otherDirection) const;
    bool matchesForColumns(const CiftiXMLOld& other) const { return mappingMatches(1, other, 1); }
    bool matchesForRows(const CiftiXMLOld& other) const { return mappingMatches(0, other, 0); }
    bool matchesVolumeSpace(const CiftiXMLOld& other) const;

    // kinds and sizes
    int getMappingType(const int& direction) const;
    int getColumnMappingType() const { return getMappingType(1); }
    int getRowMappingType() const { return getMappingType(0); }
    int64_t getDimensionLength(const int& direction) const;
    int64_t getNumberOfColumns() const { return getDimensionLength(0); }
    int64_t getNumberOfRows() const { return getDimensionLength(1); }
    int getNumberOfBrainModels(const int& direction) const;
    CiftiBrainModelSummary getBrainModelInfo(const int& direction, const int& whichModel) const;
    bool getStructureLists(const int& direction, std::vector<StructureEnum::Enum>& surfaceList,
                           std::vector<StructureEnum::Enum>& volumeList) const;
    bool getStructureListsForColumns(std::vector<StructureEnum::Enum>& surfaceList,
                                     std::vector<StructureEnum::Enum>& volumeList) const
    {
        return getStructureLists(1, surfaceList, volumeList);
    }
    bool getStructureListsForRows(std::vector<StructureEnum::Enum>& surfaceList,
                                  std::vector<StructureEnum::Enum>& volumeList) const
    {
        return getStructureLists(0, surfaceList, volumeList);
    }
    int64_t getSurfaceNumberOfNodes(const int& direction, const StructureEnum::Enum& structure) const;
    int64_t getColumnSurfaceNumberOfNodes(const StructureEnum::Enum& structure) const
    {
        return getSurfaceNumberOfNodes(1, structure);
    }
    int64_t getRowSurfaceNumberOfNodes(const StructureEnum::Enum& structure) const
    {
        return getSurfaceNumberOfNodes(0, structure);
    }
    bool hasSurfaceData(const int& direction, const StructureEnum::Enum& structure) const;
    bool hasColumnSurfaceData(const StructureEnum::Enum& structure) const { return hasSurfaceData(1, structure); }
    bool hasRowSurfaceData(const StructureEnum::Enum& structure) const { return hasSurfaceData(0, structure); }
    bool hasVolumeData(const int& direction) const;
    bool hasColumnVolumeData() const { return hasVolumeData(1); }
    bool hasRowVolumeData() const { return hasVolumeData(0); }
    bool getParcels(const int& direction, std::vector<CiftiParcelElement>& parcelsOut) const;
    bool getParcelsForColumns(std::vector<CiftiParcelElement>& parcelsOut) const { return getParcels(1, parcelsOut); }
    bool getParcelsForRows(std::vector<CiftiParcelElement>& parcelsOut) const { return getParcels(0, parcelsOut); }
    bool getParcelSurfaceStructures(const int& direction, std::vector<StructureEnum::Enum>& structuresOut) const;
    int64_t getNewRangeStart(const int& myMapIndex) const;
    const CiftiBrainModelElement* findSurfaceModel(const int& myMapIndex, const StructureEnum::Enum& structure) const;
    const CiftiBrainModelElement* findVolumeModel(const int& myMapIndex, const StructureEnum::Enum& structure) const;

    // brainordinate maps
    bool getSurfaceMap(const int& direction, std::vector<CiftiSurfaceMap>& mappingOut,
                       const StructureEnum::Enum& structure) const;
    bool getSurfaceMapForColumns(std::vector<CiftiSurfaceMap>& mappingOut, const StructureEnum::Enum& structure) const
    {
        return getSurfaceMap(1, mappingOut, structure);
    }
    bool getSurfaceMapForRows(std::vector<CiftiSurfaceMap>& mappingOut, const StructureEnum::Enum& structure) const
    {
        return getSurfaceMap(0, mappingOut, structure);
    }
    bool getVolumeMap(const int& direction, std::vector<CiftiVolumeMap>& mappingOut) const;
    bool getVolumeMapForColumns(std::vector<CiftiVolumeMap>& mappingOut) const { return getVolumeMap(1, mappingOut); }
    bool getVolumeMapForRows(std::vector<CiftiVolumeMap>& mappingOut) const { return getVolumeMap(0, mappingOut); }
    bool getVolumeStructureMap(const int& direction, std::vector<CiftiVolumeMap>& mappingOut,
                               const StructureEnum::Enum& structure) const;
    bool getVolumeStructureMapForColumns(std::vector<CiftiVolumeMap>& mappingOut,
                                         const StructureEnum::Enum& structure) const
    {
        return getVolumeStructureMap(1, mappingOut, structure);
    }
    bool getVolumeStructureMapForRows(std::vector<CiftiVolumeMap>& mappingOut,
                                      const StructureEnum::Enum& structure) const
    {
        return getVolumeStructureMap(0, mappingOut, structure);
    }
    bool getVolumeModelMappings(std::vector<CiftiVolumeStructureMap>& mappingsOut, const int& myMapIndex) const;
    bool getVolumeModelMapsForColumns(std::vector<CiftiVolumeStructureMap>& mappingsOut) const
    {
        return getVolumeModelMappings(mappingsOut, mapIndexOf(1));
    }
    bool getVolumeModelMapsForRows(std::vector<CiftiVolumeStructureMap>& mappingsOut) const
    {
        return getVolumeModelMappings(mappingsOut, mapIndexOf(0));
    }

    // index finders: -1 when nothing is found
    int64_t getSurfaceIndex(const int64_t& node, const CiftiBrainModelElement* myElement) const;
    int64_t getColumnIndexForNode(const int64_t& node, const StructureEnum::Enum& structure) const;
    int64_t getRowIndexForNode(const int64_t& node, const StructureEnum::Enum& structure) const;
    int64_t getVolumeIndex(const int64_t* ijk, const int& myMapIndex) const;
    int64_t getColumnIndexForVoxel(const int64_t* ijk) const { return getVolumeIndex(ijk, mapIndexOf(0)); }
    int64_t getRowIndexForVoxel(const int64_t* ijk) const { return getVolumeIndex(ijk, mapIndexOf(1)); }
    int64_t getVolumeIndex(const float* coordinate, const int& myMapIndex) const;
    int64_t getColumnIndexForVoxelCoordinate(const float* xyz) const { return getVolumeIndex(xyz, mapIndexOf(0)); }
    int64_t getRowIndexForVoxelCoordinate(const float* xyz) const { return getVolumeIndex(xyz, mapIndexOf(1)); }
    int64_t getParcelForNode(const int64_t& node, const StructureEnum::Enum& structure, const int& myMapIndex) const;
    int64_t getColumnParcelForNode(const int64_t& node, const StructureEnum::Enum& structure) const
    {
        return getParcelForNode(node, structure, mapIndexOf(1));
    }
    int64_t getRowParcelForNode(const int64_t& node, const StructureEnum::Enum& structure) const
    {
        return getParcelForNode(node, structure, mapIndexOf(0));
    }
    int64_t getParcelForVoxel(const int64_t* ijk, const int& myMapIndex) const;
    int64_t getColumnParcelForVoxel(const int64_t* ijk) const { return getParcelForVoxel(ijk, mapIndexOf(1)); }
    int64_t getRowParcelForVoxel(const int64_t* ijk) const { return getParcelForVoxel(ijk, mapIndexOf(0)); }
    int64_t getTimestepIndex(const float& seconds, const int& myMapIndex) const;
    int64_t getColumnIndexForTimepoint(const float& seconds) const { return getTimestepIndex(seconds, mapIndexOf(0)); }
    int64_t getRowIndexForTimepoint(const float& seconds) const { return getTimestepIndex(seconds, mapIndexOf(1)); }

    // time points
    bool getTimestep(float& seconds, const int& myMapIndex) const;
    bool getColumnTimestep(float& seconds) const { return getTimestep(seconds, mapIndexOf(1)); }
    bool getRowTimestep(float& seconds) const { return getTimestep(seconds, mapIndexOf(0)); }
    bool getTimestart(float& seconds, const int& myMapIndex) const;
    bool getColumnTimestart(float& seconds) const { return getTimestart(seconds, mapIndexOf(1)); }
    bool getRowTimestart(float& seconds) const { return getTimestart(seconds, mapIndexOf(0)); }
    bool getColumnNumberOfTimepoints(int& numTimepoints) const;
    bool getRowNumberOfTimepoints(int& numTimepoints) const;

    // named maps, metadata, palettes
    AString getMapName(const int& direction, const int64_t& index) const;
    AString getMapNameForColumnIndex(const int64_t& index) const { return getMapName(1, index); }
    AString getMapNameForRowIndex(const int64_t& index) const { return getMapName(0, index); }
    int64_t getMapIndexFromNameOrNumber(const int& direction, const AString& numberOrName) const;
    GiftiLabelTable* getMapLabelTable(const int& direction, const int64_t& index) const;
    GiftiLabelTable* getLabelTableForColumnIndex(const int64_t& index) const { return getMapLabelTable(1, index); }
    GiftiLabelTable* getLabelTableForRowIndex(const int64_t& index) const { return getMapLabelTable(0, index); }
    MetaDataMap* getMapMetadata(const int& direction, const int64_t& index);
    const MetaDataMap* getMapMetadata(const int& direction, const int64_t& index) const;
    /// Made from the map's metadata on first request, then kept (scalars maps only).
    PaletteColorMapping* getMapPalette(const int& direction, const int64_t& index);
    MetaDataMap* getFileMetaData();
    const MetaDataMap* getFileMetaData() const;
    /// Made from the file metadata on first request, then kept.
    PaletteColorMapping* getFilePalette();

    // volume space
    bool getVolumeSpace(VolumeSpace& spaceOut) const;
    bool getVolumeDimsAndSForm(int64_t dimsOut[3], std::vector<std::vector<float>>& sformOut) const;
    bool getVolumeAttributesForPlumb(VolumeSpace::OrientTypes orientOut[3], int64_t dimsOut[3], float originOut[3],
                                     float spacingOut[3]) const;
    void getVoxelInfoInDataFileContentInformation(const int& direction,
                                                  DataFileContentInformation& dataFileInformation) const;

    // setters
    bool setColumnNumberOfTimepoints(const int& numTimepoints);
    bool setRowNumberOfTimepoints(const int& numTimepoints);
    bool setTimestep(const float& seconds, const int& myMapIndex);
    bool setColumnTimestep(const float& seconds) { return setTimestep(seconds, mapIndexOf(1)); }
    bool setRowTimestep(const float& seconds) { return setTimestep(seconds, mapIndexOf(0)); }
    bool setTimestart(const float& seconds, const int& myMapIndex);
    bool setColumnTimestart(const float& seconds) { return setTimestart(seconds, mapIndexOf(1)); }
    bool setRowTimestart(const float& seconds) { return setTimestart(seconds, mapIndexOf(0)); }
    bool setMapNameForIndex(const int& direction, const int64_t& index, const AString& name);
    bool setMapNameForColumnIndex(const int64_t& index, const AString& name)
    {
        return setMapNameForIndex(1, index, name);
    }
    bool setMapNameForRowIndex(const int64_t& index, const AString& name) { return setMapNameForIndex(0, index, name); }
    bool setLabelTable(const int64_t& index, const GiftiLabelTable& labelTable, const int& myMapIndex);
    bool setLabelTableForColumnIndex(const int64_t& index, const GiftiLabelTable& labelTable)
    {
        return setLabelTable(index, labelTable, mapIndexOf(1));
    }
    bool setLabelTableForRowIndex(const int64_t& index, const GiftiLabelTable& labelTable)
    {
        return setLabelTable(index, labelTable, mapIndexOf(0));
    }
    /// Throws when the document already maps voxels in a different space.
    void setVolumeDimsAndSForm(const int64_t dims[3], const std::vector<std::vector<float>>& sform);

    // resets
    void resetDirectionToBrainModels(const int& direction);
    void resetColumnsToBrainModels() { resetDirectionToBrainModels(1); }
    void resetRowsToBrainModels() { resetDirectionToBrainModels(0); }
    void resetDirectionToScalars(const int& direction, const int64_t& numMaps);
    void resetColumnsToScalars(const int64_t& numMaps) { resetDirectionToScalars(1, numMaps); }
    void resetRowsToScalars(const int64_t& numMaps) { resetDirectionToScalars(0, numMaps); }
    void resetDirectionToLabels(const int& direction, const int64_t& numMaps);
    void resetColumnsToLabels(const int64_t& numMaps) { resetDirectionToLabels(1, numMaps); }
    void resetRowsToLabels(const int64_t& numMaps) { resetDirectionToLabels(0, numMaps); }
    void resetDirectionToParcels(const int& direction);
    void resetColumnsToParcels() { resetDirectionToParcels(1); }
    void resetRowsToParcels() { resetDirectionToParcels(0); }
    void resetColumnsToTimepoints(const float& timestep, const int& numTimepoints, const float& timestart = 0.0f)
    {
        resetDirectionToTimepoints(1, timestep, numTimepoints, timestart);
    }
    void resetRowsToTimepoints(const float& timestep, const int& numTimepoints, const float& timestart = 0.0f)
    {
        resetDirectionToTimepoints(0, timestep, numTimepoints, timestart);
    }

    // models and parcels
    bool addSurfaceModel(const int& direction, const int& numberOfNodes, const StructureEnum::Enum& structure,
                         const float* roi = nullptr);
    bool addSurfaceModelToColumns(const int& numberOfNodes, const StructureEnum::Enum& structure,
                                  const float* roi = nullptr)
    {
        return addSurfaceModel(1, numberOfNodes, structure, roi);
    }
    bool addSurfaceModelToRows(const int& numberOfNodes, const StructureEnum::Enum& structure,
                               const float* roi = nullptr)
    {
        return addSurfaceModel(0, numberOfNodes, structure, roi);
    }
    bool addSurfaceModel(const int& direction, const int& numberOfNodes, const StructureEnum::Enum& structure,
                         const std::vector<int64_t>& nodeList);
    bool addSurfaceModelToColumns(const int& numberOfNodes, const StructureEnum::Enum& structure,
                                  const std::vector<int64_t>& nodeList)
    {
        return addSurfaceModel(1, numberOfNodes, structure, nodeList);
    }
    bool addSurfaceModelToRows(const int& numberOfNodes, const StructureEnum::Enum& structure,
                               const std::vector<int64_t>& nodeList)
    {
        return addSurfaceModel(0, numberOfNodes, structure, nodeList);
    }
    bool addVolumeModel(const int& direction, const std::vector<int32_t>& ijkList,
                        const StructureEnum::Enum& structure);
    bool addVolumeModelToColumns(const std::vector<int32_t>& ijkList, const StructureEnum::Enum& structure)
    {
        return addVolumeModel(1, ijkList, structure);
    }
    bool addVolumeModelToRows(const std::vector<int32_t>& ijkList, const StructureEnum::Enum& structure)
    {
        return addVolumeModel(0, ijkList, structure);
    }
    bool addParcelSurface(const int& direction, const int& numberOfNodes, const StructureEnum::Enum& structure);
    bool addParcelSurfaceToColumns(const int& numberOfNodes, const StructureEnum::Enum& structure)
    {
        return addParcelSurface(1, numberOfNodes, structure);
    }
    bool addParcelSurfaceToRows(const int& numberOfNodes, const StructureEnum::Enum& structure)
    {
        return addParcelSurface(0, numberOfNodes, structure);
    }
    bool addParcel(const int& direction, const CiftiParcelElement& parcel);
    bool addParcelToColumns(const CiftiParcelElement& parcel) { return addParcel(1, parcel); }
    bool addParcelToRows(const CiftiParcelElement& parcel) { return addParcel(0, parcel); }

    // whole mappings
    void applyColumnMapToRows() { applyDimensionHelper(1, 0); }
    void applyRowMapToColumns() { applyDimensionHelper(0, 1); }
    void copyMapping(const int& direction, const CiftiXMLOld& other, const int& otherDirection);
    void swapMappings(const int& direction1, const int& direction2);
    void separateMaps();
    int createMap(const int& dimension);

    // checks
    bool checkSurfaceNodes(const std::vector<int64_t>& nodeList, const int& numberOfNodes) const;
    bool checkVolumeIndices(const std::vector<int32_t>& ijk) const;

private:
    /// Entry of m_dimensionToMap for a direction, -1 for an unknown direction.
    int mapIndexOf(const int& direction) const;
    bool hasMatrix() const { return !m_root.m_matrices.empty(); }
    const CiftiMatrixIndicesMapElement* getMap(const int& myMapIndex) const;
    CiftiMatrixIndicesMapElement* getMap(const int& myMapIndex);
    const CiftiMatrixIndicesMapElement* getMapForDirection(const int& direction) const;
    CiftiMatrixIndicesMapElement* getMapForDirection(const int& direction);
    const CiftiNamedMapElement* getNamedMap(const int& direction, const int64_t& index) const;
    CiftiBrainModelElement* findModel(CiftiMatrixIndicesMapElement& myMap, const StructureEnum::Enum& structure,
                                      const int32_t& modelType);
    /// Gives the direction a fresh map record of the kind, separating shared maps first; null for a bad direction.
    CiftiMatrixIndicesMapElement* resetDirection(const int& direction, const int32_t& kind);
    void resetDirectionToTimepoints(const int& direction, const float& timestep, const int& numTimepoints,
                                    const float& timestart);
    void applyDimensionHelper(const int& from, const int& to);

    CiftiRootElement m_root;
    std::vector<int32_t> m_dimensionToMap;
};

} // namespace pelio
