#include <gtest/gtest.h>

#include "CardinalDirectionEnum.h"

using namespace pelio;

using Texts = std::vector<AString>;

TEST(CardinalDirectionEnum, CardinalDirectionListings)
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
    EXPECT_EQ(guiNames,
              (Texts{"Auto", "East", "North", "Northeast", "Northwest", "South", "Southeast", "Southwest", "West"}));
}
