#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "DataSliceArray.h"
#include "DescriptiveStatistics.h"

using namespace pelio;

namespace {
const float kMax = std::numeric_limits<float>::max();
const float kInf = std::numeric_limits<float>::infinity();
const float kNaN = std::numeric_limits<float>::quiet_NaN();

int64_t histogramTotal(const DescriptiveStatistics& ds)
{
    int64_t total = 0;
    for (int64_t i = 0; i < ds.getHistogramNumberOfElements(); ++i) {
        total += ds.getHistogram()[i];
    }
    return total;
}
} // namespace

TEST(DataSliceArray, GathersStridedSlicesInOrder)
{
    const float p[] = {1, 2, 3, 4, 5, 6};
    const float q[] = {10, 11};
    DataSliceArray slices;
    EXPECT_EQ(slices.getLength(), 0);
    std::vector<float> out = {99};
    slices.getAllData(out);
    EXPECT_TRUE(out.empty());

    slices.addDataSlice(p, 3, 2);
    slices.addDataSlice(q, 2, 1);
    slices.addDataSlice(q, 0, 1);
    EXPECT_EQ(slices.getLength(), 5);
    const DataSliceArray copy(slices);
    for (const DataSliceArray* s : std::vector<const DataSliceArray*>{&slices, &copy}) {
        s->getAllData(out);
        EXPECT_EQ(out, (std::vector<float>{1, 3, 5, 10, 11}));
    }
    EXPECT_EQ(slices.toString(), "DataSliceArray");
}

TEST(DescriptiveStatistics, EmptyOrFilteredOutLeavesResetState)
{
    DescriptiveStatistics ds(100, 1001);
    const std::vector<float> onlyZeros = {0.0f, 0.0f, 1e-6f, kNaN};
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 0) {
            ds.update(std::vector<float>());
        } else {
            ds.update(onlyZeros, kMax, 0.0f, 0.0f, -kMax, false);
        }
        EXPECT_EQ(ds.getMinimumValue(), 0.0f);
        EXPECT_EQ(ds.getMaximumValue(), 0.0f);
        EXPECT_EQ(ds.getMean(), 0.0f);
        EXPECT_EQ(ds.getPopulationStandardDeviation(), 0.0f);
        EXPECT_EQ(ds.getNumberOfFiniteValues(), 0);
        EXPECT_EQ(ds.getNumberOfNaNs(), 0);
        EXPECT_FALSE(ds.hasPositivePercentiles());
        EXPECT_FALSE(ds.hasNegativePercentiles());
        EXPECT_EQ(histogramTotal(ds), 0);
        EXPECT_EQ(ds.getPositivePercentile(50), 0.0f);
    }
}

TEST(DescriptiveStatistics, SingleValue)
{
    DescriptiveStatistics ds(100, 1001);
    ds.update(std::vector<float>{5.0f});
    EXPECT_EQ(ds.getMinimumValue(), 5.0f);
    EXPECT_EQ(ds.getMaximumValue(), 5.0f);
    EXPECT_EQ(ds.getMean(), 5.0f);
    EXPECT_EQ(ds.getMedian(), 5.0f);
    EXPECT_EQ(ds.getHistogram()[50], 1);
    EXPECT_EQ(histogramTotal(ds), 1);
    EXPECT_EQ(ds.getPopulationStandardDeviation(), 0.0f);
    EXPECT_EQ(ds.getSampleStandardDeviation(), 0.0f);
    EXPECT_EQ(ds.getNumberOfFiniteValues(), 1);
    EXPECT_FALSE(ds.hasPositivePercentiles());
    for (float p : {0.0f, 33.0f, 100.0f}) {
        EXPECT_EQ(ds.getPositivePercentile(p), 5.0f);
        EXPECT_EQ(ds.getNegativePercentile(p), 5.0f);
    }
}

TEST(DescriptiveStatistics, MomentsAndMedian)
{
    struct Case
    {
        std::vector<float> values;
        float mean, median, pop, sample;
        int64_t firstBucket;
    };
    const Case cases[] = {
        {{4, 1, 3, 2}, 2.5f, 3.0f, std::sqrt(1.25f), std::sqrt(5.0f / 3.0f), 1},
        {{2, 2, 2}, 2.0f, 2.0f, 0.0f, 0.0f, 3},
        // Nearly equal values: the float-rounded squares must not drive the
        // variance below zero (a NaN deviation).
        {{0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f}, 0.1f, 0.1f, 0.0f, 0.0f, 7},
    };
    for (const Case& c : cases) {
        DescriptiveStatistics ds(100, 1001);
        ds.update(c.values);
        EXPECT_FLOAT_EQ(ds.getMean(), c.mean);
        EXPECT_EQ(ds.getMedian(), c.median);
        EXPECT_NEAR(ds.getPopulationStandardDeviation(), c.pop, 1e-4f);
        EXPECT_NEAR(ds.getSampleStandardDeviation(), c.sample, 1e-4f);
        EXPECT_EQ(ds.getHistogram()[0], c.firstBucket);
        EXPECT_EQ(histogramTotal(ds), static_cast<int64_t>(c.values.size()));
    }
}

