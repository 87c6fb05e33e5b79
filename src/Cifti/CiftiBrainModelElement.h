#pragma once

#include <cstdint>
#include <vector>

#include "StructureEnum.h"

namespace pelio {

class CiftiMatrixIndicesMapElement;

/// One brain model (a surface or a set of voxels of one structure) of an older CIFTI brain-models map.
class CiftiBrainModelElement
{
public:
    /// Largest surface vertex count the lookups are built for; a count from a file above it is refused
    /// rather than allocated.
    static constexpr int64_t MAX_SURFACE_NODES = int64_t(1) << 28;

    int64_t m_indexOffset = 0;
    int64_t m_indexCount = 0;
    /// 0 invalid, 1 surface, 2 voxels.
    int32_t m_modelType = 0;
    StructureEnum::Enum m_brainStructure = StructureEnum::Enum(0);
    int64_t m_surfaceNumberOfNodes = 0;
    /// Vertex of each index; empty means vertex v has index m_indexOffset + v.
    std::vector<int64_t> m_nodeIndices;
    /// Three entries (i, j, k) per index.
    std::vector<int32_t> m_voxelIndicesIJK;
    /// Per vertex, its index or -1; valid after set-up.
    std::vector<int64_t> m_nodeToIndexLookup;

    bool operator==(const CiftiBrainModelElement& rhs) const;
    bool operator!=(const CiftiBrainModelElement& rhs) const { return !(*this == rhs); }
    /// Orders by index offset alone.
    bool operator<(const CiftiBrainModelElement& rhs) const { return m_indexOffset < rhs.m_indexOffset; }

    /// Builds the vertex lookup, or enters the voxels into the map's voxel lookup.
    void setupLookup(CiftiMatrixIndicesMapElement& myMap);

    /// Refuses negative or overflowing index ranges and unusable vertex counts before anything is built on them.
    void checkIndexRange() const;
};

} // namespace pelio
