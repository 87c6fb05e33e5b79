#include <gtest/gtest.h>

#include "LabelViewModeEnum.h"
#include "TabDrawingInfo.h"

using namespace pelio;

TEST(LabelViewModeEnum, Lookups)
{
    bool valid = false;
    EXPECT_EQ(LabelViewModeEnum::fromName("LIST", &valid), LabelViewModeEnum::LIST);
    EXPECT_TRUE(valid);
    EXPECT_EQ(LabelViewModeEnum::fromName("List", &valid), LabelViewModeEnum::HIERARCHY);
    EXPECT_FALSE(valid);
    EXPECT_EQ(LabelViewModeEnum::fromGuiName("List", &valid), LabelViewModeEnum::LIST);
    EXPECT_TRUE(valid);
    EXPECT_EQ(LabelViewModeEnum::fromIntegerCode(-1, &valid), LabelViewModeEnum::HIERARCHY);
    EXPECT_FALSE(valid);
    EXPECT_EQ(LabelViewModeEnum::toIntegerCode(LabelViewModeEnum::LIST), 1);
    EXPECT_EQ(LabelViewModeEnum::fromIntegerCode(1, nullptr), LabelViewModeEnum::LIST);
    std::vector<AString> names{"stale"};
    LabelViewModeEnum::getAllGuiNames(names, true);
    EXPECT_EQ(names, (std::vector<AString>{"Hierarchy", "List"}));
    LabelViewModeEnum::getAllNames(names, false);
    EXPECT_EQ(names, (std::vector<AString>{"HIERARCHY", "LIST"}));
}

TEST(TabDrawingInfo, CopiesValuesNotTheFile)
{
    PelioMappableDataFile* file = reinterpret_cast<PelioMappableDataFile*>(0x1234);
    const TabDrawingInfo info(file, 3, DisplayGroupEnum::DISPLAY_GROUP_B, LabelViewModeEnum::LIST, 42);
    TabDrawingInfo copy(info);
    TabDrawingInfo assigned(nullptr, 0, DisplayGroupEnum::DISPLAY_GROUP_TAB, LabelViewModeEnum::HIERARCHY, 0);
    assigned = info;
    for (const TabDrawingInfo* t : {&copy, &assigned}) {
        EXPECT_EQ(t->getMapFile(), file);
        EXPECT_EQ(t->getMapIndex(), 3);
        EXPECT_EQ(t->getDisplayGroup(), DisplayGroupEnum::DISPLAY_GROUP_B);
        EXPECT_EQ(t->getLabelViewMode(), LabelViewModeEnum::LIST);
        EXPECT_EQ(t->getTabIndex(), 42);
    }
    EXPECT_EQ(info.toString(), AString("TabDrawingInfo"));
}
