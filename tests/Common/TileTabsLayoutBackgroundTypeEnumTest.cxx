#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "TileTabsLayoutBackgroundTypeEnum.h"

using namespace pelio;

using BG = TileTabsLayoutBackgroundTypeEnum;

TEST(TileTabsLayoutBackgroundTypeEnum, TableAndLookups)
{
    std::vector<BG::Enum> all;
    BG::getAllEnums(all);
    ASSERT_EQ(all, (std::vector<BG::Enum>{BG::OPAQUE_BG, BG::TRANSPARENT_BG}));
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(BG::toIntegerCode(all[i]), static_cast<int32_t>(i));
        EXPECT_EQ(BG::fromIntegerCode(static_cast<int32_t>(i)), all[i]);
        EXPECT_EQ(BG::fromName(BG::toName(all[i])), all[i]);
        EXPECT_EQ(BG::fromGuiName(BG::toGuiName(all[i])), all[i]);
    }
    EXPECT_EQ(BG::toName(BG::TRANSPARENT_BG), "TRANSPARENT_BG");
    EXPECT_EQ(BG::toGuiName(BG::OPAQUE_BG), "Opaque");
    EXPECT_EQ(BG::toGuiName(BG::TRANSPARENT_BG), "Transparent");
}

TEST(TileTabsLayoutBackgroundTypeEnum, FromNameAcceptsOlderNamesAndFallsBackToOpaque)
{
    struct Case
    {
        const char* name;
        BG::Enum expected;
        bool valid;
    };
    const Case cases[] = {
        {"OPAQUE_BG", BG::OPAQUE_BG, true},
        {"TRANSPARENT_BG", BG::TRANSPARENT_BG, true},
        {"OPAQUE", BG::OPAQUE_BG, true},
        {"TRANSPARENT", BG::TRANSPARENT_BG, true},
        {"transparent", BG::OPAQUE_BG, false},
        {"GLASS", BG::OPAQUE_BG, false},
        {"", BG::OPAQUE_BG, false},
        {"Transparent", BG::OPAQUE_BG, false},
    };
    for (const Case& c : cases) {
        bool valid = !c.valid;
        EXPECT_EQ(BG::fromName(c.name, &valid), c.expected) << c.name;
        EXPECT_EQ(valid, c.valid) << c.name;
    }
    bool valid = true;
    EXPECT_EQ(BG::fromIntegerCode(2, &valid), BG::OPAQUE_BG);
    EXPECT_FALSE(valid);
}

TEST(TileTabsLayoutBackgroundTypeEnum, FirstUseFromManyThreadsSeesOneTable)
{
    std::vector<std::thread> threads;
    std::vector<AString> names(8);
    for (size_t i = 0; i < names.size(); i++) {
        threads.emplace_back([&names, i] { names[i] = BG::toName(BG::fromName("TRANSPARENT")); });
    }
    for (auto& t : threads) {
        t.join();
    }
    for (const AString& n : names) {
        EXPECT_EQ(n, "TRANSPARENT_BG");
    }
}
