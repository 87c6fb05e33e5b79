#include "CiftiParcelElement.h"

#include <array>
#include <set>

namespace pelio {

namespace {

std::set<std::array<int32_t, 3>> voxelSet(const std::vector<int32_t>& ijk)
{
    std::set<std::array<int32_t, 3>> result;
    const size_t numVoxels = ijk.size() / 3;
    for (size_t v = 0; v < numVoxels; ++v) {
        result.insert({ijk[v * 3], ijk[v * 3 + 1], ijk[v * 3 + 2]});
    }
    return result;
}

} // namespace

bool CiftiParcelElement::operator==(const CiftiParcelElement& rhs) const
{
    if (m_parcelName != rhs.m_parcelName || m_nodeElements.size() != rhs.m_nodeElements.size() ||
        m_voxelIndicesIJK.size() != rhs.m_voxelIndicesIJK.size()) {
        return false;
    }
    std::vector<bool> used(rhs.m_nodeElements.size(), false);
    for (const CiftiParcelNodesElement& mine : m_nodeElements) {
        bool found = false;
        for (size_t j = 0; j < rhs.m_nodeElements.size(); ++j) {
            if (!used[j] && mine == rhs.m_nodeElements[j]) {
                used[j] = true;
                found = true;
                break;
            }
        }
        if (!found) {
            return false;
        }
    }
    return voxelSet(m_voxelIndicesIJK) == voxelSet(rhs.m_voxelIndicesIJK);
}

} // namespace pelio
