#include <gtest/gtest.h>

#include "HemisphereEnum.h"

using namespace pelio;

TEST(HemisphereEnum, HemisphereGuiNameIgnoresCaseOnly)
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
