#include <gtest/gtest.h>

#include "HemisphereEnum.h"
#include "PelioUnitsTypeEnum.h"
#include "TriStateSelectionStatusEnum.h"

using namespace pelio;

namespace {
using Texts = std::vector<AString>;

/// Checks the standard look-ups of a counted class: codes follow table order
/// and every name, GUI name and code maps back to its value.
template <typename E> void expectCountedRoundTrips(const size_t expectedCount)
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

TEST(PelioUnitsTypeEnum, CountedRoundTripsOfSmallEnumerations)
{
    expectCountedRoundTrips<PelioUnitsTypeEnum>(6);
    expectCountedRoundTrips<HemisphereEnum>(3);
    expectCountedRoundTrips<TriStateSelectionStatusEnum>(3);
}

TEST(PelioUnitsTypeEnum, UnitsListsSortByCodeUnits)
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

TEST(PelioUnitsTypeEnum, ValuesOutsideTheTableReadNothing)
{
    EXPECT_TRUE(PelioUnitsTypeEnum::toName(static_cast<PelioUnitsTypeEnum::Enum>(99)).isEmpty());
    EXPECT_TRUE(HemisphereEnum::toGuiAbbreviatedName(static_cast<HemisphereEnum::Enum>(-3)).isEmpty());
    EXPECT_EQ(TriStateSelectionStatusEnum::toIntegerCode(static_cast<TriStateSelectionStatusEnum::Enum>(3)), -1);
}
