#include <gtest/gtest.h>

#include <map>

#include "RecentFilesSystemAccessModeEnum.h"
#include "SpacerTabIndex.h"

using namespace pelio;

TEST(SpacerTabIndex, TextsAndValidity)
{
    SpacerTabIndex invalid;
    EXPECT_FALSE(invalid.isValid());
    EXPECT_EQ(invalid.getXmlAttributeText(), AString("-1,-1,-1"));
    EXPECT_EQ(invalid.getRowColumnGuiText(), AString("Row=0, Column=0"));

    const SpacerTabIndex index(2, 0, 1);
    EXPECT_TRUE(index.isValid());
    EXPECT_EQ(index.getXmlAttributeText(), AString("2,0,1"));
    EXPECT_EQ(index.getRowColumnGuiText(), AString("Row=1, Column=2"));
    EXPECT_EQ(index.getWindowRowColumnGuiText(), AString("Window=3, Row=1, Column=2"));
    EXPECT_EQ(index.toString(), AString("SpacerTabIndex: windowIndex=2, rowIndex=0, columnIndex=1"));
    EXPECT_FALSE(SpacerTabIndex(-1, 0, 0).isValid());
}

TEST(SpacerTabIndex, ReadingAttributeText)
{
    const struct
    {
        const char* text;
        SpacerTabIndex expected;
    } cases[] = {
        {"2,0,1", SpacerTabIndex(2, 0, 1)},
        {"2, 0, 1", SpacerTabIndex(2, 0, 1)},
        {"2;0;1", SpacerTabIndex(2, 0, 1)},
        {"1,2,3,4", SpacerTabIndex(1, 2, 3)},
        {"-1,0,0", SpacerTabIndex(-1, 0, 0)},
        {"", SpacerTabIndex()},
        {"4,5", SpacerTabIndex()},
        {"abc", SpacerTabIndex()},
    };
    for (const auto& c : cases) {
        SpacerTabIndex index(0, 0, 0);
        index.setFromXmlAttributeText(c.text);
        EXPECT_TRUE(index == c.expected) << c.text << " read as " << index.toString().toStdString();
    }
    for (const SpacerTabIndex& original : {SpacerTabIndex(3, 4, 5), SpacerTabIndex()}) {
        SpacerTabIndex copy(9, 9, 9);
        copy.setFromXmlAttributeText(original.getXmlAttributeText());
        EXPECT_TRUE(copy == original);
    }
}

TEST(SpacerTabIndex, OrderingAsMapKey)
{
    EXPECT_TRUE(SpacerTabIndex(0, 5, 5) < SpacerTabIndex(1, 0, 0));
    EXPECT_TRUE(SpacerTabIndex(1, 0, 7) < SpacerTabIndex(1, 1, 0));
    EXPECT_TRUE(SpacerTabIndex(1, 1, 2) < SpacerTabIndex(1, 1, 3));
    EXPECT_TRUE(SpacerTabIndex(-1, 0, 0) < SpacerTabIndex(0, 0, 0));
    EXPECT_FALSE(SpacerTabIndex(1, 1, 1) < SpacerTabIndex(1, 1, 1));
    std::map<SpacerTabIndex, int> map;
    map[SpacerTabIndex(1, 1, 1)] = 1;
    map[SpacerTabIndex(1, 1, 1)] = 2;
    map[SpacerTabIndex(0, 9, 9)] = 3;
    EXPECT_EQ(map.size(), 2u);
    EXPECT_EQ(map.begin()->second, 3);
}

TEST(RecentFilesSystemAccessModeEnum, Table)
{
    EXPECT_EQ(RecentFilesSystemAccessModeEnum::toIntegerCode(RecentFilesSystemAccessModeEnum::OFF), 1);
    EXPECT_EQ(RecentFilesSystemAccessModeEnum::toGuiName(RecentFilesSystemAccessModeEnum::ON), AString("On"));
    bool valid = true;
    EXPECT_EQ(RecentFilesSystemAccessModeEnum::fromName("on", &valid), RecentFilesSystemAccessModeEnum::ON);
    EXPECT_FALSE(valid);
}
