#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "CiftiMappingType.h"
#include "PelioCompact3DLookup.h"
#include "PelioCompactLookup.h"
#include "StructureEnum.h"
#include "VolumeSpace.h"

namespace pelio {

/// A CIFTI dimension whose indices are brainordinates: an ordered list of
/// surface models (chosen vertices of one surface) and voxel models (chosen
/// voxels of one structure, all in one volume space) that tile the dimension
/// from index 0 without gaps.
class CiftiBrainModelsMap : public CiftiMappingType
{
public:
    enum ModelType
    {
        SURFACE = 0,
        VOXELS = 1
    };

    struct ModelInfo
    {
        ModelType m_modelType = SURFACE;
        StructureEnum::Enum m_structure = StructureEnum::INVALID;
        int64_t m_indexStart = 0;
        int64_t m_indexCount = 0;
    };

    struct SurfaceMap
    {
        int64_t m_index = -1;
        int64_t m_vertex = -1;
    };

    struct VolumeMap
    {
        int64_t m_index = -1;
        int64_t m_ijk[3] = {-1, -1, -1};
    };

    /// Only the field of the index's model kind is meaningful.
    struct BrainordinateInfo
    {
        ModelType m_modelType = SURFACE;
        StructureEnum::Enum m_structure = StructureEnum::INVALID;
        int64_t m_vertex = -1;
        int64_t m_ijk[3] = {-1, -1, -1};
    };

    CiftiBrainModelsMap();

    // building; each call either succeeds or throws DataFileException leaving the map unchanged

    /// Takes every vertex whose ROI value is above 0 (all when roi is null).
    void addSurfaceModel(const int64_t& numberOfVertices, const StructureEnum::Enum& structure,
                         const float* roi = nullptr);
    void addSurfaceModel(const int64_t& numberOfVertices, const StructureEnum::Enum& structure,
                         const std::vector<int64_t>& vertexList);
    /// ijkList holds i, j, k of each voxel.
    void addVolumeModel(const StructureEnum::Enum& structure, const std::vector<int64_t>& ijkList);
    void setVolumeSpace(const VolumeSpace& space);
    void clear();

    // queries

    int64_t getIndexForNode(const int64_t& node, const StructureEnum::Enum& structure) const;
    int64_t getIndexForVoxel(const int64_t* ijk, StructureEnum::Enum* structureOut = nullptr) const;
    int64_t getIndexForVoxel(const int64_t& i, const int64_t& j, const int64_t& k,
                             StructureEnum::Enum* structureOut = nullptr) const;
    /// Throws DataFileException for an index outside the map.
    BrainordinateInfo getInfoForIndex(const int64_t index) const;
    std::vector<ModelInfo> getModelInfo() const;
    const std::vector<int64_t>& getNodeList(const StructureEnum::Enum& structure) const;
    const std::vector<int64_t>& getVoxelList(const StructureEnum::Enum& structure) const;
    std::vector<SurfaceMap> getSurfaceMap(const StructureEnum::Enum& structure) const;
    std::vector<VolumeMap> getVolumeStructureMap(const StructureEnum::Enum& structure) const;
    std::vector<VolumeMap> getFullVolumeMap() const;
    int64_t getSurfaceNumberOfNodes(const StructureEnum::Enum& structure) const;
    std::vector<StructureEnum::Enum> getSurfaceStructureList() const;
    std::vector<StructureEnum::Enum> getVolumeStructureList() const;
    bool hasSurfaceData(const StructureEnum::Enum& structure) const;
    bool hasVolumeData(const StructureEnum::Enum& structure) const;
    /// Whether any voxel model exists, not whether a volume space is set.
    bool hasVolumeData() const;
    const VolumeSpace& getVolumeSpace() const;
    /// 0 same brainordinates, 1 no match, 2 this map's models are a part of the other's.
    int testMatch(const CiftiMappingType& rhs) const;

    // CiftiMappingType

    CiftiMappingType* clone() const override { return new CiftiBrainModelsMap(*this); }
    MappingType getType() const override { return BRAIN_MODELS; }
    int64_t getLength() const override;
    bool operator==(const CiftiMappingType& rhs) const override;
    bool approximateMatch(const CiftiMappingType& rhs, AString* explanation = nullptr) const override;
    void readXML1(QXmlStreamReader& xml) override;
    void readXML2(QXmlStreamReader& xml) override;
    void writeXML1(QXmlStreamWriter& xml) const override;
    void writeXML2(QXmlStreamWriter& xml) const override;

private:
    struct BrainModelPriv
    {
        ModelType m_modelType = SURFACE;
        StructureEnum::Enum m_structure = StructureEnum::INVALID;
        int64_t m_numberOfVertices = 0;
        std::vector<int64_t> m_vertexIndices;
        std::vector<int64_t> m_voxelList;
        int64_t m_indexStart = 0;
        int64_t m_indexEnd = 0;
        // Vertex to index. Dense up to the highest listed vertex, unless the list is
        // so sparse within its surface that a dense table would dwarf it: then the
        // sparse form holds it, so a vertex count read from a file never sizes an
        // allocation by itself.
        std::vector<int64_t> m_vertexToIndex;
        PelioCompactLookup<int64_t> m_sparseVertexToIndex;

        int64_t lookupVertex(const int64_t& vertex) const;
        void setupSurface(); // throws on a bad list
        bool operator==(const BrainModelPriv& rhs) const;
        bool operator!=(const BrainModelPriv& rhs) const { return !(*this == rhs); }
    };

    struct ParseHelperModel
    {
        ModelType m_modelType = SURFACE;
        StructureEnum::Enum m_structure = StructureEnum::INVALID;
        int64_t m_numberOfVertices = 0;
        std::vector<int64_t> m_vertexIndices;
        std::vector<int64_t> m_voxelList;
        int64_t m_indexOffset = 0;
        int64_t m_indexCount = 0;

        /// implicitVertices: what earlier models of this read implied without listing
        void parseBrainModel1(QXmlStreamReader& xml, int64_t& implicitVertices);
        void parseBrainModel2(QXmlStreamReader& xml);
        void parseBrainModel(QXmlStreamReader& xml, const bool cifti2, int64_t& implicitVertices);
        static std::vector<int64_t> readIndexArray(QXmlStreamReader& xml);
        bool operator<(const ParseHelperModel& rhs) const;
    };

    void readXML(QXmlStreamReader& xml, const bool cifti2);
    void writeXML(QXmlStreamWriter& xml, const bool cifti2) const;
    int64_t nextStart() const;
    bool modelsMatch(const CiftiBrainModelsMap& rhs, AString* explanation) const;

    VolumeSpace m_volumeSpace;
    bool m_haveVolumeSpace = false;
    bool m_ignoreVolumeSpace = false;
    std::vector<BrainModelPriv> m_models;
    std::map<StructureEnum::Enum, int32_t> m_surfaceStructures;
    std::map<StructureEnum::Enum, int32_t> m_volumeStructures;
    PelioCompact3DLookup<std::pair<int64_t, StructureEnum::Enum>> m_voxelLookup;
};

} // namespace pelio
