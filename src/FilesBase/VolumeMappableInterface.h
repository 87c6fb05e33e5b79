#pragma once

#include <cstdint>
#include <vector>

#include "AString.h"
#include "Vector3D.h"
#include "VolumeSliceViewPlaneEnum.h"
#include "VolumeToImageMappingModeEnum.h"
#include "VoxelIJK.h"

namespace pelio {

class BoundingBox;
class GraphicsPrimitiveV3fT2f;
class GraphicsPrimitiveV3fT3f;
class HistologySlice;
class MediaFile;
class PelioMappableDataFile;
class TabDrawingInfo;
class VolumeSpace;

/// Anything that can be drawn and sampled as a volume.
class VolumeMappableInterface
{
public:
    virtual ~VolumeMappableInterface();

    virtual PelioMappableDataFile* castToVolumeMappableDataFile() = 0;
    virtual const PelioMappableDataFile* castToVolumeMappableDataFile() const = 0;

    virtual void getDimensions(int64_t& dimOut1, int64_t& dimOut2, int64_t& dimOut3, int64_t& dimTimeOut,
                               int64_t& numComponents) const = 0;
    virtual void getDimensions(std::vector<int64_t>& dimsOut) const = 0;
    virtual const int64_t& getNumberOfComponents() const = 0;

    virtual float getVoxelValue(const float* coordinateIn, bool* validOut = nullptr, const int64_t mapIndex = 0,
                                const int64_t component = 0) const = 0;
    virtual float getVoxelValue(const float coordinateX, const float coordinateY, const float coordinateZ,
                                bool* validOut = nullptr, const int64_t mapIndex = 0,
                                const int64_t component = 0) const = 0;

    virtual void indexToSpace(const float& indexIn1, const float& indexIn2, const float& indexIn3, float& coordOut1,
                              float& coordOut2, float& coordOut3) const = 0;
    virtual void indexToSpace(const float& indexIn1, const float& indexIn2, const float& indexIn3,
                              float* coordOut) const = 0;
    virtual void indexToSpace(const int64_t* indexIn, float* coordOut) const = 0;

    virtual void enclosingVoxel(const float& coordIn1, const float& coordIn2, const float& coordIn3, int64_t& indexOut1,
                                int64_t& indexOut2, int64_t& indexOut3) const = 0;
    virtual void enclosingVoxel(const float* coordIn, int64_t* indexOut) const = 0;

    virtual bool indexValid(const int64_t& indexIn1, const int64_t& indexIn2, const int64_t& indexIn3,
                            const int64_t brickIndex = 0, const int64_t component = 0) const = 0;
    virtual bool indexValid(const int64_t* indexIn, const int64_t brickIndex = 0,
                            const int64_t component = 0) const = 0;

    virtual void getVoxelSpaceBoundingBox(BoundingBox& boundingBoxOut) const = 0;
    virtual void getNonZeroVoxelCoordinateBoundingBox(const int32_t mapIndex, BoundingBox& boundingBoxOut) const = 0;

    /// The colouring slots return the number of voxels given a non-zero alpha.
    virtual int64_t getVoxelColorsForSliceInMap(const int32_t mapIndex, const VolumeSliceViewPlaneEnum::Enum slicePlane,
                                                const int64_t sliceIndex, const TabDrawingInfo& tabDrawingInfo,
                                                uint8_t* rgbaOut) const = 0;
    virtual int64_t getVoxelColorsForSliceInMap(const int32_t mapIndex, const int64_t firstVoxelIJK[3],
                                                const int64_t rowStepIJK[3], const int64_t columnStepIJK[3],
                                                const int64_t numberOfRows, const int64_t numberOfColumns,
                                                const TabDrawingInfo& tabDrawingInfo, uint8_t* rgbaOut) const = 0;
    virtual int64_t getVoxelColorsForSubSliceInMap(const int32_t mapIndex,
                                                   const VolumeSliceViewPlaneEnum::Enum slicePlane,
                                                   const int64_t sliceIndex, const int64_t firstCornerVoxelIndex[3],
                                                   const int64_t lastCornerVoxelIndex[3],
                                                   const int64_t voxelCountIJK[3], const TabDrawingInfo& tabDrawingInfo,
                                                   uint8_t* rgbaOut) const = 0;
    virtual void getVoxelColorInMap(const int64_t indexI, const int64_t indexJ, const int64_t indexK,
                                    const int32_t mapIndex, const TabDrawingInfo& tabDrawingInfo,
                                    uint8_t rgbaOut[4]) const = 0;
    virtual void getVoxelColorInMap(const int64_t indexI, const int64_t indexJ, const int64_t indexK,
                                    const int32_t mapIndex, uint8_t rgbaOut[4]) const = 0;

