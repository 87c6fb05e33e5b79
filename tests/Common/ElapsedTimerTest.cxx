#include <gtest/gtest.h>

#include "ElapsedTimer.h"

using namespace pelio;

TEST(ElapsedTimer, StartsAndMeasures)
{
    ElapsedTimer timer;
    EXPECT_FALSE(timer.isStarted());
    timer.start();
    EXPECT_TRUE(timer.isStarted());
    const double ms = timer.getElapsedTimeMilliseconds();
    EXPECT_GE(ms, 0.0);
    EXPECT_GE(timer.getElapsedTimeSeconds() * 1000.0, ms);
    EXPECT_EQ(timer.toString(), AString("ElapsedTimer"));
}
