#include <gtest/gtest.h>

#include <array>
#include <set>

#include "PelioColorEnum.h"

using namespace pelio;

using Colors = std::vector<PelioColorEnum::Enum>;

TEST(PelioColorEnum, TableInvariantsAndBytes)
{
    for (int i = 0; i <= 17; ++i) {
        const auto e = static_cast<PelioColorEnum::Enum>(i);
        bool valid = false;
        EXPECT_EQ(PelioColorEnum::toIntegerCode(e), i);
        EXPECT_EQ(PelioColorEnum::fromName(PelioColorEnum::toName(e), &valid), e);
        EXPECT_TRUE(valid);
        EXPECT_EQ(PelioColorEnum::fromGuiName(PelioColorEnum::toGuiName(e), &valid), e);
        EXPECT_TRUE(valid);
        EXPECT_EQ(PelioColorEnum::toRGBA(e)[3], 1.0f);
    }
    const struct
    {
        PelioColorEnum::Enum color;
        std::array<uint8_t, 4> bytes;
    } cases[] = {
        {PelioColorEnum::GRAY, {127, 127, 127, 255}},   {PelioColorEnum::OLIVE, {127, 127, 0, 255}},
        {PelioColorEnum::SILVER, {191, 191, 191, 255}}, {PelioColorEnum::CUSTOM, {255, 255, 255, 255}},
        {PelioColorEnum::NONE, {0, 0, 0, 255}},         {PelioColorEnum::AQUA, {0, 255, 255, 255}},
    };
    for (const auto& c : cases) {
        std::array<uint8_t, 4> bytes{};
        PelioColorEnum::toRGBAByte(c.color, bytes.data());
        EXPECT_EQ(bytes, c.bytes) << PelioColorEnum::toName(c.color).toStdString();
    }
    float rgba[4];
    PelioColorEnum::toRGBAFloat(PelioColorEnum::SILVER, rgba);
    EXPECT_EQ(rgba[0], 0.75f);
}

TEST(PelioColorEnum, FailedLookupsGiveBlack)
{
    bool valid = true;
    EXPECT_EQ(PelioColorEnum::fromName("Red", &valid), PelioColorEnum::BLACK);
    EXPECT_FALSE(valid);
    EXPECT_EQ(PelioColorEnum::fromName("red", &valid), PelioColorEnum::BLACK);
    EXPECT_FALSE(valid);
    EXPECT_EQ(PelioColorEnum::fromGuiName("Red", &valid), PelioColorEnum::RED);
    EXPECT_TRUE(valid);
    EXPECT_EQ(PelioColorEnum::fromIntegerCode(18, &valid), PelioColorEnum::BLACK);
    EXPECT_FALSE(valid);
}

TEST(PelioColorEnum, Listings)
{
    Colors colors{PelioColorEnum::NONE};
    PelioColorEnum::getAllEnums(colors);
    ASSERT_EQ(colors.size(), 16u);
    EXPECT_EQ(colors.front(), PelioColorEnum::AQUA);
    EXPECT_EQ(colors.back(), PelioColorEnum::YELLOW);
    Colors named;
    PelioColorEnum::getColorEnums(named);
    EXPECT_EQ(named, colors);

    PelioColorEnum::getColorAndOptionalEnums(colors, 3);
    ASSERT_EQ(colors.size(), 18u);
    EXPECT_EQ(colors[0], PelioColorEnum::NONE);
    EXPECT_EQ(colors[1], PelioColorEnum::CUSTOM);
    PelioColorEnum::getColorAndOptionalEnums(colors, PelioColorEnum::OPTION_INCLUDE_NONE_COLOR);
    ASSERT_EQ(colors.size(), 17u);
    EXPECT_EQ(colors[0], PelioColorEnum::NONE);
    EXPECT_EQ(colors[1], PelioColorEnum::AQUA);
    PelioColorEnum::getColorAndOptionalEnums(colors, PelioColorEnum::OPTION_INCLUDE_CUSTOM_COLOR | 64);
    ASSERT_EQ(colors.size(), 17u);
    EXPECT_EQ(colors[0], PelioColorEnum::CUSTOM);

    PelioColorEnum::getColorEnumsNoBlackOrWhite(colors);
    EXPECT_EQ(colors.size(), 14u);
    EXPECT_EQ(std::set<PelioColorEnum::Enum>(colors.begin(), colors.end()).size(), 14u);
    EXPECT_EQ(std::count(colors.begin(), colors.end(), PelioColorEnum::BLACK), 0);
    EXPECT_EQ(std::count(colors.begin(), colors.end(), PelioColorEnum::WHITE), 0);
}
