#pragma once

#include "VolumeBase.h"

namespace pelio {

/// The smallest concrete volume: the drawing and colouring slots do nothing.
class VolumeBaseTestVolume : public VolumeBase
{
public:
    using VolumeBase::VolumeBase;

    PelioMappableDataFile* castToVolumeMappableDataFile() override { return nullptr; }
    const PelioMappableDataFile* castToVolumeMappableDataFile() const override { return nullptr; }
    void getVoxelSpaceBoundingBox(BoundingBox&) const override {}
    void getNonZeroVoxelCoordinateBoundingBox(const int32_t, BoundingBox&) const override {}
    int64_t getVoxelColorsForSliceInMap(const int32_t, const VolumeSliceViewPlaneEnum::Enum, const int64_t,
                                        const TabDrawingInfo&, uint8_t*) const override
    {
        return 0;
    }
    int64_t getVoxelColorsForSliceInMap(const int32_t, const int64_t[3], const int64_t[3], const int64_t[3],
                                        const int64_t, const int64_t, const TabDrawingInfo&, uint8_t*) const override
    {
        return 0;
    }
    int64_t getVoxelColorsForSubSliceInMap(const int32_t, const VolumeSliceViewPlaneEnum::Enum, const int64_t,
                                           const int64_t[3], const int64_t[3], const int64_t[3], const TabDrawingInfo&,
                                           uint8_t*) const override
    {
        return 0;
    }
    void getVoxelColorInMap(const int64_t, const int64_t, const int64_t, const int32_t, const TabDrawingInfo&,
                            uint8_t[4]) const override
    {
    }
    void getVoxelColorInMap(const int64_t, const int64_t, const int64_t, const int32_t, uint8_t[4]) const override {}
    GraphicsPrimitiveV3fT2f* getSingleSliceVolumeDrawingPrimitive(const int32_t, const TabDrawingInfo&) const override
    {
        return nullptr;
    }
    GraphicsPrimitiveV3fT3f* getVolumeDrawingTriangleStripPrimitive(const int32_t, const TabDrawingInfo&) const override
    {
        return nullptr;
    }
    GraphicsPrimitiveV3fT3f* getVolumeDrawingTriangleFanPrimitive(const int32_t, const TabDrawingInfo&) const override
    {
        return nullptr;
    }
    GraphicsPrimitiveV3fT3f* getVolumeDrawingTrianglesPrimitive(const int32_t, const TabDrawingInfo&) const override
    {
        return nullptr;
    }
    GraphicsPrimitiveV3fT2f* getHistologyImageIntersectionPrimitive(const int32_t, const TabDrawingInfo&,
                                                                    const MediaFile*,
                                                                    const VolumeToImageMappingModeEnum::Enum,
                                                                    const float, AString&) const override
    {
        return nullptr;
    }
    GraphicsPrimitiveV3fT2f* getHistologySliceIntersectionPrimitive(const int32_t, const TabDrawingInfo&,
                                                                    const HistologySlice*,
                                                                    const VolumeToImageMappingModeEnum::Enum,
                                                                    const float, AString&) const override
    {
        return nullptr;
    }

    void setModified() override
    {
        ++m_setModifiedCalls;
        VolumeBase::setModified();
    }
    int m_setModifiedCalls = 0;

    /// Stand-in header, to see that clear releases it.
    void setHeader(AbstractHeader* header) { m_header.grabNew(header); }
    bool hasHeader() const { return static_cast<bool>(m_header); }
};

} // namespace pelio
