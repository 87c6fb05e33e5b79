#pragma once

#include <cstdint>

namespace pelio {

/// One voxel index of a brain-models dimension: the index along the dimension and its voxel (i, j, k).
struct CiftiVolumeMap
{
    int64_t m_index = -1;
    int64_t m_ijk[3] = {-1, -1, -1};
};

} // namespace pelio
