#include <gtest/gtest.h>

#include <array>

#include "BackgroundAndForegroundColors.h"

using namespace pelio;

namespace {

using RGB = std::array<uint8_t, 3>;
using Getter = void (BackgroundAndForegroundColors::*)(uint8_t*) const;
using Setter = void (BackgroundAndForegroundColors::*)(const uint8_t*);

struct ColorAccess
{
    const char* name;
    Getter get;
    Setter set;
    RGB defaultValue;
};

using C = BackgroundAndForegroundColors;
const RGB WHITE{255, 255, 255};
const RGB BLACK{0, 0, 0};

const ColorAccess ALL_COLORS[] = {
    {"window bg", &C::getColorBackgroundWindow, &C::setColorBackgroundWindow, BLACK},
    {"window fg", &C::getColorForegroundWindow, &C::setColorForegroundWindow, WHITE},
    {"all fg", &C::getColorForegroundAllView, &C::setColorForegroundAllView, WHITE},
    {"all bg", &C::getColorBackgroundAllView, &C::setColorBackgroundAllView, BLACK},
    {"chart fg", &C::getColorForegroundChartView, &C::setColorForegroundChartView, WHITE},
    {"chart bg", &C::getColorBackgroundChartView, &C::setColorBackgroundChartView, BLACK},
    {"surface fg", &C::getColorForegroundSurfaceView, &C::setColorForegroundSurfaceView, WHITE},
    {"surface bg", &C::getColorBackgroundSurfaceView, &C::setColorBackgroundSurfaceView, BLACK},
    {"volume fg", &C::getColorForegroundVolumeView, &C::setColorForegroundVolumeView, WHITE},
    {"volume bg", &C::getColorBackgroundVolumeView, &C::setColorBackgroundVolumeView, BLACK},
    {"grid lines", &C::getColorChartMatrixGridLines, &C::setColorChartMatrixGridLines, WHITE},
    {"histogram threshold", &C::getColorChartHistogramThreshold, &C::setColorChartHistogramThreshold,
     RGB{100, 100, 255}},
    {"histology fg", &C::getColorForegroundHistologyView, &C::setColorForegroundHistologyView, WHITE},
    {"histology bg", &C::getColorBackgroundHistologyView, &C::setColorBackgroundHistologyView, BLACK},
    {"media fg", &C::getColorForegroundMediaView, &C::setColorForegroundMediaView, WHITE},
    {"media bg", &C::getColorBackgroundMediaView, &C::setColorBackgroundMediaView, BLACK},
};

RGB get(const C& colors, const ColorAccess& access)
{
    RGB rgb{7, 7, 7};
    (colors.*access.get)(rgb.data());
    return rgb;
}

} // namespace

TEST(BackgroundAndForegroundColors, DefaultsAndReset)
{
    C colors;
    for (const ColorAccess& a : ALL_COLORS) {
        EXPECT_EQ(get(colors, a), a.defaultValue) << a.name;
    }
    const RGB odd{1, 2, 3};
    for (const ColorAccess& a : ALL_COLORS) {
        (colors.*a.set)(odd.data());
    }
    colors.reset();
    for (const ColorAccess& a : ALL_COLORS) {
        EXPECT_EQ(get(colors, a), a.defaultValue) << a.name;
    }
}

TEST(BackgroundAndForegroundColors, EachColorIsItsOwnFieldAndTakesPartInEqualityAndCopy)
{
    // Setting one colour must change that colour only, and equality must notice it.
    for (size_t i = 0; i < std::size(ALL_COLORS); i++) {
        C colors;
        const RGB value{static_cast<uint8_t>(i + 1), 42, static_cast<uint8_t>(200 - i)};
        (colors.*ALL_COLORS[i].set)(value.data());
        for (size_t j = 0; j < std::size(ALL_COLORS); j++) {
            EXPECT_EQ(get(colors, ALL_COLORS[j]), (i == j) ? value : ALL_COLORS[j].defaultValue)
                << ALL_COLORS[i].name << " / " << ALL_COLORS[j].name;
        }
        EXPECT_FALSE(colors == C()) << ALL_COLORS[i].name;
        EXPECT_TRUE(colors != C()) << ALL_COLORS[i].name;

        const C copied(colors);
        EXPECT_TRUE(copied == colors) << ALL_COLORS[i].name;
        C assigned;
        assigned = colors;
        EXPECT_EQ(get(assigned, ALL_COLORS[i]), value) << ALL_COLORS[i].name;
        assigned = assigned;
        EXPECT_TRUE(assigned == colors);
    }
}

TEST(BackgroundAndForegroundColors, ToFloatRGB)
{
    const uint8_t rgb[3] = {255, 0, 100};
    const std::array<float, 3> f = C::toFloatRGB(rgb);
    EXPECT_EQ(f[0], 1.0f);
    EXPECT_EQ(f[1], 0.0f);
    EXPECT_EQ(f[2], 100.0f / 255.0f);
}
