#include <gtest/gtest.h>

#include "ByteOrderEnum.h"
#include "CardinalDirectionEnum.h"
#include "HemisphereEnum.h"
#include "PelioUnitsTypeEnum.h"
#include "TriStateSelectionStatusEnum.h"

using namespace pelio;

namespace {
using Texts = std::vector<AString>;

/// Checks the standard look-ups of a counted class: codes follow table order
/// and every name, GUI name and code maps back to its value.
template <typename E>
void expectCountedRoundTrips(const size_t expectedCount)
{
    std::vector<typename E::Enum> all;
    E::getAllEnums(all);
    ASSERT_EQ(all.size(), expectedCount);
    for (size_t i = 0; i < all.size(); ++i) {
        bool valid = false;
        EXPECT_EQ(E::toIntegerCode(all[i]), static_cast<int32_t>(i));
        EXPECT_EQ(E::fromIntegerCode(static_cast<int32_t>(i), &valid), all[i]);
        EXPECT_TRUE(valid);
        EXPECT_EQ(E::fromName(E::toName(all[i]), &valid), all[i]);
        EXPECT_TRUE(valid);
        EXPECT_EQ(E::fromGuiName(E::toGuiName(all[i]), &valid), all[i]);
        EXPECT_TRUE(valid);
    }
    bool valid = true;
    EXPECT_EQ(E::fromIntegerCode(-1, &valid), all.front());
    EXPECT_FALSE(valid);
    valid = true;
    EXPECT_EQ(E::fromName("", &valid), all.front());
    EXPECT_FALSE(valid);
    EXPECT_EQ(E::fromName("no such name"), all.front()); // null flag is fine
}
} // namespace

TEST(SmallEnums, CountedRoundTrips)
{
    expectCountedRoundTrips<PelioUnitsTypeEnum>(6);
    expectCountedRoundTrips<HemisphereEnum>(3);
    expectCountedRoundTrips<TriStateSelectionStatusEnum>(3);
}

TEST(SmallEnums, UnitsListsSortByCodeUnits)
{
    EXPECT_EQ(PelioUnitsTypeEnum::toIntegerCode(PelioUnitsTypeEnum::SECONDS), 5);
    EXPECT_EQ(PelioUnitsTypeEnum::fromIntegerCode(3), PelioUnitsTypeEnum::PARTS_PER_MILLION);
    Texts names{"stale"};
    PelioUnitsTypeEnum::getAllNames(names, false);
    EXPECT_EQ(names, (Texts{"NONE", "HERTZ", "METERS", "PARTS_PER_MILLION", "RADIANS", "SECONDS"}));
    PelioUnitsTypeEnum::getAllNames(names, true);
    EXPECT_EQ(names, (Texts{"HERTZ", "METERS", "NONE", "PARTS_PER_MILLION", "RADIANS", "SECONDS"}));
    Texts guiNames;
    PelioUnitsTypeEnum::getAllGuiNames(guiNames, false);
    EXPECT_EQ(guiNames[3], AString("Parts Per Million"));

    TriStateSelectionStatusEnum::getAllGuiNames(guiNames, true);
    EXPECT_EQ(guiNames, (Texts{"Partially Selected", "Selected", "Unselected"}));
}

