#include <gtest/gtest.h>

#include <functional>

#include "StringTableModel.h"

using namespace pelio;

TEST(StringTableModel, AlignsColumns)
{
    StringTableModel t(2, 2, 3);
    t.setElement(0, 0, "a");
    t.setElement(0, 1, AString("bbb"));
    t.setElement(1, 0, "cc");
    t.setElement(1, 1, "d");
    EXPECT_EQ(t.getInString(), AString(" a   bbb   \ncc     d   \n"));
    t.setColumnAlignment(0, StringTableModel::ALIGN_LEFT);
    EXPECT_EQ(t.getInString(), AString("a    bbb   \ncc     d   \n"));
}

TEST(StringTableModel, ShapesWithoutCells)
{
    EXPECT_EQ(StringTableModel(3, 0, 2).getInString(), AString("\n\n\n"));
    EXPECT_TRUE(StringTableModel(0, 4, 2).getInString().isEmpty());
    StringTableModel t(2, 2, 1);
    t.setElement(1, 1, "xy");
    // Unset cells print as blanks to the column width (0 for an empty column).
    EXPECT_EQ(t.getInString(), AString("   "
                                       "     \n"
                                       "   xy   \n"));
}

TEST(StringTableModel, ValueConversions)
{
    StringTableModel t(1, 1, 2);
    struct Case
    {
        std::function<void()> set;
        const char* expected;
    };
    const Case cases[] = {
        {[&] { t.setElement(0, 0, 1.0 / 3); }, "0.33"},
        {[&] { t.setElement(0, 0, -7); }, "-7"},
        {[&] { t.setElement(0, 0, -9000000000LL); }, "-9000000000"},
        {[&] { t.setElement(0, 0, true); }, "true"},
        {[&] { t.setElement(0, 0, false); }, "false"},
        {[&] { t.setElement(0, 0, "\xC3\xA9"); }, "\xC3\xA9"},
    };
    for (const Case& c : cases) {
        c.set();
        EXPECT_EQ(t.getInString(), AString(c.expected) + "   \n");
    }
    StringTableModel p0(1, 1, 0);
    p0.setElement(0, 0, 2.0);
    EXPECT_EQ(p0.getInString(), AString("2   \n"));
    StringTableModel p3(1, 1, 3);
    p3.setElement(0, 0, 2.5);
    EXPECT_EQ(p3.getInString(), AString("2.500   \n"));
    EXPECT_EQ(p3.getOffset(0, 0), 0);
}