TEST(DescriptiveStatistics, SignedPercentileTables)
{
    DescriptiveStatistics ds(100, 1001);
    ds.update(std::vector<float>{-3, -1, 0, 2, 4});
    EXPECT_TRUE(ds.hasNegativePercentiles());
    EXPECT_TRUE(ds.hasPositivePercentiles());
    EXPECT_EQ(ds.getNegativePercentile(0), -1.0f);
    EXPECT_EQ(ds.getNegativePercentile(100), -3.0f);
    EXPECT_EQ(ds.getPositivePercentile(0), 2.0f);
    EXPECT_EQ(ds.getPositivePercentile(100), 4.0f);
    EXPECT_EQ(ds.getMedian(), 0.0f);
}

TEST(DescriptiveStatistics, PercentileInterpolation)
{
    // 1001 distinct positive values: table entry i is value i+1.
    std::vector<float> values;
    for (int i = 1; i <= 2002; ++i) {
        values.push_back(static_cast<float>(i));
    }
    DescriptiveStatistics ds(100, 1001);
    ds.update(values);
    const float e500 = ds.getPositivePercentile(50.0f);
    const float e501 = ds.getPositivePercentile(50.1f);
    EXPECT_LT(e500, e501);
    EXPECT_NEAR(ds.getPositivePercentile(50.05f), 0.5f * (e500 + e501), 1e-2f);
    EXPECT_EQ(ds.getPositivePercentile(-5.0f), 1.0f);
    EXPECT_EQ(ds.getPositivePercentile(250.0f), 2002.0f);
    EXPECT_FALSE(ds.hasNegativePercentiles());
    EXPECT_EQ(ds.getNegativePercentile(50.0f), 0.0f);
}

TEST(DescriptiveStatistics, FilterBoundsAreInclusive)
{
    const std::vector<float> values = {-10, -5, -2, -1, 0, 1e-6f, 2e-5f, 1, 2, 5, 10, kInf, -kInf, kNaN};
    struct Case
    {
        float mp, lp, ln, mn;
        bool zero;
        int64_t finite;
        float minimum, maximum;
    };
    const Case cases[] = {
        {kMax, 0, 0, -kMax, true, 11, -10, 10},
        {kMax, 0, 0, -kMax, false, 9, -10, 10}, // 0 and 1e-6 dropped, 2e-5 kept
        {5, 2, -2, -5, true, 4, -5, 5},         // a value on a bound is accepted
        {5, 2, -2, -5, false, 4, -5, 5},
    };
    for (const Case& c : cases) {
        DescriptiveStatistics ds(100, 1001);
        ds.update(values, c.mp, c.lp, c.ln, c.mn, c.zero);
        EXPECT_EQ(ds.getNumberOfFiniteValues(), c.finite);
        EXPECT_EQ(ds.getNumberOfPositiveInfinities(), 0);
        EXPECT_EQ(ds.getNumberOfNegativeInfinities(), 0);
        EXPECT_EQ(ds.getMinimumValue(), c.minimum);
        EXPECT_EQ(ds.getMaximumValue(), c.maximum);
    }

    // Bounds that admit infinities count them apart from the finite values.
    DescriptiveStatistics ds(100, 1001);
    ds.update(std::vector<float>{kInf, 3.0f, -kInf}, kInf, 0, 0, -kInf, true);
    EXPECT_EQ(ds.getNumberOfPositiveInfinities(), 1);
    EXPECT_EQ(ds.getNumberOfNegativeInfinities(), 1);
    EXPECT_EQ(ds.getNumberOfFiniteValues(), 1);
    EXPECT_EQ(ds.getPopulationStandardDeviation(), 0.0f);
    EXPECT_EQ(ds.getSampleStandardDeviation(), -1.0f);
}

TEST(DescriptiveStatistics, CacheKeyAndInvalidate)
{
    DescriptiveStatistics ds(10, 11);
    ds.update(std::vector<float>{1, 2, 3});
    EXPECT_EQ(ds.getMaximumValue(), 3.0f);
    ds.update(std::vector<float>{7, 8, 9});
    EXPECT_EQ(ds.getMaximumValue(), 3.0f) << "same length and filter returns the cached result";
    ds.update(std::vector<float>{7, 8, 9}, kMax, 0, 0, -kMax, false);
    EXPECT_EQ(ds.getMaximumValue(), 9.0f) << "a different filter recomputes";
    ds.update(std::vector<float>{1, 2, 4}, kMax, 0, 0, -kMax, false);
    EXPECT_EQ(ds.getMaximumValue(), 9.0f);
    ds.invalidateData();
    EXPECT_EQ(ds.getMaximumValue(), 0.0f);
    ds.update(std::vector<float>{1, 2, 4}, kMax, 0, 0, -kMax, false);
    EXPECT_EQ(ds.getMaximumValue(), 4.0f);
    ds.update(std::vector<float>{1, 2, 4}, kNaN, 0, 0, -kMax, false);
    EXPECT_EQ(ds.getNumberOfFiniteValues(), 0) << "a NaN bound never matches the cache and accepts nothing";
}
