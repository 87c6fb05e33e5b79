#pragma once

#include <cstdint>
#include <vector>

#include "AbstractHeader.h"
#include "PelioPointer.h"
#include "VolumeMappableInterface.h"
#include "VolumeSpace.h"

namespace pelio {

/// What every volume file has in common: voxels of all frames and components,
/// the volume space, the full dimension list, the modified flag and the header.
class VolumeBase : public VolumeMappableInterface
{
public:
    /// All values in one array; i varies fastest, then j, k, frame, component.
    class VolumeStorage
    {
    public:
        VolumeStorage();
        explicit VolumeStorage(const int64_t dimsIn[5]);

        /// Throws DataFileException unless all five are positive.
        void reinitialize(const int64_t dimsIn[5]);

        virtual void getDimensions(std::vector<int64_t>& dimsOut) const;
        virtual void getDimensions(int64_t& dimOut1, int64_t& dimOut2, int64_t& dimOut3, int64_t& dimOut4,
                                   int64_t& dimOut5) const;
        std::vector<int64_t> getDimensions() const;

        int64_t getIndex(const int64_t i, const int64_t j, const int64_t k, const int64_t frame,
                         const int64_t component) const
        {
            return i + j * m_skip[0] + k * m_skip[1] + frame * m_skip[2] + component * m_skip[3];
        }
        const float* getFrame(const int64_t frame = 0, const int64_t component = 0) const
        {
            return m_data.data() + frame * m_skip[2] + component * m_skip[3];
        }
        void setFrame(const float* frameIn, const int64_t frame = 0, const int64_t component = 0);
        void setValueAllVoxels(const float value);
        void clear();
        void swap(VolumeStorage& other);

    private:
        std::vector<float> m_data;
        int64_t m_dims[5];
        int64_t m_skip[5];

        friend class VolumeBase;
    };

    VolumeBase();
    VolumeBase(const std::vector<int64_t>& dimensionsIn, const std::vector<std::vector<float>>& indexToSpace,
               const int64_t numComponents = 1);
    ~VolumeBase() override;

    void reinitialize(const std::vector<int64_t>& dimensionsIn, const std::vector<std::vector<float>>& indexToSpace,
                      const int64_t numComponents = 1);
    void clear();
    /// Appends zero-filled frames.
    void addSubvolumes(const int64_t numToAdd);
    void setVolumeSpace(const std::vector<std::vector<float>>& indexToSpace);
    /// Reorders and flips the voxels so the index axes run as asked; every voxel keeps its coordinate.
    void reorient(const VolumeSpace::OrientTypes newOrient[3]);

    void getOrientation(VolumeSpace::OrientTypes orientOut[3]) const { m_volSpace.getOrientation(orientOut); }
    void getOrientAndSpacingForPlumb(VolumeSpace::OrientTypes orientOut[3], float spacingOut[3],
                                     float originOut[3]) const
    {
        m_volSpace.getOrientAndSpacingForPlumb(orientOut, spacingOut, originOut);
    }
    bool isPlumb() const { return m_volSpace.isPlumb(); }

    void spaceToIndex(const float& coordIn1, const float& coordIn2, const float& coordIn3, float& indexOut1,
                      float& indexOut2, float& indexOut3) const
    {
        m_volSpace.spaceToIndex(coordIn1, coordIn2, coordIn3, indexOut1, indexOut2, indexOut3);
    }
    void spaceToIndex(const float& coordIn1, const float& coordIn2, const float& coordIn3, float* indexOut) const
    {
        m_volSpace.spaceToIndex(coordIn1, coordIn2, coordIn3, indexOut);
    }
    void spaceToIndex(const float* coordIn, float& indexOut1, float& indexOut2, float& indexOut3) const
    {
        m_volSpace.spaceToIndex(coordIn, indexOut1, indexOut2, indexOut3);
    }
    void spaceToIndex(const float* coordIn, float* indexOut) const { m_volSpace.spaceToIndex(coordIn, indexOut); }

