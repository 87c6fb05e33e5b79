#include <gtest/gtest.h>

#include "AString.h"

using namespace pelio;

TEST(AStringPrint, PrintsReadableText)
{
    EXPECT_EQ(::testing::PrintToString(AString("caf\xc3\xa9 1")), "\"caf\xc3\xa9 1\"");
}
