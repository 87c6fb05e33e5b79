// The statistics and histograms must give the same bits as the straightforward algorithm that
// copies the values of each kind and scans them in order; that algorithm is kept here as the
// reference and run on data with every special value, on one thread and on several.
#include <gtest/gtest.h>

#include <omp.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "FastStatistics.h"
#include "Histogram.h"

using namespace pelio;

namespace {

const float kInf = std::numeric_limits<float>::infinity();
const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kMax = std::numeric_limits<float>::max();

struct RefHistogram
{
    std::vector<int64_t> buckets;
    std::vector<int64_t> cumulative;
    std::vector<float> display;
    float min = 0.0f;
    float max = 0.0f;
    float maxDisplay = 0.0f;
    int64_t pos = 0, zero = 0, neg = 0, posInf = 0, negInf = 0, nan = 0;
};

int refBucketIndex(float value, float minimum, float width, int numBuckets)
{
    const float q = (value - minimum) / width;
    if (!(q > 0.0f)) {
        return 0;
    }
    if (q >= static_cast<float>(numBuckets)) {
        return numBuckets - 1;
    }
    return std::min(static_cast<int>(q), numBuckets - 1);
}

RefHistogram refWholeRange(const int numBuckets, const float* data, const int64_t n)
{
    RefHistogram h;
    h.buckets.assign(numBuckets, 0);
    h.cumulative.assign(numBuckets, 0);
    h.display.assign(numBuckets, 0.0f);
    if (n <= 0) {
        return h;
    }
    bool haveFinite = false;
    for (int64_t i = 0; i < n; ++i) {
        const float x = data[i];
        if (x != x) {
            ++h.nan;
            continue;
        }
        if (x == 0.0f) {
            ++h.zero;
        } else if (x < 0.0f) {
            if (x + x == x) {
                ++h.negInf;
                continue;
            }
            ++h.neg;
        } else {
            if (x + x == x) {
                ++h.posInf;
                continue;
            }
            ++h.pos;
        }
        if (!haveFinite) {
            h.min = x;
            h.max = x;
            haveFinite = true;
        } else if (x > h.max) {
            h.max = x;
        } else if (x < h.min) {
            h.min = x;
        }
    }
    if (!haveFinite || numBuckets == 0) {
        return h;
    }
    if (h.min == h.max) {
        const int64_t total = h.pos + h.neg + h.zero;
        for (int64_t i = 0; i < numBuckets; ++i) {
            h.cumulative[i] = (numBuckets == 1) ? total : total * (i + 1) / numBuckets;
            h.buckets[i] = (i == 0) ? h.cumulative[0] : (h.cumulative[i] - h.cumulative[i - 1]);
        }
        return h;
    }
    const float width = (h.max - h.min) / static_cast<float>(numBuckets);
    for (int64_t i = 0; i < n; ++i) {
        const float x = data[i];
        if ((x != x) || ((std::fabs(x) > 1.0f) && (x + x == x))) {
            continue;
        }
        ++h.buckets[refBucketIndex(x, h.min, width, numBuckets)];
    }
    int64_t running = 0;
    for (int i = 0; i < numBuckets; ++i) {
        running += h.buckets[i];
        h.cumulative[i] = running;
        h.display[i] = static_cast<float>(h.buckets[i]) / width;
        h.maxDisplay = std::max(h.maxDisplay, h.display[i]);
    }
    return h;
}

struct RefStatistics
{
    RefHistogram positive, negative, absolute;
    float minimum = 0, maximum = 0, mean = 0, popDev = 0, sampleDev = 0;
    float mostPos = 0, leastPos = kMax, leastNeg = -kMax, mostNeg = 0, leastAbs = kMax, mostAbs = 0;
    int64_t pos = 0, zero = 0, neg = 0, posInf = 0, negInf = 0, nan = 0;
};

RefStatistics refFastStatistics(const std::vector<float>& data, bool useRange, float lo, float hi)
{
    RefStatistics r;
    std::vector<float> positives, negatives, magnitudes;
    auto inRange = [&](float x) { return !useRange || ((x >= lo) && (x <= hi)); };
    auto infinite = [](float x) { return (std::fabs(x) > 1.0f) && (x + x == x); };
    double sum = 0.0;
    bool haveFinite = false;
    for (const float x : data) {
        if (x != x) {
            ++r.nan;
            continue;
        }
        if (infinite(x)) {
            ++((x < 0.0f) ? r.negInf : r.posInf);
            continue;
        }
        if (!inRange(x)) {
            continue;
        }
        if (x == 0.0f) {
            ++r.zero;
        } else if (x < 0.0f) {
            ++r.neg;
            negatives.push_back(x);
            r.leastNeg = (x > r.leastNeg) ? x : r.leastNeg;
            r.mostNeg = (x < r.mostNeg) ? x : r.mostNeg;
            magnitudes.push_back(-x);
            r.mostAbs = (-x > r.mostAbs) ? -x : r.mostAbs;
            r.leastAbs = (-x < r.leastAbs) ? -x : r.leastAbs;
        } else {
            ++r.pos;
            positives.push_back(x);
            r.mostPos = (x > r.mostPos) ? x : r.mostPos;
            r.leastPos = (x < r.leastPos) ? x : r.leastPos;
            magnitudes.push_back(x);
            r.mostAbs = (x > r.mostAbs) ? x : r.mostAbs;
            r.leastAbs = (x < r.leastAbs) ? x : r.leastAbs;
        }
        if (!haveFinite) {
            r.minimum = x;
            r.maximum = x;
            haveFinite = true;
        } else if (x > r.maximum) {
            r.maximum = x;
        } else if (x < r.minimum) {
            r.minimum = x;
        }
        sum += x;
    }
    const int64_t numFinite = r.zero + r.neg + r.pos;
    r.mean = static_cast<float>(sum / static_cast<double>(numFinite));
    double squares = 0.0;
    for (const float x : data) {
        if ((x != x) || infinite(x) || !inRange(x)) {
            continue;
        }
        const float d = x - r.mean;
        const float dd = d * d;
        squares += dd;
    }
    if (numFinite > 0) {
        r.popDev = static_cast<float>(std::sqrt(squares / numFinite));
        if (numFinite != 1) {
            r.sampleDev = static_cast<float>(std::sqrt(squares / (numFinite - 1)));
        }
    }
    const int numBuckets = static_cast<int>(std::min<int64_t>(static_cast<int64_t>(data.size()), 10000));
    r.negative = refWholeRange(numBuckets, negatives.data(), static_cast<int64_t>(negatives.size()));
    r.positive = refWholeRange(numBuckets, positives.data(), static_cast<int64_t>(positives.size()));
    r.absolute = refWholeRange(numBuckets, magnitudes.data(), static_cast<int64_t>(magnitudes.size()));
    if (negatives.empty()) {
        r.leastNeg = r.mostNeg = 0.0f;
    }
    if (positives.empty()) {
        r.mostPos = r.leastPos = 0.0f;
    }
    if (magnitudes.empty()) {
        r.leastAbs = r.mostAbs = 0.0f;
    }
    return r;
}

// Bitwise, so that NaN equals NaN and 0 differs from -0.
::testing::AssertionResult sameBits(const char* what, float expected, float actual)
{
    if (std::memcmp(&expected, &actual, sizeof(float)) == 0) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << what << ": expected " << expected << ", got " << actual;
}

void expectSameHistogram(const RefHistogram& ref, const Histogram& h)
{
    EXPECT_EQ(ref.buckets, h.getHistogramCounts());
    EXPECT_EQ(ref.cumulative, h.getHistogramCumulativeCounts());
    ASSERT_EQ(ref.display.size(), h.getHistogramDisplay().size());
    for (size_t i = 0; i < ref.display.size(); ++i) {
        ASSERT_TRUE(sameBits("display height", ref.display[i], h.getHistogramDisplay()[i])) << i;
    }
    float lo = 0, hi = 0;
    h.getRange(lo, hi);
    EXPECT_TRUE(sameBits("range minimum", ref.min, lo));
    EXPECT_TRUE(sameBits("range maximum", ref.max, hi));
    EXPECT_TRUE(sameBits("maximum display height", ref.maxDisplay, h.getMaximumDisplayHeight()));
    int64_t c[6];
    h.getCounts(c[0], c[1], c[2], c[3], c[4], c[5]);
    EXPECT_EQ(c[0], ref.pos);
    EXPECT_EQ(c[1], ref.zero);
    EXPECT_EQ(c[2], ref.neg);
    EXPECT_EQ(c[3], ref.posInf);
    EXPECT_EQ(c[4], ref.negInf);
    EXPECT_EQ(c[5], ref.nan);
}

struct Dataset
{
    const char* name;
    std::vector<float> values;
};

// Large sets span several of the chunks that threads share out.
std::vector<Dataset> datasets()
{
    std::mt19937 gen(99);
    std::normal_distribution<float> normal(0.5f, 3.0f);
    std::vector<float> mixed(200003);
    for (size_t i = 0; i < mixed.size(); ++i) {
        mixed[i] = (i % 7 == 0) ? ((i % 14 == 0) ? -0.0f : 0.0f) : normal(gen);
    }
    const float specials[] = {kNaN, kInf, -kInf, kMax, -kMax, 1e-40f, -1e-42f, 1e-30f};
    for (size_t i = 0; i < sizeof(specials) / sizeof(specials[0]); ++i) {
        mixed[1000 + 24007 * i] = specials[i];
    }
    std::vector<float> nonNegative(150000);
    for (size_t i = 0; i < nonNegative.size(); ++i) {
        nonNegative[i] = (i % 5 == 0) ? ((i % 2 == 0) ? -0.0f : 0.0f) : std::fabs(normal(gen));
    }
    std::vector<float> nonPositive(nonNegative.size());
    for (size_t i = 0; i < nonPositive.size(); ++i) {
        // The first zero is +0 here, -0 above: the extremes must keep whichever came first.
        nonPositive[i] = (i % 5 == 0) ? ((i % 2 == 0) ? 0.0f : -0.0f) : -std::fabs(normal(gen));
    }
    std::vector<float> ties(70000);
    for (size_t i = 0; i < ties.size(); ++i) {
        ties[i] = static_cast<float>(static_cast<int>(i * 7919 % 13) - 6);
    }
    return {
        {"mixed", mixed},
        {"non-negative", nonNegative},
        {"non-positive", nonPositive},
        {"ties", ties},
        {"all equal", std::vector<float>(100000, 2.5f)},
        {"all NaN", std::vector<float>(70000, kNaN)},
        {"small", {-3, -0.0f, 0, 2, kNaN, -kInf, 4}},
        {"single", {-7}},
        {"empty", {}},
    };
}

class ThreadCounts : public ::testing::Test
{
protected:
    void SetUp() override { m_saved = omp_get_max_threads(); }
    void TearDown() override { omp_set_num_threads(m_saved); }
    int m_saved = 1;
};

} // namespace