    using VolumeMappableInterface::indexToSpace;
    void indexToSpace(const float& indexIn1, const float& indexIn2, const float& indexIn3, float& coordOut1,
                      float& coordOut2, float& coordOut3) const override;
    void indexToSpace(const float& indexIn1, const float& indexIn2, const float& indexIn3,
                      float* coordOut) const override;
    void indexToSpace(const int64_t* indexIn, float* coordOut) const override;
    void indexToSpace(const int64_t* indexIn, float& coordOut1, float& coordOut2, float& coordOut3) const;
    void indexToSpace(const float* indexIn, float* coordOut) const;
    void indexToSpace(const float* indexIn, float& coordOut1, float& coordOut2, float& coordOut3) const;

    void enclosingVoxel(const float& coordIn1, const float& coordIn2, const float& coordIn3, int64_t& indexOut1,
                        int64_t& indexOut2, int64_t& indexOut3) const override;
    void enclosingVoxel(const float* coordIn, int64_t* indexOut) const override;
    void enclosingVoxel(const float& coordIn1, const float& coordIn2, const float& coordIn3, int64_t* indexOut) const;
    void enclosingVoxel(const float* coordIn, int64_t& indexOut1, int64_t& indexOut2, int64_t& indexOut3) const;

    float getVoxelValue(const float* coordinateIn, bool* validOut = nullptr, const int64_t mapIndex = 0,
                        const int64_t component = 0) const override;
    float getVoxelValue(const float coordinateX, const float coordinateY, const float coordinateZ,
                        bool* validOut = nullptr, const int64_t mapIndex = 0,
                        const int64_t component = 0) const override;

    bool indexValid(const int64_t& indexIn1, const int64_t& indexIn2, const int64_t& indexIn3,
                    const int64_t brickIndex = 0, const int64_t component = 0) const override;
    bool indexValid(const int64_t* indexIn, const int64_t brickIndex = 0, const int64_t component = 0) const override;

    void getDimensions(int64_t& dimOut1, int64_t& dimOut2, int64_t& dimOut3, int64_t& dimTimeOut,
                       int64_t& numComponents) const override;
    void getDimensions(std::vector<int64_t>& dimsOut) const override;
    const int64_t& getNumberOfComponents() const override { return m_storage.m_dims[4]; }
    const VolumeSpace& getVolumeSpace() const override { return m_volSpace; }
    bool isEmpty() const { return m_storage.m_dims[0] <= 0; }

    virtual void setModified();
    bool isModifiedVolumeBase() const { return m_modified; }
    void clearModifiedVolumeBase() { m_modified = false; }

    /// The first index varies fastest.
    int64_t getBrickIndexFromNonSpatialIndexes(const std::vector<int64_t>& extraInds) const;
    std::vector<int64_t> getNonSpatialIndexesFromBrickIndex(const int64_t brickIndex) const;

    float getValue(const int64_t indexIn1, const int64_t indexIn2, const int64_t indexIn3, const int64_t brickIndex = 0,
                   const int64_t component = 0) const
    {
        return m_storage.m_data[m_storage.getIndex(indexIn1, indexIn2, indexIn3, brickIndex, component)];
    }
    void setValue(const float& valueIn, const int64_t indexIn1, const int64_t indexIn2, const int64_t indexIn3,
                  const int64_t brickIndex = 0, const int64_t component = 0)
    {
        m_storage.m_data[m_storage.getIndex(indexIn1, indexIn2, indexIn3, brickIndex, component)] = valueIn;
        setModified();
    }
    const float* getFrame(const int64_t brickIndex = 0, const int64_t component = 0) const
    {
        return m_storage.getFrame(brickIndex, component);
    }
    void setFrame(const float* frameIn, const int64_t brickIndex = 0, const int64_t component = 0)
    {
        m_storage.setFrame(frameIn, brickIndex, component);
        setModified();
    }
    void setValueAllVoxels(const float value)
    {
        m_storage.setValueAllVoxels(value);
        setModified();
    }
    const std::vector<int64_t>& getFullDimensions() const { return m_dimensions; }

protected:
    VolumeStorage m_storage;
    VolumeSpace m_volSpace;
    std::vector<int64_t> m_dimensions;
    bool m_modified;
    PelioPointer<AbstractHeader> m_header;
};

} // namespace pelio
