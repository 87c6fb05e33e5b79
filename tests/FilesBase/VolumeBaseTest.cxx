#include <gtest/gtest.h>

#include <limits>

#include "DataFileException.h"
#include "PelioException.h"
#include "VolumeBaseTestVolume.h"

using namespace pelio;

namespace {

using Rows = std::vector<std::vector<float>>;

Rows identityRows()
{
    return {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};
}

template <typename Fn> AString thrownText(Fn fn)
{
    try {
        fn();
    } catch (const PelioException& e) {
        return e.whatString();
    }
    return "(nothing thrown)";
}

class DummyHeader : public AbstractHeader
{
public:
    explicit DummyHeader(int* deletions) : m_deletions(deletions) {}
    ~DummyHeader() override { ++*m_deletions; }
    bool hasGoodSpatialInformation() const override { return true; }
    HeaderType getType() const override { return NIFTI; }
    AbstractHeader* clone() const override { return new DummyHeader(m_deletions); }

private:
    int* m_deletions;
};

} // namespace

TEST(VolumeBase, ReinitializeFramesAndFailures)
{
    VolumeBaseTestVolume volume;
    EXPECT_TRUE(volume.isEmpty());
    EXPECT_EQ(volume.getFullDimensions(), std::vector<int64_t>({0, 0, 0}));
    EXPECT_FALSE(volume.isModifiedVolumeBase());

    struct Case
    {
        std::vector<int64_t> dims;
        int64_t frames;
        const char* error;
    };
    const std::vector<Case> cases = {
        {{91, 109, 91}, 1, nullptr},
        {{64, 64, 30, 10, 2}, 20, nullptr},
        {{1, 1, 1, 10000}, 10000, nullptr},
        {{1, 1, 2, 1000000}, 1000000, nullptr},
        {{91, 109}, 0, "volume files must have 3 or more dimensions"},
        {{1, 1, 1, 10001}, 0, "this file doesn't appear to be a volume file"},
        {{4, 0, 4}, 0, "VolumeStorage dimensions must be positive"},
        {{4, 4, 4, 0}, 0, "VolumeStorage dimensions must be positive"},
        {{1LL << 40, 1LL << 40, 1LL << 40}, 0, "VolumeStorage dimensions are too large"},
    };
    for (const Case& c : cases) {
        VolumeBaseTestVolume v;
        if (c.error == nullptr) {
            v.reinitialize(c.dims, identityRows());
            int64_t d[5];
            v.getDimensions(d[0], d[1], d[2], d[3], d[4]);
            EXPECT_EQ(d[3], c.frames);
            EXPECT_EQ(d[4], 1);
            EXPECT_EQ(v.getFullDimensions(), c.dims);
            EXPECT_FALSE(v.isModifiedVolumeBase()); // reinitialize leaves the flag alone
        } else {
            EXPECT_EQ(thrownText([&]() { v.reinitialize(c.dims, identityRows()); }), AString(c.error));
        }
    }
    EXPECT_EQ(thrownText([&]() {
                  volume.reinitialize({4, 4, 4}, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
              }),
              AString("VolumeSpace initialized with wrong size sform"));
    // The storage errors are data-file errors.
    EXPECT_THROW(volume.reinitialize({4, 4}, identityRows()), DataFileException);

    const VolumeBaseTestVolume constructed({2, 3, 4}, identityRows(), 3);
    EXPECT_TRUE(constructed.isModifiedVolumeBase());
    EXPECT_EQ(constructed.getNumberOfComponents(), 3);
    EXPECT_EQ(constructed.getValue(1, 2, 3, 0, 2), 0.0f);
}

TEST(VolumeBase, MemoryOrderAndAddSubvolumes)
{
    VolumeBaseTestVolume volume({4, 4, 4, 3}, identityRows(), 2);
    volume.setValue(7.0f, 0, 0, 0, 0, 1);
    volume.setValue(8.0f, 0, 0, 0, 2, 0);
    volume.setValue(9.0f, 3, 2, 1, 1, 1);
    const float* first = volume.getFrame(0, 0);
    EXPECT_EQ(first[3 * 64], 7.0f);                      // component 1, frame 0
    EXPECT_EQ(first[128], 8.0f);                         // component 0, frame 2
    EXPECT_EQ(first[3 + 4 * 2 + 16 * 1 + 64 * 4], 9.0f); // i + 4j + 16k + 64(f + 3c)
    EXPECT_EQ(volume.getFrame(1, 1)[3 + 8 + 16], 9.0f);

    volume.clearModifiedVolumeBase();
    volume.addSubvolumes(2);
    EXPECT_TRUE(volume.isModifiedVolumeBase());
    EXPECT_EQ(volume.getFullDimensions(), std::vector<int64_t>({4, 4, 4, 5}));
    EXPECT_EQ(volume.getFrame(0, 0)[5 * 64], 7.0f);
    EXPECT_EQ(volume.getValue(0, 0, 0, 2, 0), 8.0f);
    EXPECT_EQ(volume.getValue(3, 2, 1, 1, 1), 9.0f);
    for (int64_t f = 3; f < 5; ++f) {
        for (int64_t c = 0; c < 2; ++c) {
            const float* frame = volume.getFrame(f, c);
            for (int n = 0; n < 64; ++n) {
                ASSERT_EQ(frame[n], 0.0f);
            }
        }
    }

    VolumeBaseTestVolume empty;
    EXPECT_EQ(thrownText([&]() { empty.addSubvolumes(1); }),
              AString("cannot call addSubvolumes on an uninitialized VolumeFile"));
    // A count that would leave no frames fails and changes nothing.
    EXPECT_EQ(thrownText([&]() { volume.addSubvolumes(-5); }), AString("VolumeStorage dimensions must be positive"));
    EXPECT_EQ(volume.getFullDimensions(), std::vector<int64_t>({4, 4, 4, 5}));
    EXPECT_EQ(volume.getValue(3, 2, 1, 1, 1), 9.0f);

    std::vector<float> replacement(64, 2.5f);
    volume.setFrame(replacement.data(), 4, 1);
    EXPECT_EQ(volume.getValue(3, 3, 3, 4, 1), 2.5f);
    EXPECT_EQ(volume.getValue(3, 3, 3, 4, 0), 0.0f);
    volume.setValueAllVoxels(-1.0f);
    EXPECT_EQ(volume.getValue(0, 0, 0, 0, 0), -1.0f);
}

TEST(VolumeBase, ClearKeepsSpaceAndReleasesHeader)
{
    int deletions = 0;
    VolumeBaseTestVolume volume({4, 5, 6}, {{2, 0, 0, 1}, {0, 2, 0, 2}, {0, 0, 2, 3}});
    volume.setHeader(new DummyHeader(&deletions));
    EXPECT_TRUE(volume.hasHeader());
    volume.clear();
    EXPECT_EQ(deletions, 1);
    EXPECT_FALSE(volume.hasHeader());
    EXPECT_TRUE(volume.isEmpty());
    EXPECT_EQ(volume.getFullDimensions(), std::vector<int64_t>({0, 0, 0}));
    EXPECT_EQ(volume.getVolumeSpace().getSform()[0][0], 2.0f);
    EXPECT_TRUE(volume.isModifiedVolumeBase());
}

TEST(VolumeBase, NonSpatialIndexes)
{
    VolumeBaseTestVolume volume({64, 64, 30, 10, 2}, identityRows());
    EXPECT_EQ(volume.getBrickIndexFromNonSpatialIndexes({3, 1}), 13);
    EXPECT_EQ(volume.getNonSpatialIndexesFromBrickIndex(13), std::vector<int64_t>({3, 1}));
    EXPECT_EQ(volume.getBrickIndexFromNonSpatialIndexes({}), 0);
    for (int64_t b = 0; b < 20; ++b) {
        EXPECT_EQ(volume.getBrickIndexFromNonSpatialIndexes(volume.getNonSpatialIndexesFromBrickIndex(b)), b);
    }
    // More indexes than the dimension list can serve are refused instead of read past its end.
    EXPECT_THROW(volume.getBrickIndexFromNonSpatialIndexes({1, 1, 1, 1}), DataFileException);

    VolumeBaseTestVolume threeD({4, 4, 4}, identityRows());
    EXPECT_TRUE(threeD.getNonSpatialIndexesFromBrickIndex(0).empty());
    EXPECT_EQ(threeD.getBrickIndexFromNonSpatialIndexes({5}), 5);

    // A failed reinitialize leaves a zero size in the dimension list; no division by it.
    VolumeBaseTestVolume failed;
    EXPECT_THROW(failed.reinitialize({4, 4, 4, 0, 3}, identityRows()), DataFileException);
    EXPECT_EQ(failed.getNonSpatialIndexesFromBrickIndex(2), std::vector<int64_t>({0, 2}));
}

TEST(VolumeBase, VoxelValueAtCoordinate)
{
    VolumeBaseTestVolume volume({3, 3, 3, 2}, {{2, 0, 0, -2}, {0, 2, 0, -2}, {0, 0, 2, -2}}, 2);
    volume.setValue(5.0f, 2, 1, 0, 1, 1);
    bool valid = false;
    EXPECT_EQ(volume.getVoxelValue(2.4f, 0.0f, -2.9f, &valid, 1, 1), 5.0f);
    EXPECT_TRUE(valid);
    const float xyz[3] = {2.0f, 0.0f, -2.0f};
    EXPECT_EQ(volume.getVoxelValue(xyz, &valid, 1, 1), 5.0f);

    struct Case
    {
        float x;
        int64_t frame;
        int64_t component;
    };
    for (const Case& c : {Case{5.1f, 1, 1}, Case{-3.1f, 1, 1}, Case{2.0f, 2, 1}, Case{2.0f, -1, 1}, Case{2.0f, 1, 2},
                          Case{2.0f, 1, -1}}) {
        valid = true;
        EXPECT_EQ(volume.getVoxelValue(c.x, 0.0f, -2.0f, &valid, c.frame, c.component), 0.0f);
        EXPECT_FALSE(valid);
        EXPECT_EQ(volume.getVoxelValue(c.x, 0.0f, -2.0f, nullptr, c.frame, c.component), 0.0f);
    }
}

TEST(VolumeBase, ReorientKeepsEveryVoxelCoordinate)
{
    const Rows sform = {{2, 0, 0, -10}, {0, 3, 0, -20}, {0, 0, 4, -30}};
    VolumeBaseTestVolume volume({2, 3, 4, 2}, sform, 2);
    auto valueAt = [](int64_t i, int64_t j, int64_t k, int64_t f, int64_t c) {
        return static_cast<float>(i + 10 * j + 100 * k + 1000 * f + 10000 * c);
    };
    for (int64_t c = 0; c < 2; ++c)
        for (int64_t f = 0; f < 2; ++f)
            for (int64_t k = 0; k < 4; ++k)
                for (int64_t j = 0; j < 3; ++j)
                    for (int64_t i = 0; i < 2; ++i)
                        volume.setValue(valueAt(i, j, k, f, c), i, j, k, f, c);
    const VolumeBaseTestVolume original({2, 3, 4, 2}, sform, 2);

    volume.clearModifiedVolumeBase();
    const VolumeSpace::OrientTypes same[3] = {VolumeSpace::LEFT_TO_RIGHT, VolumeSpace::POSTERIOR_TO_ANTERIOR,
                                              VolumeSpace::INFERIOR_TO_SUPERIOR};
    volume.reorient(same);
    EXPECT_FALSE(volume.isModifiedVolumeBase());
    EXPECT_EQ(volume.m_setModifiedCalls, 2 * 2 * 4 * 3 * 2); // only the setValue calls above

    const VolumeSpace::OrientTypes wanted[3] = {VolumeSpace::RIGHT_TO_LEFT, VolumeSpace::INFERIOR_TO_SUPERIOR,
                                                VolumeSpace::POSTERIOR_TO_ANTERIOR};
    volume.reorient(wanted);
    EXPECT_TRUE(volume.isModifiedVolumeBase());
    EXPECT_EQ(volume.getFullDimensions(), std::vector<int64_t>({2, 4, 3, 2}));
    EXPECT_EQ(volume.getValue(0, 0, 0), valueAt(1, 0, 0, 0, 0));
    VolumeSpace::OrientTypes now[3];
    volume.getOrientation(now);
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(now[n], wanted[n]);
    }
    for (int64_t c = 0; c < 2; ++c)
        for (int64_t f = 0; f < 2; ++f)
            for (int64_t k = 0; k < 3; ++k)
                for (int64_t j = 0; j < 4; ++j)
                    for (int64_t i = 0; i < 2; ++i) {
                        float xyz[3];
                        volume.indexToSpace(static_cast<float>(i), static_cast<float>(j), static_cast<float>(k), xyz);
                        int64_t oldIjk[3];
                        original.enclosingVoxel(xyz, oldIjk);
                        ASSERT_TRUE(original.indexValid(oldIjk));
                        ASSERT_EQ(volume.getValue(i, j, k, f, c), valueAt(oldIjk[0], oldIjk[1], oldIjk[2], f, c));
                    }

    const VolumeSpace::OrientTypes repeated[3] = {VolumeSpace::LEFT_TO_RIGHT, VolumeSpace::RIGHT_TO_LEFT,
                                                  VolumeSpace::INFERIOR_TO_SUPERIOR};
    EXPECT_THROW(volume.reorient(repeated), PelioException);
    const VolumeSpace::OrientTypes noAxis[3] = {static_cast<VolumeSpace::OrientTypes>(3),
                                                VolumeSpace::POSTERIOR_TO_ANTERIOR, VolumeSpace::INFERIOR_TO_SUPERIOR};
    EXPECT_THROW(volume.reorient(noAxis), PelioException);
    EXPECT_EQ(volume.getFullDimensions(), std::vector<int64_t>({2, 4, 3, 2}));
}

