#include "VoxelColorUpdate.h"

namespace pelio {

VoxelColorUpdate::VoxelColorUpdate() : PelioObject(), m_mapIndex(-1), m_rgba{0, 0, 0, 0}, m_rgbaValid(false) {}

VoxelColorUpdate::VoxelColorUpdate(const VoxelColorUpdate& other)
    : PelioObject(other), m_voxels(other.m_voxels),
      m_mapIndex(other.m_mapIndex), m_rgba{other.m_rgba[0], other.m_rgba[1], other.m_rgba[2], other.m_rgba[3]},
      m_rgbaValid(other.m_rgbaValid)
{
}

VoxelColorUpdate& VoxelColorUpdate::operator=(const VoxelColorUpdate& other)
{
    if (this != &other) {
        PelioObject::operator=(other);
        m_voxels = other.m_voxels;
        m_mapIndex = other.m_mapIndex;
        for (int i = 0; i < 4; ++i) {
            m_rgba[i] = other.m_rgba[i];
        }
        m_rgbaValid = other.m_rgbaValid;
    }
    return *this;
}

VoxelColorUpdate::~VoxelColorUpdate() {}

AString VoxelColorUpdate::toString() const
{
    return "VoxelColorUpdate";
}

void VoxelColorUpdate::addVoxel(const VoxelIJK& voxel)
{
    m_voxels.push_back(voxel);
}

void VoxelColorUpdate::addVoxel(int64_t i, int64_t j, int64_t k)
{
    m_voxels.emplace_back(i, j, k);
}

void VoxelColorUpdate::addVoxels(const std::vector<VoxelIJK>& voxels)
{
    m_voxels.insert(m_voxels.end(), voxels.begin(), voxels.end());
}

void VoxelColorUpdate::setRGBA(const uint8_t rgba[4])
{
    for (int i = 0; i < 4; ++i) {
        m_rgba[i] = rgba[i];
    }
    m_rgbaValid = true;
}

void VoxelColorUpdate::clear()
{
    m_voxels.clear();
    m_mapIndex = -1;
    m_rgbaValid = false;
}

bool VoxelColorUpdate::isValid() const
{
    return m_rgbaValid && (m_mapIndex >= 0) && !m_voxels.empty();
}

} // namespace pelio
