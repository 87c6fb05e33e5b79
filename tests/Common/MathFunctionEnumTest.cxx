#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "MathFunctionEnum.h"

using namespace pelio;

TEST(MathFunctionEnum, FirstUseFromSeveralThreadsBuildsOneTable)
{
    // Must run before any other use of the class in this process to exercise the one-time build.
    std::vector<std::thread> threads;
    std::vector<AString> names(8);
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([&names, i]() { names[i] = MathFunctionEnum::toName(MathFunctionEnum::LOG); });
    }
    for (std::thread& t : threads) {
        t.join();
    }
    for (const AString& n : names) {
        EXPECT_EQ(n, "log");
    }
    std::vector<MathFunctionEnum::Enum> all;
    MathFunctionEnum::getAllEnums(all);
    EXPECT_EQ(all.size(), 27u);
}

TEST(MathFunctionEnum, NameLookupIsExact)
{
    bool valid = false;
    EXPECT_EQ(MathFunctionEnum::fromName("sin", &valid), MathFunctionEnum::SIN);
    EXPECT_TRUE(valid);
    EXPECT_EQ(MathFunctionEnum::fromName("clamp", &valid), MathFunctionEnum::CLAMP);
    EXPECT_TRUE(valid);
    for (const char* bad : {"Sin", "SIN", " sin", "sin ", "PI", ""}) {
        valid = true;
        EXPECT_EQ(MathFunctionEnum::fromName(bad, &valid), MathFunctionEnum::INVALID) << bad;
        EXPECT_FALSE(valid) << bad;
    }
    EXPECT_EQ(MathFunctionEnum::fromName("nosuch", nullptr), MathFunctionEnum::INVALID);
}

TEST(MathFunctionEnum, NamesAndExplanations)
{
    EXPECT_EQ(MathFunctionEnum::toName(MathFunctionEnum::LOG), "log");
    EXPECT_EQ(MathFunctionEnum::toName(static_cast<MathFunctionEnum::Enum>(17)), "log");
    EXPECT_EQ(MathFunctionEnum::toName(MathFunctionEnum::LN), "ln");
    EXPECT_EQ(MathFunctionEnum::toExplanation(MathFunctionEnum::CLAMP),
              "3 arguments, clamp(x, low, high) = min(max(x, low), high)");
    EXPECT_EQ(MathFunctionEnum::toExplanation(MathFunctionEnum::ATAN2),
              "2 arguments, atan2(y, x) returns the inverse of tangent of (y/x), in radians, determining quadrant by "
              "the sign of both arguments");
    for (const int value : {0, 28, -1}) {
        EXPECT_TRUE(MathFunctionEnum::toName(static_cast<MathFunctionEnum::Enum>(value)).isEmpty()) << value;
        EXPECT_TRUE(MathFunctionEnum::toExplanation(static_cast<MathFunctionEnum::Enum>(value)).isEmpty()) << value;
    }
}

TEST(MathFunctionEnum, AllEnumsInOrderReplacingContents)
{
    std::vector<MathFunctionEnum::Enum> all(3, MathFunctionEnum::INVALID);
    MathFunctionEnum::getAllEnums(all);
    ASSERT_EQ(all.size(), 27u);
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(static_cast<int>(all[i]), static_cast<int>(i + 1));
        // Every name maps back to its own value.
        EXPECT_EQ(MathFunctionEnum::fromName(MathFunctionEnum::toName(all[i])), all[i]);
    }
}
