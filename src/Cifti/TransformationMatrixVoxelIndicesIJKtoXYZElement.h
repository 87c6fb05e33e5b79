#pragma once

#include <cstdint>

namespace pelio {

/// Voxel-to-coordinate transform of an older CIFTI volume; codes are the NIfTI-1 xform and unit codes.
class TransformationMatrixVoxelIndicesIJKtoXYZElement
{
public:
    uint64_t m_dataSpace = 0;
    uint64_t m_transformedSpace = 0;
    uint64_t m_unitsXYZ = 0;
    /// Row-major 4 x 4.
    float m_transform[16] = {};
};

} // namespace pelio
