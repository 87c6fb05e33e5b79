#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "DataSliceArray.h"
#include "Histogram.h"

using namespace pelio;

namespace {
const float kInf = std::numeric_limits<float>::infinity();
const float kNaN = std::numeric_limits<float>::quiet_NaN();

struct Kinds
{
    int64_t pos, zero, neg, posInf, negInf, nan;
    bool operator==(const Kinds& o) const
    {
        return pos == o.pos && zero == o.zero && neg == o.neg && posInf == o.posInf && negInf == o.negInf &&
               nan == o.nan;
    }
};

Kinds kinds(const Histogram& h)
{
    Kinds k{};
    h.getCounts(k.pos, k.zero, k.neg, k.posInf, k.negInf, k.nan);
    return k;
}

std::vector<int64_t> counts(const Histogram& h)
{
    return h.getHistogramCounts();
}
} // namespace

TEST(Histogram, BucketCountFromValueCount)
{
    std::vector<float> values(10000, 1.0f);
    EXPECT_EQ(Histogram(values.data(), 50).getNumberOfBuckets(), 10);
    EXPECT_EQ(Histogram(values.data(), 0).getNumberOfBuckets(), 10);
    EXPECT_EQ(Histogram(values.data(), 10000).getNumberOfBuckets(), 100);
    EXPECT_EQ(Histogram(values.data(), 144).getNumberOfBuckets(), 12);
}

TEST(Histogram, WholeRange)
{
    Histogram h(10);
    h.update(static_cast<const float*>(nullptr), 0);
    EXPECT_EQ(counts(h), std::vector<int64_t>(10, 0));

    const std::vector<float> nans = {kNaN, kNaN};
    h.update(nans.data(), 2);
    EXPECT_EQ(kinds(h).nan, 2);
    float mn = 1, mx = 1;
    h.getRange(mn, mx);
    EXPECT_EQ(mn, 0.0f);
    EXPECT_EQ(mx, 0.0f);

    std::vector<float> ramp;
    for (int i = 0; i <= 10; ++i) {
        ramp.push_back(static_cast<float>(i));
    }
    h.update(ramp.data(), static_cast<int64_t>(ramp.size()));
    EXPECT_EQ(counts(h), (std::vector<int64_t>{1, 1, 1, 1, 1, 1, 1, 1, 1, 2}));
    EXPECT_EQ(h.getHistogramCumulativeCounts().back(), 11);
    EXPECT_EQ(h.getHistogramDisplay()[9], 2.0f);
    EXPECT_EQ(h.getMaximumDisplayHeight(), 2.0f);
    EXPECT_TRUE((kinds(h) == Kinds{10, 1, 0, 0, 0, 0}));

    const std::vector<float> infinities = {-kInf, kInf, 1, 2};
    h.update(infinities.data(), 4);
    EXPECT_TRUE((kinds(h) == Kinds{2, 0, 0, 1, 1, 0}));
    h.getRange(mn, mx);
    EXPECT_EQ(mn, 1.0f);
    EXPECT_EQ(mx, 2.0f);
    EXPECT_EQ(h.getHistogramCumulativeCounts().back(), 2);
}

TEST(Histogram, EqualValuesAreSpreadEvenly)
{
    const std::vector<float> threes(5, 3.0f);
    Histogram h(2, threes.data(), 5);
    EXPECT_EQ(h.getHistogramCumulativeCounts(), (std::vector<int64_t>{2, 5}));
    EXPECT_EQ(counts(h), (std::vector<int64_t>{2, 3}));
    EXPECT_EQ(h.getHistogramDisplay(), (std::vector<float>{0, 0}));
    h.update(1, threes.data(), 5);
    EXPECT_EQ(counts(h), (std::vector<int64_t>{5}));
}

TEST(Histogram, LimitedValues)
{
    const std::vector<float> values = {-5, -1, 0, 1, 5, 12, kNaN};
    Histogram h(4);
    h.update(values.data(), static_cast<int64_t>(values.size()), 10.0f, 2.0f, -2.0f, -10.0f, false);
    float mn = 0, mx = 0;
    h.getRange(mn, mx);
    EXPECT_EQ(mn, -10.0f);
    EXPECT_EQ(mx, 10.0f);
    EXPECT_EQ(counts(h), (std::vector<int64_t>{0, 1, 0, 1}));
    EXPECT_TRUE((kinds(h) == Kinds{1, 0, 1, 0, 0, 1})) << "-1, 0, 1 and 12 are counted nowhere";

    h.update(values.data(), static_cast<int64_t>(values.size()), 10.0f, 2.0f, -2.0f, -10.0f, true);
    EXPECT_EQ(kinds(h).zero, 1);
    EXPECT_EQ(counts(h), (std::vector<int64_t>{0, 1, 1, 1}));

    // Positive bounds only, zeros excluded: the range starts at the least positive bound.
    h.update(values.data(), static_cast<int64_t>(values.size()), 6.0f, 1.0f, 0.0f, 0.0f, false);
    h.getRange(mn, mx);
    EXPECT_EQ(mn, 1.0f);
    EXPECT_EQ(mx, 6.0f);
    EXPECT_EQ(counts(h), (std::vector<int64_t>{1, 0, 0, 1}));

    const std::vector<float> zeros = {0, 0, 0, 0, 0, 0, 0, 1};
    Histogram z(3);
    z.update(zeros.data(), 8, 0.0f, 0.0f, 0.0f, 0.0f, true);
    z.getRange(mn, mx);
    EXPECT_EQ(mn, 0.0f);
    EXPECT_EQ(mx, 0.0f);
    EXPECT_EQ(kinds(z).zero, 7);
    EXPECT_EQ(z.getHistogramCumulativeCounts(), (std::vector<int64_t>{2, 4, 7}));
}

TEST(Histogram, DisplayBucketQuery)
{
    const std::vector<float> values = {0, 10};
    Histogram h(5, values.data(), 2);
    float value = -1, height = -1;
    for (int bad : {-1, 5}) {
        EXPECT_FALSE(h.getHistogramDisplayBucketDataValueAndHeight(bad, value, height));
        EXPECT_EQ(value, 0.0f);
        EXPECT_EQ(height, 0.0f);
    }
    ASSERT_TRUE(h.getHistogramDisplayBucketDataValueAndHeight(4, value, height));
    EXPECT_EQ(value, 8.0f);
    EXPECT_EQ(height, 0.5f);
}

TEST(Histogram, SliceArrayResizeAndReset)
{
    const float data[] = {1, -1, 2, -1, 3, -1};
    DataSliceArray slices;
    Histogram h(4);
    h.update(3, slices);
    EXPECT_EQ(h.getNumberOfBuckets(), 4) << "an empty slice array changes nothing";
    slices.addDataSlice(data, 3, 2);
    h.update(2, slices);
    EXPECT_EQ(counts(h), (std::vector<int64_t>{1, 2}));
    h.resize(4);
    EXPECT_EQ(counts(h), (std::vector<int64_t>{1, 2, 0, 0}));
    h.reset();
    EXPECT_EQ(counts(h), (std::vector<int64_t>(4, 0)));
    EXPECT_EQ(h.getHistogramCumulativeCounts(), (std::vector<int64_t>(4, 0)));
}
