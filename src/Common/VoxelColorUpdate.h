#pragma once

#include <cstdint>
#include <vector>

#include "PelioObject.h"
#include "VoxelIJK.h"

namespace pelio {

/// Voxels of one volume map that were given one new colour, so that only those
/// voxels are recoloured.
class VoxelColorUpdate : public PelioObject
{
public:
    VoxelColorUpdate();
    VoxelColorUpdate(const VoxelColorUpdate& other);
    VoxelColorUpdate& operator=(const VoxelColorUpdate& other);
    virtual ~VoxelColorUpdate();

    virtual AString toString() const override;

    void addVoxel(const VoxelIJK& voxel);
    void addVoxel(int64_t i, int64_t j, int64_t k);
    void addVoxels(const std::vector<VoxelIJK>& voxels);

    void setMapIndex(int32_t mapIndex) { m_mapIndex = mapIndex; }
    int32_t getMapIndex() const { return m_mapIndex; }

    void setRGBA(const uint8_t rgba[4]);
    const uint8_t* getRGBA() const { return m_rgba; }

    int32_t getNumberOfVoxels() const { return static_cast<int32_t>(m_voxels.size()); }
    const VoxelIJK& getVoxel(int32_t index) const { return m_voxels[index]; }

    void clear();
    bool isValid() const;

private:
    std::vector<VoxelIJK> m_voxels;
    int32_t m_mapIndex;
    uint8_t m_rgba[4];
    bool m_rgbaValid;
};

} // namespace pelio
