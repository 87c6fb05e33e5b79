#include "VolumeBase.h"

#include <algorithm>

#include "DataFileException.h"
#include "PelioException.h"

using namespace pelio;

/* ------------------------------------------------------------- voxel storage */

VolumeBase::VolumeStorage::VolumeStorage() : m_dims{0, 0, 0, 0, 0}, m_skip{0, 0, 0, 0, 0} {}

VolumeBase::VolumeStorage::VolumeStorage(const int64_t dimsIn[5]) : VolumeStorage()
{
    reinitialize(dimsIn);
}

void VolumeBase::VolumeStorage::reinitialize(const int64_t dimsIn[5])
{
    for (int d = 0; d < 5; ++d) {
        if (dimsIn[d] <= 0) {
            throw DataFileException("VolumeStorage dimensions must be positive");
        }
        m_dims[d] = dimsIn[d];
    }
    // Sizes come from file headers: a product that overflows must not turn into a small or negative allocation.
    int64_t skip[5];
    skip[0] = m_dims[0];
    for (int d = 1; d < 5; ++d) {
        if (__builtin_mul_overflow(skip[d - 1], m_dims[d], &skip[d])) {
            throw DataFileException("VolumeStorage dimensions are too large");
        }
    }
    if (static_cast<uint64_t>(skip[4]) > m_data.max_size()) {
        throw DataFileException("VolumeStorage dimensions are too large");
    }
    m_data.resize(static_cast<size_t>(skip[4]), 0.0f);
    std::copy(skip, skip + 5, m_skip);
}

void VolumeBase::VolumeStorage::getDimensions(std::vector<int64_t>& dimsOut) const
{
    dimsOut.assign(m_dims, m_dims + 5);
}

void VolumeBase::VolumeStorage::getDimensions(int64_t& dimOut1, int64_t& dimOut2, int64_t& dimOut3, int64_t& dimOut4,
                                              int64_t& dimOut5) const
{
    dimOut1 = m_dims[0];
    dimOut2 = m_dims[1];
    dimOut3 = m_dims[2];
    dimOut4 = m_dims[3];
    dimOut5 = m_dims[4];
}

std::vector<int64_t> VolumeBase::VolumeStorage::getDimensions() const
{
    return std::vector<int64_t>(m_dims, m_dims + 5);
}

void VolumeBase::VolumeStorage::setFrame(const float* frameIn, const int64_t frame, const int64_t component)
{
    std::copy(frameIn, frameIn + m_skip[2], m_data.begin() + (frame * m_skip[2] + component * m_skip[3]));
}

void VolumeBase::VolumeStorage::setValueAllVoxels(const float value)
{
    std::fill(m_data.begin(), m_data.end(), value);
}

void VolumeBase::VolumeStorage::clear()
{
    m_data.clear();
    std::fill(m_dims, m_dims + 5, 0);
    std::fill(m_skip, m_skip + 5, 0);
}

void VolumeBase::VolumeStorage::swap(VolumeStorage& other)
{
    m_data.swap(other.m_data);
    std::swap(m_dims, other.m_dims);
    std::swap(m_skip, other.m_skip);
}

/* --------------------------------------------------------------- volume base */

VolumeBase::VolumeBase() : m_dimensions{0, 0, 0}, m_modified(false) {}

VolumeBase::VolumeBase(const std::vector<int64_t>& dimensionsIn, const std::vector<std::vector<float>>& indexToSpace,
                       const int64_t numComponents)
    : m_dimensions{0, 0, 0}, m_modified(false)
{
    reinitialize(dimensionsIn, indexToSpace, numComponents);
    m_modified = true;
}

VolumeBase::~VolumeBase() = default;