TEST(SmallEnums, HemisphereGuiNameIgnoresCaseOnly)
{
    const struct
    {
        const char* text;
        HemisphereEnum::Enum expected;
        bool valid;
    } cases[] = {
        {"left", HemisphereEnum::LEFT, true},   {"LEFT", HemisphereEnum::LEFT, true},
        {"Right", HemisphereEnum::RIGHT, true}, {"bOtH", HemisphereEnum::BOTH, true},
        {" Left", HemisphereEnum::LEFT, false}, {"Both ", HemisphereEnum::LEFT, false},
        {"", HemisphereEnum::LEFT, false},
    };
    for (const auto& c : cases) {
        bool valid = !c.valid;
        EXPECT_EQ(HemisphereEnum::fromGuiName(c.text, &valid), c.expected) << c.text;
        EXPECT_EQ(valid, c.valid) << c.text;
    }
    bool valid = true;
    EXPECT_EQ(HemisphereEnum::fromName("left", &valid), HemisphereEnum::LEFT);
    EXPECT_FALSE(valid);
    EXPECT_EQ(HemisphereEnum::toGuiAbbreviatedName(HemisphereEnum::RIGHT), AString("R"));
    EXPECT_EQ(HemisphereEnum::fromGuiAbbreviatedName("B", &valid), HemisphereEnum::BOTH);
    EXPECT_TRUE(valid);
    EXPECT_EQ(HemisphereEnum::fromGuiAbbreviatedName("b", &valid), HemisphereEnum::LEFT);
    EXPECT_FALSE(valid);
    EXPECT_EQ(HemisphereEnum::toLowerCaseGuiName(HemisphereEnum::BOTH), AString("both"));
}

TEST(SmallEnums, CardinalDirectionListings)
{
    using CD = CardinalDirectionEnum;
    std::vector<CD::Enum> listed{CD::AUTO, CD::AUTO};
    CD::getAllEnums(listed);
    EXPECT_EQ(listed, (std::vector<CD::Enum>{CD::NORTH, CD::NORTHEAST, CD::EAST, CD::SOUTHEAST, CD::SOUTH,
                                             CD::SOUTHWEST, CD::WEST, CD::NORTHWEST}));
    CD::getAllEnums(listed, {CD::Options::OPTION_INCLUDE_AUTO});
    ASSERT_EQ(listed.size(), 9u);
    EXPECT_EQ(listed.front(), CD::AUTO);
    CD::getAllEnums(listed, {});
    EXPECT_EQ(listed.size(), 8u);

    EXPECT_EQ(CD::toGuiShortName(CD::SOUTHWEST), AString("SW"));
    EXPECT_EQ(CD::toIntegerCode(CD::NORTHWEST), 8);
    EXPECT_EQ(CD::fromIntegerCode(0), CD::AUTO);
    Texts guiNames;
    CD::getAllGuiNames(guiNames, true);
    EXPECT_EQ(guiNames, (Texts{"Auto", "East", "North", "Northeast", "Northwest", "South", "Southeast", "Southwest",
                               "West"}));
}

TEST(SmallEnums, ByteOrder)
{
    bool valid = true;
    EXPECT_EQ(ByteOrderEnum::fromName("ENDIAN_BIG", &valid), ByteOrderEnum::ENDIAN_BIG);
    EXPECT_TRUE(valid);
    EXPECT_EQ(ByteOrderEnum::fromName("BIG", &valid), ByteOrderEnum::ENDIAN_LITTLE);
    EXPECT_FALSE(valid);
    EXPECT_EQ(ByteOrderEnum::toName(ByteOrderEnum::ENDIAN_LITTLE), AString("ENDIAN_LITTLE"));
    EXPECT_TRUE(ByteOrderEnum::toName(static_cast<ByteOrderEnum::Enum>(7)).isEmpty());
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    EXPECT_TRUE(ByteOrderEnum::isSystemLittleEndian());
    EXPECT_FALSE(ByteOrderEnum::isSystemBigEndian());
    EXPECT_EQ(ByteOrderEnum::getSystemEndian(), ByteOrderEnum::ENDIAN_LITTLE);
#endif
}

TEST(SmallEnums, ValuesOutsideTheTableReadNothing)
{
    EXPECT_TRUE(PelioUnitsTypeEnum::toName(static_cast<PelioUnitsTypeEnum::Enum>(99)).isEmpty());
    EXPECT_TRUE(HemisphereEnum::toGuiAbbreviatedName(static_cast<HemisphereEnum::Enum>(-3)).isEmpty());
    EXPECT_EQ(TriStateSelectionStatusEnum::toIntegerCode(static_cast<TriStateSelectionStatusEnum::Enum>(3)), -1);
}
