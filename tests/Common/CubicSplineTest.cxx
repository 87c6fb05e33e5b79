#include <gtest/gtest.h>

#include "CubicSpline.h"

using namespace pelio;

TEST(CubicSpline, KnownWeights)
{
    struct Case
    {
        bool bspline;
        float t;
        bool low, high;
        float w[4];
    };
    const Case cases[] = {
        {false, 0.0f, false, false, {0, 1, 0, 0}},
        {false, 1.0f, false, false, {0, 0, 1, 0}},
        {false, 0.5f, false, false, {-0.0625f, 0.5625f, 0.5625f, -0.0625f}},
        {false, 0.25f, true, true, {0, 0.75f, 0.25f, 0}},
        {false, 0.0f, true, false, {0, 1, 0, 0}},
        {false, 1.0f, false, true, {0, 0, 1, 0}},
        {true, 0.0f, false, false, {1.0f / 6, 4.0f / 6, 1.0f / 6, 0}},
        {true, 0.0f, true, false, {0, 5.0f / 6, 1.0f / 6, 0}},
        {true, 1.0f, false, true, {0, 1.0f / 6, 5.0f / 6, 0}},
        {true, 0.5f, true, true, {0, 0.5f, 0.5f, 0}},
    };
    for (const Case& c : cases) {
        const CubicSpline s =
            c.bspline ? CubicSpline::bspline(c.t, c.low, c.high) : CubicSpline::hermite(c.t, c.low, c.high);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(s.getWeight(i), c.w[i], 1e-6f) << (c.bspline ? "bspline" : "hermite") << " t=" << c.t
                                                       << " low=" << c.low << " high=" << c.high << " w" << i;
        }
    }
}

TEST(CubicSpline, WeightsSumToOneAndReproduceLines)
{
    for (int kind = 0; kind < 2; ++kind) {
        for (int edges = 0; edges < 4; ++edges) {
            const bool low = edges & 1, high = edges & 2;
            for (float t = 0.0f; t <= 1.0f; t += 0.125f) {
                const CubicSpline s = kind ? CubicSpline::bspline(t, low, high) : CubicSpline::hermite(t, low, high);
                EXPECT_NEAR(s.getWeight(0) + s.getWeight(1) + s.getWeight(2) + s.getWeight(3), 1.0f, 1e-6f);
                if (low) {
                    EXPECT_EQ(s.getWeight(0), 0.0f);
                }
                if (high) {
                    EXPECT_EQ(s.getWeight(3), 0.0f);
                }
                // Hermite reproduces a straight line exactly (samples 0, 1, 2, 3).
                if (kind == 0) {
                    EXPECT_NEAR(s.evaluate(0, 1, 2, 3), 1.0f + t, 1e-6f);
                }
            }
        }
    }
}