TEST(VolumeBase, SpacingAndDimensionsAlongWorldAxes)
{
    // i along -y, j along +x, k along +z.
    VolumeBaseTestVolume plumb({10, 20, 30}, {{0, 3, 0, 0}, {-2, 0, 0, 0}, {0, 0, 4, 0}});
    float s[3];
    plumb.getVoxelSpacing(s[0], s[1], s[2]);
    EXPECT_EQ(std::vector<float>(s, s + 3), std::vector<float>({2, 3, 4}));
    plumb.getVoxelSpacingPCA(s[0], s[1], s[2]);
    EXPECT_EQ(std::vector<float>(s, s + 3), std::vector<float>({3, 2, 4}));
    int64_t d[3];
    plumb.getDimensionsPCA(d[0], d[1], d[2]);
    EXPECT_EQ(std::vector<int64_t>(d, d + 3), std::vector<int64_t>({20, 10, 30}));
    EXPECT_EQ(plumb.getMaximumVoxelSpacing(), 4.0f);

    VolumeBaseTestVolume oblique({10, 20, 30}, {{0, 3, 0.5f, 0}, {-2, 0, 0, 0}, {0, 0, 4, 0}});
    oblique.getVoxelSpacing(s[0], s[1], s[2]);
    float pca[3];
    oblique.getVoxelSpacingPCA(pca[0], pca[1], pca[2]);
    EXPECT_EQ(std::vector<float>(s, s + 3), std::vector<float>(pca, pca + 3));
    oblique.getDimensionsPCA(d[0], d[1], d[2]);
    EXPECT_EQ(std::vector<int64_t>(d, d + 3), std::vector<int64_t>({10, 20, 30}));

    VolumeBaseTestVolume zeroSteps({2, 2, 2}, {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}});
    EXPECT_EQ(zeroSteps.getMaximumVoxelSpacing(), 1.0f);

    VolumeBaseTestVolume big({91, 91, 91}, identityRows());
    int64_t ijk[3] = {-5, 200, 10};
    big.limitIndicesToValidIndices(ijk[0], ijk[1], ijk[2]);
    EXPECT_EQ(std::vector<int64_t>(ijk, ijk + 3), std::vector<int64_t>({0, 90, 10}));
    EXPECT_TRUE(big.matchesDimensions(91, 91, 91));
    EXPECT_FALSE(big.matchesDimensions(91, 91, 90));
    VolumeBaseTestVolume empty;
    int64_t e[3] = {-5, 3, 2};
    empty.limitIndicesToValidIndices(e[0], e[1], e[2]);
    EXPECT_EQ(std::vector<int64_t>(e, e + 3), std::vector<int64_t>({0, 0, 0}));
}

