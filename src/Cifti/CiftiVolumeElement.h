#pragma once

#include <cstdint>
#include <vector>

#include "TransformationMatrixVoxelIndicesIJKtoXYZElement.h"

namespace pelio {

/// Volume space of an older CIFTI matrix.
class CiftiVolumeElement
{
public:
    std::vector<TransformationMatrixVoxelIndicesIJKtoXYZElement> m_transformationMatrixVoxelIndicesIJKtoXYZ;
    /// i, j and k extents.
    uint32_t m_volumeDimensions[3] = {0, 0, 0};
};

} // namespace pelio
