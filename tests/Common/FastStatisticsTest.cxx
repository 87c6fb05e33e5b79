#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "DataSliceArray.h"
#include "FastStatistics.h"

using namespace pelio;

namespace {
const float kInf = std::numeric_limits<float>::infinity();
const float kNaN = std::numeric_limits<float>::quiet_NaN();

std::vector<float> ramp(int from, int to)
{
    std::vector<float> v;
    for (int i = from; (from <= to) ? (i <= to) : (i >= to); i += (from <= to) ? 1 : -1) {
        v.push_back(static_cast<float>(i));
    }
    return v;
}
} // namespace

TEST(FastStatistics, CountsAndExtremes)
{
    const std::vector<float> values = {-2, -1, 0, 1, 2, kNaN, kInf};
    FastStatistics fs(values.data(), static_cast<int64_t>(values.size()));
    EXPECT_EQ(fs.getNumberOfNegativeValues(), 2);
    EXPECT_EQ(fs.getNumberOfZeroValues(), 1);
    EXPECT_EQ(fs.getNumberOfPositiveValues(), 2);
    EXPECT_EQ(fs.getNumberOfNaNs(), 1);
    EXPECT_EQ(fs.getNumberOfPositiveInfinities(), 1);
    EXPECT_EQ(fs.getNumberOfNegativeInfinities(), 0);
    EXPECT_EQ(fs.getNumberOfAbsoluteValues(), 4);
    EXPECT_EQ(fs.getMinimumValue(), -2.0f);
    EXPECT_EQ(fs.getMaximumValue(), 2.0f);
    EXPECT_EQ(fs.getMean(), 0.0f);
    EXPECT_EQ(fs.getLeastNegativeValue(), -1.0f);
    EXPECT_EQ(fs.getMostNegativeValue(), -2.0f);
    EXPECT_EQ(fs.getLeastPositiveValue(), 1.0f);
    EXPECT_EQ(fs.getMostPositiveValue(), 2.0f);
    EXPECT_EQ(fs.getLeastAbsoluteValue(), 1.0f);
    EXPECT_EQ(fs.getMostAbsoluteValue(), 2.0f);
    EXPECT_FLOAT_EQ(fs.getPopulationStandardDeviation(), std::sqrt(2.0f));
    EXPECT_FLOAT_EQ(fs.getSampleStandardDeviation(), std::sqrt(2.5f));
    for (const Histogram* h : {&fs.getPositiveHistogram(), &fs.getNegativeHistogram(), &fs.getAbsoluteHistogram()}) {
        EXPECT_EQ(h->getNumberOfBuckets(), 7);
    }
}

TEST(FastStatistics, OnlyPositiveValues)
{
    const std::vector<float> values = {3, 1, 2};
    FastStatistics fs(values.data(), 3);
    EXPECT_EQ(fs.getLeastNegativeValue(), 0.0f);
    EXPECT_EQ(fs.getMostNegativeValue(), 0.0f);
    for (float p : {0.0f, 50.0f, 100.0f}) {
        EXPECT_EQ(fs.getApproxNegativePercentile(p), 0.0f);
    }
    EXPECT_EQ(fs.getApproxPositivePercentile(-1.0f), 1.0f);
    EXPECT_EQ(fs.getApproxPositivePercentile(0.0f), 1.0f);
    EXPECT_EQ(fs.getApproxPositivePercentile(100.0f), 3.0f);
    EXPECT_EQ(fs.getApproxPositivePercentile(120.0f), 3.0f);
}

TEST(FastStatistics, ApproximatePercentiles)
{
    const std::vector<float> hundred = ramp(1, 100);
    FastStatistics fs(hundred.data(), 100);
    EXPECT_FLOAT_EQ(fs.getApproxPositivePercentile(50.0f), 50.5f);
    EXPECT_FLOAT_EQ(fs.getApproxAbsolutePercentile(50.0f), 50.5f);

    // Buckets 2, 0, 1 of width 3: interpolation across the empty bucket.
    const std::vector<float> gap = {1, 2, 10};
    FastStatistics fg(gap.data(), 3);
    EXPECT_EQ(fg.getPositiveHistogram().getHistogramCounts(), (std::vector<int64_t>{2, 0, 1}));
    EXPECT_FLOAT_EQ(fg.getApproxPositivePercentile(50.0f), 3.25f);
    EXPECT_NEAR(fg.getApproxPositivePercentile(70.0f), 4.3f, 1e-5f);

    const std::vector<float> negatives = ramp(-1, -100);
    FastStatistics fn(negatives.data(), 100);
    EXPECT_EQ(fn.getApproxNegativePercentile(0.0f), -1.0f);
    EXPECT_EQ(fn.getApproxNegativePercentile(100.0f), -100.0f);
    const float p25 = fn.getApproxNegativePercentile(25.0f);
    const float p75 = fn.getApproxNegativePercentile(75.0f);
    EXPECT_NEAR(p25, -25.0f, 1.5f);
    EXPECT_NEAR(p75, -75.0f, 1.5f);
}