void VolumeBase::reinitialize(const std::vector<int64_t>& dimensionsIn,
                              const std::vector<std::vector<float>>& indexToSpace, const int64_t numComponents)
{
    clear();
    if (dimensionsIn.size() < 3) {
        throw DataFileException("volume files must have 3 or more dimensions");
    }
    m_dimensions = dimensionsIn;
    int64_t storageDims[5] = {dimensionsIn[0], dimensionsIn[1], dimensionsIn[2], 1, numComponents};
    for (size_t d = 3; d < dimensionsIn.size(); ++d) {
        if (__builtin_mul_overflow(storageDims[3], dimensionsIn[d], &storageDims[3])) {
            throw DataFileException("VolumeStorage dimensions are too large");
        }
    }
    m_volSpace.setSpace(storageDims, indexToSpace);
    // A single voxel with that many frames is taken to be some other kind of file.
    if (storageDims[0] == 1 && storageDims[1] == 1 && storageDims[2] == 1 && storageDims[3] > 10000) {
        throw DataFileException("this file doesn't appear to be a volume file");
    }
    m_storage.reinitialize(storageDims);
}

void VolumeBase::clear()
{
    m_storage.clear();
    m_dimensions = {0, 0, 0};
    m_header = PelioPointer<AbstractHeader>();
}

void VolumeBase::addSubvolumes(const int64_t numToAdd)
{
    int64_t dims[5];
    m_storage.getDimensions(dims[0], dims[1], dims[2], dims[3], dims[4]);
    if (dims[3] <= 0) {
        throw DataFileException("cannot call addSubvolumes on an uninitialized VolumeFile");
    }
    const int64_t oldFrames = dims[3];
    int64_t newDims[5] = {dims[0], dims[1], dims[2], 0, dims[4]};
    if (__builtin_add_overflow(oldFrames, numToAdd, &newDims[3])) {
        throw DataFileException("VolumeStorage dimensions are too large");
    }
    VolumeStorage newStorage(newDims);
    m_dimensions = {dims[0], dims[1], dims[2], newDims[3]};
    for (int64_t c = 0; c < dims[4]; ++c) {
        for (int64_t f = 0; f < oldFrames; ++f) {
            newStorage.setFrame(m_storage.getFrame(f, c), f, c);
        }
    }
    m_storage.swap(newStorage);
    setModified();
}

void VolumeBase::setVolumeSpace(const std::vector<std::vector<float>>& indexToSpace)
{
    m_volSpace.setSpace(m_storage.m_dims, indexToSpace);
    setModified();
}

void VolumeBase::reorient(const VolumeSpace::OrientTypes newOrient[3])
{
    // Guard the table lookups below against values that name no axis or repeat one.
    bool worldAxisUsed[3] = {false, false, false};
    for (int n = 0; n < 3; ++n) {
        const int worldAxis = newOrient[n] & 3;
        if (worldAxis > 2 || (newOrient[n] & ~7) != 0 || worldAxisUsed[worldAxis]) {
            throw PelioException("reorient needs three different axes");
        }
        worldAxisUsed[worldAxis] = true;
    }

    VolumeSpace::OrientTypes curOrient[3];
    m_volSpace.getOrientation(curOrient);
    if (curOrient[0] == newOrient[0] && curOrient[1] == newOrient[1] && curOrient[2] == newOrient[2]) {
        return;
    }
    int indexAxisAlongWorld[3] = {0, 1, 2};
    for (int n = 0; n < 3; ++n) {
        indexAxisAlongWorld[curOrient[n] & 3] = n;
    }

    int64_t oldDims[5];
    m_storage.getDimensions(oldDims[0], oldDims[1], oldDims[2], oldDims[3], oldDims[4]);
    int source[3];
    bool flip[3];
    int64_t newDims[5] = {0, 0, 0, oldDims[3], oldDims[4]};
    for (int n = 0; n < 3; ++n) {
        source[n] = indexAxisAlongWorld[newOrient[n] & 3];
        flip[n] = ((newOrient[n] & 4) != (curOrient[source[n]] & 4));
        newDims[n] = oldDims[source[n]];
    }

    VolumeStorage newStorage(newDims);
    for (int64_t c = 0; c < oldDims[4]; ++c) {
        for (int64_t f = 0; f < oldDims[3]; ++f) {
            const float* oldFrame = m_storage.getFrame(f, c);
            float* newFrame = newStorage.m_data.data() + newStorage.getIndex(0, 0, 0, f, c);
            int64_t newIndex[3];
            int64_t oldIndex[3];
            int64_t out = 0;
            for (newIndex[2] = 0; newIndex[2] < newDims[2]; ++newIndex[2]) {
                for (newIndex[1] = 0; newIndex[1] < newDims[1]; ++newIndex[1]) {
                    for (newIndex[0] = 0; newIndex[0] < newDims[0]; ++newIndex[0]) {
                        for (int n = 0; n < 3; ++n) {
                            oldIndex[source[n]] = flip[n] ? (newDims[n] - 1 - newIndex[n]) : newIndex[n];
                        }
                        newFrame[out++] = oldFrame[oldIndex[0] + oldIndex[1] * m_storage.m_skip[0] +
                                                   oldIndex[2] * m_storage.m_skip[1]];
                    }
                }
            }
        }
    }

    const std::vector<std::vector<float>>& oldSform = m_volSpace.getSform();
    std::vector<std::vector<float>> newSform = oldSform;
    for (int n = 0; n < 3; ++n) {
        for (int r = 0; r < 3; ++r) {
            const float oldElement = oldSform[r][source[n]];
            newSform[r][n] = flip[n] ? -oldElement : oldElement;
            if (flip[n]) {
                newSform[r][3] += static_cast<float>(newDims[n] - 1) * oldElement;
            }
        }
    }

    m_volSpace.setSpace(newDims, newSform);
    for (int n = 0; n < 3; ++n) {
        m_dimensions[n] = newDims[n];
    }
    m_storage.swap(newStorage);
    setModified();
}

