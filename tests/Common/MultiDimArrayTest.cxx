#include <gtest/gtest.h>

#include <vector>

#include "MultiDimArray.h"
#include "PelioException.h"

using namespace pelio;

TEST(MultiDimArray, StridesAndBlockOffsetsFollowDimensionZeroFastest)
{
    MultiDimArray<float> a({3, 2, 4});
    EXPECT_EQ(a.getStrides(), (std::vector<int64_t>{1, 3, 6}));
    EXPECT_EQ(a.getNumberOfElements(), 24);
    for (float v : a.values()) {
        EXPECT_EQ(v, 0.0f);
    }
    for (int64_t i = 0; i < 24; ++i) {
        a.values()[i] = static_cast<float>(i);
    }
    // A row (fixed indices 1 and 2) is contiguous.
    const float* row = a.get(1, {1, 2});
    EXPECT_EQ(row[0], 15.0f);
    EXPECT_EQ(row[2], 17.0f);
    EXPECT_EQ(a.getOffset({2, 1, 3}), 2 + 3 + 18);
}

TEST(MultiDimArray, ResizeToEmptyListHoldsNoValues)
{
    MultiDimArray<float> a({2, 2});
    a.resize({});
    EXPECT_EQ(a.getNumberOfElements(), 0);
    EXPECT_TRUE(a.getDimensions().empty());
}

TEST(MultiDimArray, BadIndicesAndDimensionsAreRefused)
{
    MultiDimArray<float> a({3, 2});
    const std::vector<std::pair<int64_t, std::vector<int64_t>>> bad{{1, {2}},    {1, {-1}}, {1, {}},
                                                                    {1, {0, 0}}, {3, {}},   {0, {3, 0}}};
    for (const auto& c : bad) {
        EXPECT_THROW(a.get(c.first, c.second), PelioException) << c.first;
    }
    EXPECT_THROW(a.resize({4, -1}), PelioException);
    EXPECT_THROW(a.resize({INT64_MAX, 4}), PelioException);
    // A refused resize keeps the array as it was.
    EXPECT_EQ(a.getDimensions(), (std::vector<int64_t>{3, 2}));
}