TEST(VolumeBase, SingleSliceGeometry)
{
    struct Case
    {
        std::vector<int64_t> dims;
        VolumeSliceViewPlaneEnum::Enum plane;
        int32_t index;
        std::vector<VoxelIJK> corners;
    };
    const std::vector<Case> cases = {
        {{1, 50, 60},
         VolumeSliceViewPlaneEnum::PARASAGITTAL,
         0,
         {VoxelIJK(0, 0, 0), VoxelIJK(0, 49, 0), VoxelIJK(0, 49, 59), VoxelIJK(0, 0, 59)}},
        {{50, 1, 60},
         VolumeSliceViewPlaneEnum::CORONAL,
         1,
         {VoxelIJK(0, 0, 0), VoxelIJK(49, 0, 0), VoxelIJK(49, 0, 59), VoxelIJK(0, 0, 59)}},
        {{50, 60, 1},
         VolumeSliceViewPlaneEnum::AXIAL,
         2,
         {VoxelIJK(0, 0, 0), VoxelIJK(49, 0, 0), VoxelIJK(49, 59, 0), VoxelIJK(0, 59, 0)}},
        {{1, 1, 60},
         VolumeSliceViewPlaneEnum::AXIAL,
         2,
         {VoxelIJK(0, 0, 0), VoxelIJK(0, 0, 0), VoxelIJK(0, 0, 0), VoxelIJK(0, 0, 0)}},
    };
    for (const Case& c : cases) {
        const VolumeBaseTestVolume volume(c.dims, {{2, 0, 0, 1}, {0, 2, 0, 2}, {0, 0, 2, 3}});
        EXPECT_EQ(volume.getSingleSliceViewPlane(), c.plane);
        EXPECT_EQ(volume.getSingleSliceDimensionIndex(), c.index);
        EXPECT_TRUE(volume.isSingleSlice());
        EXPECT_TRUE(volume.isThin());
        VoxelIJK corners[4];
        volume.getSingleSliceCornersIJK(corners[0], corners[1], corners[2], corners[3]);
        Vector3D xyz[4];
        volume.getSingleSliceCornersXYZ(xyz[0], xyz[1], xyz[2], xyz[3]);
        for (int n = 0; n < 4; ++n) {
            EXPECT_EQ(corners[n], c.corners[n]) << n;
            EXPECT_EQ(xyz[n][0], 2.0f * corners[n].i() + 1.0f);
            EXPECT_EQ(xyz[n][2], 2.0f * corners[n].k() + 3.0f);
        }
    }
    const VolumeBaseTestVolume axial({50, 60, 1}, identityRows());
    const Vector3D normal = axial.getSingleSliceNormalVector();
    EXPECT_EQ(normal[0], 0.0f);
    EXPECT_EQ(normal[1], 0.0f);
    EXPECT_EQ(std::abs(normal[2]), 1.0f);
    const VolumeBaseTestVolume line({1, 1, 60}, identityRows());
    EXPECT_EQ(line.getSingleSliceNormalVector().length(), 0.0f);

    const VolumeBaseTestVolume wide({256, 256, 1}, {{1, 0, 0, -5}, {0, 1, 0, 0}, {0, 0, 1, 0}});
    const Vector3D centre = wide.getSingleSliceCenterXYZ();
    EXPECT_EQ(centre[0], 123.0f);
    EXPECT_EQ(centre[1], 128.0f);
    EXPECT_EQ(centre[2], 0.0f);
    EXPECT_EQ(VolumeBaseTestVolume().getSingleSliceCenterXYZ().length(), 0.0f);
    EXPECT_FALSE(VolumeBaseTestVolume({3, 3, 3}, identityRows()).isThin());
}