void VolumeBase::indexToSpace(const float& indexIn1, const float& indexIn2, const float& indexIn3, float& coordOut1,
                              float& coordOut2, float& coordOut3) const
{
    m_volSpace.indexToSpace(indexIn1, indexIn2, indexIn3, coordOut1, coordOut2, coordOut3);
}

void VolumeBase::indexToSpace(const float& indexIn1, const float& indexIn2, const float& indexIn3,
                              float* coordOut) const
{
    indexToSpace(indexIn1, indexIn2, indexIn3, coordOut[0], coordOut[1], coordOut[2]);
}

void VolumeBase::indexToSpace(const int64_t* indexIn, float* coordOut) const
{
    indexToSpace(static_cast<float>(indexIn[0]), static_cast<float>(indexIn[1]), static_cast<float>(indexIn[2]),
                 coordOut[0], coordOut[1], coordOut[2]);
}

void VolumeBase::indexToSpace(const int64_t* indexIn, float& coordOut1, float& coordOut2, float& coordOut3) const
{
    indexToSpace(static_cast<float>(indexIn[0]), static_cast<float>(indexIn[1]), static_cast<float>(indexIn[2]),
                 coordOut1, coordOut2, coordOut3);
}

void VolumeBase::indexToSpace(const float* indexIn, float* coordOut) const
{
    indexToSpace(indexIn[0], indexIn[1], indexIn[2], coordOut[0], coordOut[1], coordOut[2]);
}

void VolumeBase::indexToSpace(const float* indexIn, float& coordOut1, float& coordOut2, float& coordOut3) const
{
    indexToSpace(indexIn[0], indexIn[1], indexIn[2], coordOut1, coordOut2, coordOut3);
}

void VolumeBase::enclosingVoxel(const float& coordIn1, const float& coordIn2, const float& coordIn3, int64_t& indexOut1,
                                int64_t& indexOut2, int64_t& indexOut3) const
{
    m_volSpace.enclosingVoxel(coordIn1, coordIn2, coordIn3, indexOut1, indexOut2, indexOut3);
}

void VolumeBase::enclosingVoxel(const float* coordIn, int64_t* indexOut) const
{
    enclosingVoxel(coordIn[0], coordIn[1], coordIn[2], indexOut[0], indexOut[1], indexOut[2]);
}

