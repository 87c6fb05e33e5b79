#include <gtest/gtest.h>

#include "LinearEquationTransform.h"

using namespace pelio;

TEST(LinearEquationTransform, MapsRangeThroughPoint)
{
    AString error = "untouched";
    const std::unique_ptr<LinearEquationTransform> t =
        LinearEquationTransform::newInstance(0, 9, 0.05f, 0.95f, 0, 0.05f, error);
    ASSERT_TRUE(t);
    EXPECT_EQ((error).toStdString(), "untouched");
    EXPECT_FLOAT_EQ(t->transform(0), 0.05f);
    EXPECT_FLOAT_EQ(t->transform(9), 0.95f);
    EXPECT_FLOAT_EQ(t->inverseTransform(0.5f), 4.5f);
    EXPECT_EQ((t->toString()).toStdString(), "LinearEquationTransform m=0.1, b=0.05");

    // the point alone fixes the intercept
    const auto shifted = LinearEquationTransform::newInstance(0, 1, 0, 2, 1, 10, error);
    ASSERT_TRUE(shifted);
    EXPECT_FLOAT_EQ(shifted->transform(0), 8.0f);
    EXPECT_FLOAT_EQ(shifted->inverseTransform(10), 1.0f);
}

TEST(LinearEquationTransform, DegenerateRectangles)
{
    struct Case
    {
        float x1, x2, y1, y2;
        const char* message;
    };
    const Case cases[] = {
        {1, 1, 0, 5, "Not a rectangle but is vertical line"},
        {0, 5, 2, 2, "Not a rectangle but is horizontal line"},
        {3, 3, 2, 2, "Not a rectangle, both X and Y-points are coincident"},
    };
    for (const Case& c : cases) {
        AString error;
        EXPECT_FALSE(LinearEquationTransform::newInstance(c.x1, c.x2, c.y1, c.y2, 0, 0, error));
        EXPECT_EQ((error).toStdString(), c.message);
    }
}
