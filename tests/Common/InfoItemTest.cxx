#include <gtest/gtest.h>

#include "InfoItem.h"

using namespace pelio;

TEST(InfoItem, CopiesAllThreeTexts)
{
    std::unique_ptr<InfoItem> item = InfoItem::makeItem("Kernel: ", "linux", "the kernel");
    InfoItem copy(*item);
    EXPECT_EQ(copy.getName(), AString("Kernel: "));
    EXPECT_EQ(copy.getValue(), AString("linux"));
    EXPECT_EQ(copy.getToolTip(), AString("the kernel"));
    InfoItem other("a", "b", "c");
    other = copy;
    other = other;
    EXPECT_EQ(other.getValue(), AString("linux"));
    EXPECT_EQ(other.getToolTip(), AString("the kernel"));
}
