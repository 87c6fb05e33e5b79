#include "VolumeMappableInterface.h"

#include <algorithm>

#include "VolumeSpace.h"

using namespace pelio;

VolumeMappableInterface::~VolumeMappableInterface() = default;

void VolumeMappableInterface::getVoxelSpacing(float& spacingOutI, float& spacingOutJ, float& spacingOutK) const
{
    Vector3D iStep, jStep, kStep, origin;
    getVolumeSpace().getSpacingVectors(iStep, jStep, kStep, origin);
    spacingOutI = iStep.length();
    spacingOutJ = jStep.length();
    spacingOutK = kStep.length();
}

void VolumeMappableInterface::getVoxelSpacingPCA(float& spacingOutX, float& spacingOutY, float& spacingOutZ) const
{
    spacingOutX = 0.0f;
    spacingOutY = 0.0f;
    spacingOutZ = 0.0f;
    float lengths[3];
    getVoxelSpacing(lengths[0], lengths[1], lengths[2]);
    const VolumeSpace& space = getVolumeSpace();
    if (space.isPlumb()) {
        VolumeSpace::OrientTypes orient[3];
        space.getOrientation(orient);
        float* outputs[3] = {&spacingOutX, &spacingOutY, &spacingOutZ};
        for (int axis = 0; axis < 3; ++axis) {
            *outputs[orient[axis] & 3] = lengths[axis];
        }
    } else {
        spacingOutX = lengths[0];
        spacingOutY = lengths[1];
        spacingOutZ = lengths[2];
    }
}

float VolumeMappableInterface::getMaximumVoxelSpacing() const
{
    float lengths[3];
    getVoxelSpacing(lengths[0], lengths[1], lengths[2]);
    const float largest = std::max(lengths[0], std::max(lengths[1], lengths[2]));
    return (largest == 0.0f) ? 1.0f : largest;
}

void VolumeMappableInterface::getDimensionsPCA(int64_t& dimOutX, int64_t& dimOutY, int64_t& dimOutZ) const
{
    dimOutX = 0;
    dimOutY = 0;
    dimOutZ = 0;
    std::vector<int64_t> dims;
    getDimensions(dims);
    if (dims.size() < 3) {
        return;
    }
    const VolumeSpace& space = getVolumeSpace();
    if (space.isPlumb()) {
        dimOutX = -1;
        dimOutY = -1;
        dimOutZ = -1;
        VolumeSpace::OrientTypes orient[3];
        space.getOrientation(orient);
        int64_t* outputs[3] = {&dimOutX, &dimOutY, &dimOutZ};
        for (int axis = 0; axis < 3; ++axis) {
            *outputs[orient[axis] & 3] = dims[axis];
        }
    } else {
        dimOutX = dims[0];
        dimOutY = dims[1];
        dimOutZ = dims[2];
    }
}

bool VolumeMappableInterface::matchesDimensions(const int64_t dimI, const int64_t dimJ, const int64_t dimK) const
{
    std::vector<int64_t> dims;
    getDimensions(dims);
    return dims.size() >= 3 && dims[0] == dimI && dims[1] == dimJ && dims[2] == dimK;
}

void VolumeMappableInterface::limitIndicesToValidIndices(int64_t& indexI, int64_t& indexJ, int64_t& indexK) const
{
    std::vector<int64_t> dims;
    getDimensions(dims);
    if (dims.size() < 3) {
        return;
    }
    int64_t* indices[3] = {&indexI, &indexJ, &indexK};
    for (int axis = 0; axis < 3; ++axis) {
        const int64_t maximum = std::max<int64_t>(dims[axis] - 1, 0);
        *indices[axis] = std::min(std::max<int64_t>(*indices[axis], 0), maximum);
    }
}

Vector3D VolumeMappableInterface::indexToSpace(const float indexI, const float indexJ, const float indexK) const
{
    float xyz[3];
    indexToSpace(indexI, indexJ, indexK, xyz);
    return Vector3D(xyz);
}

Vector3D VolumeMappableInterface::indexToSpace(const VoxelIJK& voxelIJK) const
{
    return indexToSpace(static_cast<float>(voxelIJK.i()), static_cast<float>(voxelIJK.j()),
                        static_cast<float>(voxelIJK.k()));
}

bool VolumeMappableInterface::isThin() const
{
    int64_t dimI, dimJ, dimK, frames, components;
    getDimensions(dimI, dimJ, dimK, frames, components);
    return dimI < 3 || dimJ < 3 || dimK < 3;
}