TEST(FastStatistics, ApproximateMedian)
{
    struct Case
    {
        std::vector<float> values;
        float low, high;
    };
    const Case cases[] = {
        {{-1, 0, 0, 0, 2}, 0.0f, 0.0f}, // zeros span the middle
        {ramp(1, 99), 49.0f, 51.0f},
        {{-9, -8, -7, -6, -5, 1}, -8.0f, -6.0f},
    };
    for (const Case& c : cases) {
        FastStatistics fs(c.values.data(), static_cast<int64_t>(c.values.size()));
        const float median = fs.getApproximateMedian();
        EXPECT_GE(median, c.low);
        EXPECT_LE(median, c.high);
    }
}

TEST(FastStatistics, ValuePercentiles)
{
    const std::vector<float> positives = ramp(1, 100);
    FastStatistics fp(positives.data(), 100);
    EXPECT_EQ(fp.getPositiveValuePercentile(50.0f), 50.0f);
    EXPECT_EQ(fp.getPositiveValuePercentile(0.5f), 0.0f);
    EXPECT_EQ(fp.getPositiveValuePercentile(101.0f), 100.0f);
    EXPECT_EQ(fp.getAbsoluteValuePercentile(-50.0f), 50.0f);

    const std::vector<float> negatives = ramp(-1, -100);
    FastStatistics fn(negatives.data(), 100);
    EXPECT_EQ(fn.getNegativeValuePercentile(-50.0f), 49.0f);
    EXPECT_EQ(fn.getNegativeValuePercentile(-101.0f), 100.0f);
    EXPECT_EQ(fn.getNegativeValuePercentile(-0.5f), 0.0f);

    FastStatistics empty;
    EXPECT_EQ(empty.getPositiveValuePercentile(1.0f), 0.0f);
}

TEST(FastStatistics, EmptyInput)
{
    FastStatistics fs;
    fs.update(static_cast<const float*>(nullptr), 0);
    EXPECT_EQ(fs.getLeastPositiveValue(), 0.0f);
    EXPECT_EQ(fs.getLeastNegativeValue(), 0.0f);
    EXPECT_EQ(fs.getLeastAbsoluteValue(), 0.0f);
    EXPECT_TRUE(std::isnan(fs.getMean()));
    EXPECT_EQ(fs.getPositiveHistogram().getNumberOfBuckets(), 0);
    EXPECT_EQ(fs.getApproxPositivePercentile(50.0f), 0.0f);
    EXPECT_EQ(fs.getApproximateMedian(), 0.0f);
}

TEST(FastStatistics, RangeUpdateAndSlices)
{
    const std::vector<float> values = {-5, 0, 5, 20, kNaN};
    FastStatistics fs;
    fs.update(values.data(), 5, 0.0f, 10.0f);
    EXPECT_EQ(fs.getNumberOfZeroValues(), 1);
    EXPECT_EQ(fs.getNumberOfPositiveValues(), 1);
    EXPECT_EQ(fs.getNumberOfNegativeValues(), 0);
    EXPECT_EQ(fs.getNumberOfNaNs(), 1);
    EXPECT_EQ(fs.getMaximumValue(), 5.0f);
    EXPECT_EQ(fs.getMean(), 2.5f);
    EXPECT_EQ(fs.getPopulationStandardDeviation(), 2.5f);

    DataSliceArray slices;
    fs.update(slices);
    EXPECT_EQ(fs.getNumberOfPositiveValues(), 0);
    EXPECT_EQ(fs.getLeastPositiveValue(), std::numeric_limits<float>::max()) << "reset values stay";
    EXPECT_EQ(fs.getPositiveHistogram().getNumberOfBuckets(), 5) << "histograms stay as they were";

    slices.addDataSlice(values.data(), 3, 2); // -5, 5, NaN
    fs.update(slices, -10.0f, 10.0f);
    EXPECT_EQ(fs.getNumberOfNegativeValues(), 1);
    EXPECT_EQ(fs.getNumberOfPositiveValues(), 1);
    EXPECT_EQ(fs.getNumberOfNaNs(), 1);
    EXPECT_EQ(fs.getMean(), 0.0f);
}
