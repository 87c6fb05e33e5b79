#include <gtest/gtest.h>

#include "YokingGroupEnum.h"

using namespace pelio;

TEST(YokingGroupEnum, TableAndLookups)
{
    std::vector<YokingGroupEnum::Enum> all;
    YokingGroupEnum::getAllEnums(all);
    ASSERT_EQ(all.size(), 27u);
    EXPECT_EQ(all.front(), YokingGroupEnum::YOKING_GROUP_OFF);
    EXPECT_EQ(all.back(), YokingGroupEnum::YOKING_GROUP_Z);
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(YokingGroupEnum::toIntegerCode(all[i]), static_cast<int32_t>(i));
        EXPECT_EQ(YokingGroupEnum::fromName(YokingGroupEnum::toName(all[i])), all[i]);
        EXPECT_EQ(YokingGroupEnum::fromGuiName(YokingGroupEnum::toGuiName(all[i])), all[i]);
    }

    bool valid = false;
    EXPECT_EQ(YokingGroupEnum::fromName("YOKING_GROUP_Q", &valid), YokingGroupEnum::YOKING_GROUP_Q);
    EXPECT_TRUE(valid);
    EXPECT_EQ(YokingGroupEnum::fromName("Group Q", &valid), YokingGroupEnum::YOKING_GROUP_OFF);
    EXPECT_FALSE(valid);
    EXPECT_EQ(YokingGroupEnum::fromGuiName("Group Q", &valid), YokingGroupEnum::YOKING_GROUP_Q);
    EXPECT_TRUE(valid);
    for (int code : {27, -1}) {
        EXPECT_EQ(YokingGroupEnum::fromIntegerCode(code, &valid), YokingGroupEnum::YOKING_GROUP_OFF);
        EXPECT_FALSE(valid);
    }

    std::vector<AString> texts;
    YokingGroupEnum::getAllGuiNames(texts, false);
    EXPECT_EQ(texts.front(), AString("Off"));
    YokingGroupEnum::getAllGuiNames(texts, true);
    EXPECT_EQ(texts.front(), AString("Group A"));
    EXPECT_EQ(texts[25], AString("Group Z"));
    EXPECT_EQ(texts.back(), AString("Off"));
    YokingGroupEnum::getAllNames(texts, true);
    const auto off = std::find(texts.begin(), texts.end(), AString("YOKING_GROUP_OFF")) - texts.begin();
    EXPECT_EQ(texts[off - 1], AString("YOKING_GROUP_O"));
    EXPECT_EQ(texts[off + 1], AString("YOKING_GROUP_P"));
}
