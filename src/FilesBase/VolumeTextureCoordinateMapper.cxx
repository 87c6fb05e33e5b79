#include "VolumeTextureCoordinateMapper.h"

#include <iostream>
#include <vector>

#include "DataFile.h"
#include "PelioLogger.h"
#include "VolumeMappableInterface.h"
#include "VolumeSpace.h"

using namespace pelio;

VolumeTextureCoordinateMapper::VolumeTextureCoordinateMapper(const VolumeMappableInterface* volume) : m_volume(volume)
{
    if (m_volume == nullptr) {
        return;
    }
    std::vector<int64_t> dims;
    m_volume->getDimensions(dims);
    if (dims.size() < 3) {
        return;
    }
    if (dims[0] < 1 || dims[1] < 1 || dims[2] < 1) {
        PelioLogWarning("Volume type file has a dimension less than one: " + volumeFileName());
        return;
    }
    for (int axis = 0; axis < 3; ++axis) {
        const int64_t d = dims[axis];
        if (d > 1) {
            // Texel centres: index n maps to (n + 0.5) / d.
            const float h = static_cast<float>(0.5 / static_cast<double>(static_cast<float>(d)));
            AString errorMessage;
            m_transforms[axis] = LinearEquationTransform::newInstance(0.0f, static_cast<float>(d - 1), h, 1.0f - h,
                                                                      0.0f, h, errorMessage);
        }
    }
    m_valid = true;
}

VolumeTextureCoordinateMapper::~VolumeTextureCoordinateMapper() = default;

Vector3D VolumeTextureCoordinateMapper::mapXyzToStr(const Vector3D& xyz) const
{
    Vector3D str(0.5f, 0.5f, 0.5f);
    if (m_valid) {
        float ijk[3];
        m_volume->getVolumeSpace().spaceToIndex(xyz[0], xyz[1], xyz[2], ijk);
        for (int axis = 0; axis < 3; ++axis) {
            if (m_transforms[axis]) {
                str[axis] = m_transforms[axis]->transform(ijk[axis]);
            }
        }
    }
    return str;
}

void VolumeTextureCoordinateMapper::testMapXyzToStr(const AString& name, const Vector3D& xyz) const
{
    if (!m_valid) {
        std::cout << "VolumeTextureCoordinateMapper is invalid" << std::endl;
        return;
    }
    float ijk[3];
    m_volume->getVolumeSpace().spaceToIndex(xyz[0], xyz[1], xyz[2], ijk);
    Vector3D str(0.0f, 0.0f, 0.0f);
    for (int axis = 0; axis < 3; ++axis) {
        if (m_transforms[axis]) {
            str[axis] = m_transforms[axis]->transform(ijk[axis]);
        }
    }
    std::cout << (name + " " + volumeFileName()).toStdString() << std::endl;
    std::cout << ("    XYZ: " + xyz.toString(8) + " IJK: " + Vector3D(ijk).toString(3) + " STR: " + str.toString(8))
                     .toStdString()
              << std::endl;
}

AString VolumeTextureCoordinateMapper::toString() const
{
    return "VolumeTextureCoordinateMapper";
}

AString VolumeTextureCoordinateMapper::volumeFileName() const
{
    const DataFile* dataFile = dynamic_cast<const DataFile*>(m_volume);
    return (dataFile != nullptr) ? dataFile->getFileName() : AString();
}