using StatisticsReference = ThreadCounts;

TEST_F(StatisticsReference, WholeRangeHistogramMatchesReference)
{
    for (const Dataset& set : datasets()) {
        for (const int threads : {1, 3, 8}) {
            omp_set_num_threads(threads);
            for (const int numBuckets : {1, 7, 100, 10000}) {
                SCOPED_TRACE(::testing::Message()
                             << set.name << ", " << threads << " threads, " << numBuckets << " buckets");
                const int64_t n = static_cast<int64_t>(set.values.size());
                const Histogram h(numBuckets, set.values.data(), n);
                expectSameHistogram(refWholeRange(numBuckets, set.values.data(), n), h);
            }
        }
    }
}

TEST_F(StatisticsReference, FastStatisticsMatchReference)
{
    struct Range
    {
        bool use;
        float lo, hi;
    };
    const Range ranges[] = {{false, 0, 0}, {true, -1.0f, 2.0f}, {true, 0.0f, 0.0f}, {true, 0.0f, 10.0f}, {true, 5, -5}};
    for (const Dataset& set : datasets()) {
        for (const int threads : {1, 3, 8}) {
            omp_set_num_threads(threads);
            for (const Range& range : ranges) {
                SCOPED_TRACE(::testing::Message() << set.name << ", " << threads << " threads, range " << range.use
                                                  << " " << range.lo << " " << range.hi);
                const RefStatistics ref = refFastStatistics(set.values, range.use, range.lo, range.hi);
                FastStatistics fs;
                const int64_t n = static_cast<int64_t>(set.values.size());
                if (range.use) {
                    fs.update(set.values.data(), n, range.lo, range.hi);
                } else {
                    fs.update(set.values.data(), n);
                }
                EXPECT_TRUE(sameBits("minimum", ref.minimum, fs.getMinimumValue()));
                EXPECT_TRUE(sameBits("maximum", ref.maximum, fs.getMaximumValue()));
                EXPECT_TRUE(sameBits("mean", ref.mean, fs.getMean()));
                EXPECT_TRUE(sameBits("population deviation", ref.popDev, fs.getPopulationStandardDeviation()));
                EXPECT_TRUE(sameBits("sample deviation", ref.sampleDev, fs.getSampleStandardDeviation()));
                EXPECT_TRUE(sameBits("most positive", ref.mostPos, fs.getMostPositiveValue()));
                EXPECT_TRUE(sameBits("least positive", ref.leastPos, fs.getLeastPositiveValue()));
                EXPECT_TRUE(sameBits("least negative", ref.leastNeg, fs.getLeastNegativeValue()));
                EXPECT_TRUE(sameBits("most negative", ref.mostNeg, fs.getMostNegativeValue()));
                EXPECT_TRUE(sameBits("least absolute", ref.leastAbs, fs.getLeastAbsoluteValue()));
                EXPECT_TRUE(sameBits("most absolute", ref.mostAbs, fs.getMostAbsoluteValue()));
                EXPECT_EQ(ref.pos, fs.getNumberOfPositiveValues());
                EXPECT_EQ(ref.zero, fs.getNumberOfZeroValues());
                EXPECT_EQ(ref.neg, fs.getNumberOfNegativeValues());
                EXPECT_EQ(ref.posInf, fs.getNumberOfPositiveInfinities());
                EXPECT_EQ(ref.negInf, fs.getNumberOfNegativeInfinities());
                EXPECT_EQ(ref.nan, fs.getNumberOfNaNs());
                EXPECT_EQ(ref.pos + ref.neg, fs.getNumberOfAbsoluteValues());
                expectSameHistogram(ref.positive, fs.getPositiveHistogram());
                expectSameHistogram(ref.negative, fs.getNegativeHistogram());
                expectSameHistogram(ref.absolute, fs.getAbsoluteHistogram());
            }
        }
    }
}
