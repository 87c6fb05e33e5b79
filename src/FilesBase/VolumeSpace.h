#pragma once

#include <cstdint>
#include <vector>

class QXmlStreamReader;
class QXmlStreamWriter;

namespace pelio {

class Vector3D;

/// The voxel grid of a volume: its three dimensions and the affine (sform)
/// from voxel index to millimetre coordinates, with its inverse.
class VolumeSpace
{
public:
    /// Direction of one index axis: (value & 3) is the world axis, bit 4 means reversed.
    enum OrientTypes : int32_t
    {
        LEFT_TO_RIGHT = 0,
        POSTERIOR_TO_ANTERIOR = 1,
        INFERIOR_TO_SUPERIOR = 2,
        RIGHT_TO_LEFT = 4,
        ANTERIOR_TO_POSTERIOR = 5,
        SUPERIOR_TO_INFERIOR = 6
    };

    VolumeSpace();
    VolumeSpace(const int64_t dims[3], const std::vector<std::vector<float>>& sform);
    VolumeSpace(const int64_t dims[3], const float sform[12]);

    /// Throws PelioException unless the sform is 3 or 4 rows of 4 values; the
    /// space is unchanged then.
    void setSpace(const int64_t dims[3], const std::vector<std::vector<float>>& sform);
    /// The first three rows, row by row; the fourth row becomes (0, 0, 0, 1).
    void setSpace(const int64_t dims[3], const float sform[12]);

    const int64_t* getDims() const { return m_dims; }
    const std::vector<std::vector<float>>& getSform() const { return m_sform; }

    template <typename T> bool indexValid(const T& i, const T& j, const T& k) const
    {
        return i >= 0 && i < m_dims[0] && j >= 0 && j < m_dims[1] && k >= 0 && k < m_dims[2];
    }
    template <typename T> bool indexValid(const T* ijk) const { return indexValid(ijk[0], ijk[1], ijk[2]); }

    /// Voxel index (float or integer) to millimetres.
    void indexToSpace(const float& i, const float& j, const float& k, float& xOut, float& yOut, float& zOut) const;
    template <typename T>
    void indexToSpace(const T& i, const T& j, const T& k, float& xOut, float& yOut, float& zOut) const
    {
        indexToSpace(static_cast<float>(i), static_cast<float>(j), static_cast<float>(k), xOut, yOut, zOut);
    }
    template <typename T> void indexToSpace(const T& i, const T& j, const T& k, float* xyzOut) const
    {
        indexToSpace(i, j, k, xyzOut[0], xyzOut[1], xyzOut[2]);
    }
    template <typename T> void indexToSpace(const T* ijk, float& xOut, float& yOut, float& zOut) const
    {
        indexToSpace(ijk[0], ijk[1], ijk[2], xOut, yOut, zOut);
    }
    template <typename T> void indexToSpace(const T* ijk, float* xyzOut) const
    {
        indexToSpace(ijk[0], ijk[1], ijk[2], xyzOut[0], xyzOut[1], xyzOut[2]);
    }

    /// Millimetres to a continuous voxel index.
    void spaceToIndex(const float& x, const float& y, const float& z, float& iOut, float& jOut, float& kOut) const;
    void spaceToIndex(const float& x, const float& y, const float& z, float* ijkOut) const
    {
        spaceToIndex(x, y, z, ijkOut[0], ijkOut[1], ijkOut[2]);
    }
    void spaceToIndex(const float* xyz, float& iOut, float& jOut, float& kOut) const
    {
        spaceToIndex(xyz[0], xyz[1], xyz[2], iOut, jOut, kOut);
    }
    void spaceToIndex(const float* xyz, float* ijkOut) const
    {
        spaceToIndex(xyz[0], xyz[1], xyz[2], ijkOut[0], ijkOut[1], ijkOut[2]);
    }

    /// Millimetres to the voxel whose centre is nearest; half-way goes up. May lie outside the grid.
    void enclosingVoxel(const float& x, const float& y, const float& z, int64_t& iOut, int64_t& jOut,
                        int64_t& kOut) const;
    void enclosingVoxel(const float& x, const float& y, const float& z, int64_t* ijkOut) const
    {
        enclosingVoxel(x, y, z, ijkOut[0], ijkOut[1], ijkOut[2]);
    }
    void enclosingVoxel(const float* xyz, int64_t& iOut, int64_t& jOut, int64_t& kOut) const
    {
        enclosingVoxel(xyz[0], xyz[1], xyz[2], iOut, jOut, kOut);
    }
    void enclosingVoxel(const float* xyz, int64_t* ijkOut) const
    {
        enclosingVoxel(xyz[0], xyz[1], xyz[2], ijkOut[0], ijkOut[1], ijkOut[2]);
    }

    void getSpacingVectors(Vector3D& iStepOut, Vector3D& jStepOut, Vector3D& kStepOut, Vector3D& originOut) const;
    float getVoxelVolume() const;
    bool isPlumb() const;
    /// Throws PelioException when the space is oblique.
    void getOrientAndSpacingForPlumb(OrientTypes orientOut[3], float spacingOut[3], float originOut[3]) const;
    void getOrientation(OrientTypes orientOut[3]) const;

    /// Equal dimensions and sforms equal to about 0.1%, same signs.
    bool matches(const VolumeSpace& right) const;
    bool operator==(const VolumeSpace& right) const;
    bool operator!=(const VolumeSpace& right) const { return !(*this == right); }

    void readCiftiXML1(QXmlStreamReader& xml);
    void readCiftiXML2(QXmlStreamReader& xml);
    void writeCiftiXML1(QXmlStreamWriter& xml) const;
    void writeCiftiXML2(QXmlStreamWriter& xml) const;

private:
    void readCiftiXML(QXmlStreamReader& xml, bool ciftiVersion2);
    void writeCiftiXML(QXmlStreamWriter& xml, bool ciftiVersion2) const;
    void computeInverse();

    int64_t m_dims[3];
    std::vector<std::vector<float>> m_sform;
    std::vector<std::vector<float>> m_inverse;
};

} // namespace pelio
