#pragma once

#include <QString>

#include <cstdint>
#include <vector>

#include "CiftiParcelNodesElement.h"

namespace pelio {

/// One parcel of an older CIFTI parcels map.
class CiftiParcelElement
{
public:
    QString m_parcelName;
    std::vector<CiftiParcelNodesElement> m_nodeElements;
    /// Three entries (i, j, k) per voxel.
    std::vector<int32_t> m_voxelIndicesIJK;

    /// Surfaces are matched regardless of order, voxels compared as sets.
    bool operator==(const CiftiParcelElement& rhs) const;
    bool operator!=(const CiftiParcelElement& rhs) const { return !(*this == rhs); }
};

} // namespace pelio