bool VolumeMappableInterface::isSingleSlice() const
{
    int64_t dimI, dimJ, dimK, frames, components;
    getDimensions(dimI, dimJ, dimK, frames, components);
    return dimI == 1 || dimJ == 1 || dimK == 1;
}

int32_t VolumeMappableInterface::getSingleSliceDimensionIndex() const
{
    switch (getSingleSliceViewPlane()) {
    case VolumeSliceViewPlaneEnum::PARASAGITTAL:
        return 0;
    case VolumeSliceViewPlaneEnum::CORONAL:
        return 1;
    default:
        return 2;
    }
}

VolumeSliceViewPlaneEnum::Enum VolumeMappableInterface::getSingleSliceViewPlane() const
{
    int64_t dimI, dimJ, dimK, frames, components;
    getDimensions(dimI, dimJ, dimK, frames, components);
    if (dimI == 1 && dimJ >= 2 && dimK >= 2) {
        return VolumeSliceViewPlaneEnum::PARASAGITTAL;
    }
    if (dimJ == 1 && dimI >= 2 && dimK >= 2) {
        return VolumeSliceViewPlaneEnum::CORONAL;
    }
    return VolumeSliceViewPlaneEnum::AXIAL;
}

void VolumeMappableInterface::getSingleSliceCornersIJK(VoxelIJK& firstCornerOut, VoxelIJK& secondCornerOut,
                                                       VoxelIJK& thirdCornerOut, VoxelIJK& fourthCornerOut) const
{
    int64_t dimI, dimJ, dimK, frames, components;
    getDimensions(dimI, dimJ, dimK, frames, components);
    const int64_t lastI = dimI - 1;
    const int64_t lastJ = dimJ - 1;
    const int64_t lastK = dimK - 1;
    firstCornerOut = VoxelIJK(0, 0, 0);
    switch (getSingleSliceViewPlane()) {
    case VolumeSliceViewPlaneEnum::PARASAGITTAL:
        secondCornerOut = VoxelIJK(0, lastJ, 0);
        thirdCornerOut = VoxelIJK(0, lastJ, lastK);
        fourthCornerOut = VoxelIJK(0, 0, lastK);
        break;
    case VolumeSliceViewPlaneEnum::CORONAL:
        secondCornerOut = VoxelIJK(lastI, 0, 0);
        thirdCornerOut = VoxelIJK(lastI, 0, lastK);
        fourthCornerOut = VoxelIJK(0, 0, lastK);
        break;
    default:
        secondCornerOut = VoxelIJK(lastI, 0, 0);
        thirdCornerOut = VoxelIJK(lastI, lastJ, 0);
        fourthCornerOut = VoxelIJK(0, lastJ, 0);
        break;
    }
}

void VolumeMappableInterface::getSingleSliceCornersXYZ(Vector3D& firstCornerOut, Vector3D& secondCornerOut,
                                                       Vector3D& thirdCornerOut, Vector3D& fourthCornerOut) const
{
    VoxelIJK corners[4];
    getSingleSliceCornersIJK(corners[0], corners[1], corners[2], corners[3]);
    Vector3D* outputs[4] = {&firstCornerOut, &secondCornerOut, &thirdCornerOut, &fourthCornerOut};
    for (int n = 0; n < 4; ++n) {
        *outputs[n] = indexToSpace(corners[n]);
    }
}

Vector3D VolumeMappableInterface::getSingleSliceNormalVector() const
{
    Vector3D corners[4];
    getSingleSliceCornersXYZ(corners[0], corners[1], corners[2], corners[3]);
    return (corners[3] - corners[0]).cross(corners[1] - corners[0]).normal();
}

Vector3D VolumeMappableInterface::getSingleSliceCenterXYZ() const
{
    int64_t dimI, dimJ, dimK, frames, components;
    getDimensions(dimI, dimJ, dimK, frames, components);
    if (dimI > 0 && dimJ > 0 && dimK > 0) {
        const int64_t centre[3] = {dimI / 2, dimJ / 2, dimK / 2};
        if (indexValid(centre[0], centre[1], centre[2], 0, 0)) {
            float xyz[3];
            indexToSpace(static_cast<float>(centre[0]), static_cast<float>(centre[1]), static_cast<float>(centre[2]),
                         xyz);
            return Vector3D(xyz);
        }
    }
    return Vector3D(0.0f, 0.0f, 0.0f);
}
