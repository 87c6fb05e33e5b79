#pragma once

#include <memory>

#include "AString.h"
#include "LinearEquationTransform.h"
#include "PelioObject.h"
#include "Vector3D.h"

namespace pelio {

class VolumeMappableInterface;

/// Maps millimetre coordinates to 3-D texture coordinates of a volume held
/// with one texel per voxel. The volume must outlive the mapper.
class VolumeTextureCoordinateMapper : public PelioObject
{
public:
    explicit VolumeTextureCoordinateMapper(const VolumeMappableInterface* volume);
    ~VolumeTextureCoordinateMapper() override;

    VolumeTextureCoordinateMapper(const VolumeTextureCoordinateMapper&) = delete;
    VolumeTextureCoordinateMapper& operator=(const VolumeTextureCoordinateMapper&) = delete;

    bool isValid() const { return m_valid; }
    /// Not clamped: points outside the grid give values outside [0, 1].
    Vector3D mapXyzToStr(const Vector3D& xyz) const;
    /// Prints the mapping of one coordinate to standard output, for diagnosis.
    void testMapXyzToStr(const AString& name, const Vector3D& xyz) const;

    AString toString() const override;

private:
    AString volumeFileName() const;

    const VolumeMappableInterface* m_volume;
    std::unique_ptr<LinearEquationTransform> m_transforms[3];
    bool m_valid = false;
};

} // namespace pelio
