#include <gtest/gtest.h>

#include "TestLogCapture.h"
#include "VolumeBaseTestVolume.h"
#include "VolumeTextureCoordinateMapper.h"

using namespace pelio;

TEST(VolumeTextureCoordinateMapper, TexelCentresAndFaces)
{
    // Identity space so that coordinates are indices.
    const VolumeBaseTestVolume volume({4, 20, 1}, {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}});
    const VolumeTextureCoordinateMapper mapper(&volume);
    ASSERT_TRUE(mapper.isValid());
    EXPECT_EQ(mapper.toString(), AString("VolumeTextureCoordinateMapper"));
    struct Case
    {
        float i;
        float s;
    };
    for (const Case& c : {Case{0.0f, 0.125f}, Case{3.0f, 0.875f}, Case{-0.5f, 0.0f}, Case{3.5f, 1.0f}, Case{1.5f, 0.5f},
                          Case{7.5f, 2.0f}, Case{-4.5f, -1.0f}}) {
        const Vector3D str = mapper.mapXyzToStr(Vector3D(c.i, 9.5f, 42.0f));
        EXPECT_NEAR(str[0], c.s, 1e-6) << c.i; // no clamping outside the grid
        EXPECT_NEAR(str[1], 0.5f, 1e-6);
        EXPECT_EQ(str[2], 0.5f); // one voxel: always the middle
    }
}

TEST(VolumeTextureCoordinateMapper, FollowsTheVolumeSpace)
{
    const VolumeBaseTestVolume volume({10, 20, 1}, {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}});
    const VolumeTextureCoordinateMapper mapper(&volume);
    Vector3D str = mapper.mapXyzToStr(Vector3D(4.5f, 9.5f, 7.0f));
    EXPECT_NEAR(str[0], 0.5f, 1e-6);
    EXPECT_NEAR(str[1], 0.5f, 1e-6);
    EXPECT_EQ(str[2], 0.5f);
    str = mapper.mapXyzToStr(Vector3D(0.0f, 0.0f, 0.0f));
    EXPECT_NEAR(str[0], 0.05f, 1e-6);
    EXPECT_NEAR(str[1], 0.025f, 1e-6);

    // Flipped 2 mm axis: the coordinate goes through the inverse sform first.
    const VolumeBaseTestVolume flipped({4, 4, 4}, {{-2, 0, 0, 6}, {0, 2, 0, 0}, {0, 0, 2, 0}});
    const VolumeTextureCoordinateMapper flippedMapper(&flipped);
    EXPECT_NEAR(flippedMapper.mapXyzToStr(Vector3D(6.0f, 0.0f, 0.0f))[0], 0.125f, 1e-6);
    EXPECT_NEAR(flippedMapper.mapXyzToStr(Vector3D(0.0f, 0.0f, 0.0f))[0], 0.875f, 1e-6);
}

TEST(VolumeTextureCoordinateMapper, EmptyVolumeGivesInvalidMapper)
{

    TestLogCapture capture;
    const VolumeBaseTestVolume empty;
    const VolumeTextureCoordinateMapper mapper(&empty);
    EXPECT_FALSE(mapper.isValid());
    ASSERT_EQ(capture.records().size(), 1u);
    EXPECT_EQ(capture.records()[0].level, LogLevelEnum::WARNING);
    EXPECT_EQ(capture.records()[0].text, AString("Volume type file has a dimension less than one: "));
    const Vector3D str = mapper.mapXyzToStr(Vector3D(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(str[0], 0.5f);
    EXPECT_EQ(str[1], 0.5f);
    EXPECT_EQ(str[2], 0.5f);

    testing::internal::CaptureStdout();
    mapper.testMapXyzToStr("probe", Vector3D(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "VolumeTextureCoordinateMapper is invalid\n");
}

TEST(VolumeTextureCoordinateMapper, DiagnosticPrint)
{
    const VolumeBaseTestVolume volume({4, 4, 1}, {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}});
    const VolumeTextureCoordinateMapper mapper(&volume);
    testing::internal::CaptureStdout();
    mapper.testMapXyzToStr("probe", Vector3D(0.0f, 3.0f, 0.0f));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "probe \n"
              "    XYZ: (0.00000000, 3.00000000, 0.00000000) IJK: (0.000, 3.000, 0.000) STR: (0.12500000, "
              "0.87500000, 0.00000000)\n");
}
