#pragma once

#include <cstdint>

namespace pelio {

/// A voxel's three indices.
struct VoxelIJK
{
    int64_t m_ijk[3];

    VoxelIJK() : m_ijk{0, 0, 0} {}
    VoxelIJK(int64_t i, int64_t j, int64_t k) : m_ijk{i, j, k} {}
    template <typename T>
    VoxelIJK(const T ijk[3])
        : m_ijk{static_cast<int64_t>(ijk[0]), static_cast<int64_t>(ijk[1]), static_cast<int64_t>(ijk[2])}
    {
    }

    int64_t i() const { return m_ijk[0]; }
    int64_t j() const { return m_ijk[1]; }
    int64_t k() const { return m_ijk[2]; }

    bool operator==(const VoxelIJK& rhs) const
    {
        return m_ijk[0] == rhs.m_ijk[0] && m_ijk[1] == rhs.m_ijk[1] && m_ijk[2] == rhs.m_ijk[2];
    }
    bool operator!=(const VoxelIJK& rhs) const { return !(*this == rhs); }
    /// Orders by k, then j, then i, so sorted voxels follow memory order.
    bool operator<(const VoxelIJK& rhs) const
    {
        if (m_ijk[2] != rhs.m_ijk[2]) {
            return m_ijk[2] < rhs.m_ijk[2];
        }
        if (m_ijk[1] != rhs.m_ijk[1]) {
            return m_ijk[1] < rhs.m_ijk[1];
        }
        return m_ijk[0] < rhs.m_ijk[0];
    }
};

} // namespace pelio