    virtual GraphicsPrimitiveV3fT2f*
    getSingleSliceVolumeDrawingPrimitive(const int32_t mapIndex, const TabDrawingInfo& tabDrawingInfo) const = 0;
    virtual GraphicsPrimitiveV3fT3f*
    getVolumeDrawingTriangleStripPrimitive(const int32_t mapIndex, const TabDrawingInfo& tabDrawingInfo) const = 0;
    virtual GraphicsPrimitiveV3fT3f*
    getVolumeDrawingTriangleFanPrimitive(const int32_t mapIndex, const TabDrawingInfo& tabDrawingInfo) const = 0;
    virtual GraphicsPrimitiveV3fT3f* getVolumeDrawingTrianglesPrimitive(const int32_t mapIndex,
                                                                        const TabDrawingInfo& tabDrawingInfo) const = 0;
    virtual GraphicsPrimitiveV3fT2f*
    getHistologyImageIntersectionPrimitive(const int32_t mapIndex, const TabDrawingInfo& tabDrawingInfo,
                                           const MediaFile* mediaFile,
                                           const VolumeToImageMappingModeEnum::Enum volumeMappingMode,
                                           const float volumeMappingThickness, AString& errorMessageOut) const = 0;
    virtual GraphicsPrimitiveV3fT2f*
    getHistologySliceIntersectionPrimitive(const int32_t mapIndex, const TabDrawingInfo& tabDrawingInfo,
                                           const HistologySlice* histologySlice,
                                           const VolumeToImageMappingModeEnum::Enum volumeMappingMode,
                                           const float volumeMappingThickness, AString& errorMessageOut) const = 0;

    virtual const VolumeSpace& getVolumeSpace() const = 0;

    /* Built only on the virtual operations above. */

    /// Lengths of the i, j and k steps, in index order.
    void getVoxelSpacing(float& spacingOutI, float& spacingOutJ, float& spacingOutK) const;
    /// Step lengths along x, y and z (index order when oblique).
    void getVoxelSpacingPCA(float& spacingOutX, float& spacingOutY, float& spacingOutZ) const;
    float getMaximumVoxelSpacing() const;
    void getDimensionsPCA(int64_t& dimOutX, int64_t& dimOutY, int64_t& dimOutZ) const;
    bool matchesDimensions(const int64_t dimI, const int64_t dimJ, const int64_t dimK) const;
    void limitIndicesToValidIndices(int64_t& indexI, int64_t& indexJ, int64_t& indexK) const;
    Vector3D indexToSpace(const float indexI, const float indexJ, const float indexK) const;
    Vector3D indexToSpace(const VoxelIJK& voxelIJK) const;
    bool isThin() const;
    bool isSingleSlice() const;
    int32_t getSingleSliceDimensionIndex() const;
    VolumeSliceViewPlaneEnum::Enum getSingleSliceViewPlane() const;
    void getSingleSliceCornersIJK(VoxelIJK& firstCornerOut, VoxelIJK& secondCornerOut, VoxelIJK& thirdCornerOut,
                                  VoxelIJK& fourthCornerOut) const;
    void getSingleSliceCornersXYZ(Vector3D& firstCornerOut, Vector3D& secondCornerOut, Vector3D& thirdCornerOut,
                                  Vector3D& fourthCornerOut) const;
    Vector3D getSingleSliceNormalVector() const;
    Vector3D getSingleSliceCenterXYZ() const;
};

} // namespace pelio
