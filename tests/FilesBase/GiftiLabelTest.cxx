#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "GiftiLabel.h"
#include "TestLogCapture.h"

using namespace pelio;

TEST(GiftiLabel, KeyOnlyNamesAndDefaultColour)
{
    for (const auto& c : std::vector<std::pair<int32_t, const char*>>{{0, "???"}, {12, "???12"}, {-3, "??\?-3"}}) {
        GiftiLabel gl(c.first);
        EXPECT_EQ(gl.getName(), AString(c.second));
        EXPECT_EQ(gl.getKey(), c.first);
        float rgba[4];
        gl.getColor(rgba);
        EXPECT_EQ(std::vector<float>(rgba, rgba + 4), std::vector<float>(4, 1.0f));
        EXPECT_FALSE(gl.isModified());
    }
    EXPECT_EQ(GiftiLabel::s_invalidLabelKey, std::numeric_limits<int32_t>::min());
}

TEST(GiftiLabel, ColourClamping)
{
    GiftiLabel ints(1, "i", 128, 300, -1, 255);
    EXPECT_FLOAT_EQ(ints.getRed(), static_cast<float>(128 / 255.0));
    EXPECT_EQ(ints.getGreen(), 1.0f);
    EXPECT_EQ(ints.getBlue(), 0.0f);
    EXPECT_EQ(ints.getAlpha(), 1.0f);

    TestLogCapture capture;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    GiftiLabel floats(1, "f", -0.5f, 1.7f, nan, nan);
    EXPECT_EQ(floats.getRed(), 0.0f);
    EXPECT_EQ(floats.getGreen(), 1.0f);
    EXPECT_EQ(floats.getBlue(), 1.0f);
    EXPECT_EQ(floats.getAlpha(), 1.0f);
    EXPECT_EQ(capture.count(LogLevelEnum::WARNING, "GiftiLabel was given NaN as a color, changing to 1.0"), 2);
}

TEST(GiftiLabel, MedialWallMark)
{
    const std::vector<std::pair<const char*, bool>> cases = {{"Medial Wall", true},  {"MEDIAL_WALL", true},
                                                             {"L_medialwall", true}, {"medialwall", true},
                                                             {"wall medial", false}, {"Wall of the medial lobe", false},
                                                             {"Cortex", false},      {"xxxxxxwall medial wall", false}};
    for (const auto& c : cases) {
        GiftiLabel gl(1, c.first);
        EXPECT_EQ(gl.isMedialWallName(), c.second) << c.first;
        GiftiLabel renamed(1, "x");
        renamed.setName(c.first);
        EXPECT_EQ(renamed.isMedialWallName(), c.second) << c.first;
    }
}

TEST(GiftiLabel, EditorTextMatchesAndCopies)
{
    EXPECT_EQ(GiftiLabel(5, "Cortex").getNameAndKeyForLabelEditor(), AString("   5:   Cortex"));
    EXPECT_EQ(GiftiLabel(12345, "A").getNameAndKeyForLabelEditor(), AString("12345:   A"));
    EXPECT_EQ(GiftiLabel(-1, "B").getNameAndKeyForLabelEditor(), AString("  -1:   B"));

    GiftiLabel a(1, "Area", 0.5f, 0.25f, 1.0f, 1.0f);
    GiftiLabel caseDiff(1, "area", 0.5f, 0.25f, 1.0f, 1.0f);
    GiftiLabel redDiff(1, "Area", 0.500001f, 0.25f, 1.0f, 1.0f);
    GiftiLabel moved(1, "Area", 0.5f, 0.25f, 1.0f, 1.0f, 1.0f, 2.0f, 3.0f);
    EXPECT_FALSE(a.matches(caseDiff, false, false));
    EXPECT_TRUE(a.matches(redDiff, false, false));
    EXPECT_FALSE(a.matches(redDiff, true, false));
    EXPECT_TRUE(a.matches(moved, true, false));
    EXPECT_FALSE(a.matches(moved, true, true));
    EXPECT_EQ(a.toString(), AString("[GiftiLabel=(key=1,Area,0.5,0.25,1,1,0,0,0) "));

    moved.setCount(9);
    moved.setModified();
    GiftiLabel copy(moved);
    EXPECT_EQ(copy.getCount(), 0);
    EXPECT_FALSE(copy.isModified());
    EXPECT_TRUE(copy.matches(moved, true, true));
    GiftiLabel assigned(7);
    assigned = moved;
    EXPECT_EQ(assigned.getCount(), 0);
    EXPECT_TRUE(assigned.matches(moved, true, true));

    GiftiLabel edited(3, "e");
    edited.incrementCount();
    EXPECT_FALSE(edited.isModified()); // counts are scratch
    edited.setX(1.0f);
    EXPECT_TRUE(edited.isModified());
}
