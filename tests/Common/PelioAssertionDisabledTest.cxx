#include <gtest/gtest.h>

#include "PelioAssertion.h"

// Only meaningful where assertions are compiled out, as in both programs.
#ifndef PELIO_ASSERTIONS_ENABLED
TEST(PelioAssertionDisabled, StatementsEvaluateNothing)
{
    int evaluated = 0;
    auto touch = [&evaluated]() {
        ++evaluated;
        return false;
    };
    testing::internal::CaptureStderr();
    PelioAssert(touch());
    PelioAssertMessage(touch(), "never");
    PelioAssertArrayIndex(a, touch(), 10);
    PelioAssertToDoFatal();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(evaluated, 0);
}
#endif