void VolumeBase::enclosingVoxel(const float& coordIn1, const float& coordIn2, const float& coordIn3,
                                int64_t* indexOut) const
{
    enclosingVoxel(coordIn1, coordIn2, coordIn3, indexOut[0], indexOut[1], indexOut[2]);
}

void VolumeBase::enclosingVoxel(const float* coordIn, int64_t& indexOut1, int64_t& indexOut2, int64_t& indexOut3) const
{
    enclosingVoxel(coordIn[0], coordIn[1], coordIn[2], indexOut1, indexOut2, indexOut3);
}

float VolumeBase::getVoxelValue(const float* coordinateIn, bool* validOut, const int64_t mapIndex,
                                const int64_t component) const
{
    return getVoxelValue(coordinateIn[0], coordinateIn[1], coordinateIn[2], validOut, mapIndex, component);
}

float VolumeBase::getVoxelValue(const float coordinateX, const float coordinateY, const float coordinateZ,
                                bool* validOut, const int64_t mapIndex, const int64_t component) const
{
    if (validOut != nullptr) {
        *validOut = false;
    }
    int64_t ijk[3];
    enclosingVoxel(coordinateX, coordinateY, coordinateZ, ijk[0], ijk[1], ijk[2]);
    if (indexValid(ijk[0], ijk[1], ijk[2], mapIndex, component)) {
        if (validOut != nullptr) {
            *validOut = true;
        }
        return getValue(ijk[0], ijk[1], ijk[2], mapIndex, component);
    }
    return 0.0f;
}

bool VolumeBase::indexValid(const int64_t& indexIn1, const int64_t& indexIn2, const int64_t& indexIn3,
                            const int64_t brickIndex, const int64_t component) const
{
    const int64_t* dims = m_storage.m_dims;
    return indexIn1 >= 0 && indexIn1 < dims[0] && indexIn2 >= 0 && indexIn2 < dims[1] && indexIn3 >= 0 &&
           indexIn3 < dims[2] && brickIndex >= 0 && brickIndex < dims[3] && component >= 0 && component < dims[4];
}

bool VolumeBase::indexValid(const int64_t* indexIn, const int64_t brickIndex, const int64_t component) const
{
    return indexValid(indexIn[0], indexIn[1], indexIn[2], brickIndex, component);
}

void VolumeBase::getDimensions(int64_t& dimOut1, int64_t& dimOut2, int64_t& dimOut3, int64_t& dimTimeOut,
                               int64_t& numComponents) const
{
    m_storage.getDimensions(dimOut1, dimOut2, dimOut3, dimTimeOut, numComponents);
}

void VolumeBase::getDimensions(std::vector<int64_t>& dimsOut) const
{
    m_storage.getDimensions(dimsOut);
}

void VolumeBase::setModified()
{
    m_modified = true;
}

int64_t VolumeBase::getBrickIndexFromNonSpatialIndexes(const std::vector<int64_t>& extraInds) const
{
    if (extraInds.empty()) {
        return 0;
    }
    // The size of the last dimension is never used, so one index more than the
    // non-spatial dimensions is the most that stays inside the dimension list.
    const size_t numNonSpatial = (m_dimensions.size() > 3) ? m_dimensions.size() - 3 : 0;
    if (extraInds.size() > numNonSpatial + 1) {
        throw DataFileException("too many non-spatial indexes for this volume");
    }
    int64_t result = extraInds.back();
    for (int64_t m = static_cast<int64_t>(extraInds.size()) - 2; m >= 0; --m) {
        result = result * m_dimensions[3 + m] + extraInds[m];
    }
    return result;
}

std::vector<int64_t> VolumeBase::getNonSpatialIndexesFromBrickIndex(const int64_t brickIndex) const
{
    std::vector<int64_t> result;
    int64_t remaining = brickIndex;
    for (size_t d = 3; d < m_dimensions.size(); ++d) {
        const int64_t size = m_dimensions[d];
        if (size <= 0) {
            // Left behind by a failed reinitialize; avoid dividing by zero.
            result.push_back(0);
            continue;
        }
        result.push_back(remaining % size);
        remaining /= size;
    }
    return result;
}
