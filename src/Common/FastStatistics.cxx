#include "FastStatistics.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <vector>

#include <omp.h>

#include "DataSliceArray.h"

namespace pelio {

namespace {

const int64_t STATISTICS_CHUNK_SIZE = 1 << 16;
const float STATISTICS_INF = std::numeric_limits<float>::infinity();

struct StatisticsChunkScan
{
    int64_t m_nan = 0;
    int64_t m_posInf = 0;
    int64_t m_negInf = 0;
    int64_t m_zero = 0;
    int64_t m_neg = 0;
    int64_t m_pos = 0;
    float m_min = STATISTICS_INF;
    float m_max = -STATISTICS_INF;
    float m_mostPositive = 0.0f;
    float m_leastPositive = std::numeric_limits<float>::max();
    float m_leastNegative = -std::numeric_limits<float>::max();
    float m_mostNegative = 0.0f;
    float m_leastAbsolute = std::numeric_limits<float>::max();
    float m_mostAbsolute = 0.0f;
};

struct StatisticsRangeTest
{
    bool m_useRange;
    float m_minimum;
    float m_maximum;

    // Finite and, when a range is given, inside it.
    bool accepts(const float x) const
    {
        return (std::fabs(x) < STATISTICS_INF) && (!m_useRange || ((x >= m_minimum) && (x <= m_maximum)));
    }
};

// Branch free: signs are random in real maps and mispredicted branches would dominate.
void scanStatisticsChunk(const float* data, const int64_t begin, const int64_t end, const StatisticsRangeTest range,
                         StatisticsChunkScan& out)
{
    StatisticsChunkScan s;
    for (int64_t i = begin; i < end; ++i) {
        const float x = data[i];
        const bool ok = range.accepts(x);
        s.m_nan += (x != x);
        s.m_posInf += (x == STATISTICS_INF);
        s.m_negInf += (x == -STATISTICS_INF);
        const bool isNeg = ok && (x < 0.0f);
        const bool isPos = ok && (x > 0.0f);
        s.m_zero += (ok && (x == 0.0f));
        s.m_neg += isNeg;
        s.m_pos += isPos;
        // Selects and min/max of masked values compile to branch-free instructions; which zero
        // the extremes hold is settled afterwards.
        const float big = std::numeric_limits<float>::max();
        s.m_min = std::min(s.m_min, ok ? x : STATISTICS_INF);
        s.m_max = std::max(s.m_max, ok ? x : -STATISTICS_INF);
        s.m_mostPositive = std::max(s.m_mostPositive, isPos ? x : 0.0f);
        s.m_leastPositive = std::min(s.m_leastPositive, isPos ? x : big);
        s.m_leastNegative = std::max(s.m_leastNegative, isNeg ? x : -big);
        s.m_mostNegative = std::min(s.m_mostNegative, isNeg ? x : 0.0f);
        const float magnitude = std::fabs(x);
        const bool nonZero = isPos || isNeg;
        s.m_mostAbsolute = std::max(s.m_mostAbsolute, nonZero ? magnitude : 0.0f);
        s.m_leastAbsolute = std::min(s.m_leastAbsolute, nonZero ? magnitude : big);
    }
    out = s;
}

void recordStatisticsError(std::exception_ptr& firstError)
{
#pragma omp critical(PelioFastStatisticsError)
    if (!firstError) {
        firstError = std::current_exception();
    }
}

} // namespace

FastStatistics::FastStatistics() : m_positiveHistogram(100), m_negativeHistogram(100), m_absoluteHistogram(100)
{
    reset();
}

FastStatistics::FastStatistics(const float* data, const int64_t& dataCount)
    : m_positiveHistogram(100), m_negativeHistogram(100), m_absoluteHistogram(100)
{
    update(data, dataCount);
}

void FastStatistics::reset()
{
    const float big = std::numeric_limits<float>::max();
    m_minimum = 0.0f;
    m_maximum = 0.0f;
    m_mean = 0.0f;
    m_populationStandardDeviation = 0.0f;
    m_sampleStandardDeviation = 0.0f;
    m_mostPositive = 0.0f;
    m_leastPositive = big;
    m_leastNegative = -big;
    m_mostNegative = 0.0f;
    m_leastAbsolute = big;
    m_mostAbsolute = 0.0f;
    m_positiveCount = 0;
    m_zeroCount = 0;
    m_negativeCount = 0;
    m_positiveInfinityCount = 0;
    m_negativeInfinityCount = 0;
    m_nanCount = 0;
    m_absoluteCount = 0;
}

void FastStatistics::update(const float* data, const int64_t& dataCount)
{
    compute(data, dataCount, false, 0.0f, 0.0f);
}

void FastStatistics::update(const float* data, const int64_t& dataCount, const float& minimumValueInclusive,
                            const float& maximumValueInclusive)
{
    compute(data, dataCount, true, minimumValueInclusive, maximumValueInclusive);
}

void FastStatistics::update(const DataSliceArray& dataSliceArray)
{
    reset();
    std::vector<float> data;
    dataSliceArray.getAllData(data);
    if (!data.empty()) {
        compute(data.data(), static_cast<int64_t>(data.size()), false, 0.0f, 0.0f);
    }
}

void FastStatistics::update(const DataSliceArray& dataSliceArray, const float& minimumValueInclusive,
                            const float& maximumValueInclusive)
{
    reset();
    std::vector<float> data;
    dataSliceArray.getAllData(data);
    if (!data.empty()) {
        compute(data.data(), static_cast<int64_t>(data.size()), true, minimumValueInclusive, maximumValueInclusive);
    }
}

void FastStatistics::compute(const float* data, const int64_t dataCount, const bool useRange, const float minimumValue,
                             const float maximumValue)
{
    reset();
    const int64_t n = std::max<int64_t>(dataCount, 0);
    const StatisticsRangeTest range{useRange, minimumValue, maximumValue};
    const int64_t numChunks = (n + STATISTICS_CHUNK_SIZE - 1) / STATISTICS_CHUNK_SIZE;
    std::vector<StatisticsChunkScan> scans(numChunks);
    std::exception_ptr firstError;

    // The double sums must add in input order to give the same bits, so one thread runs each
    // sum while the others scan or bucket the chunks.
    double sum = 0.0;
#pragma omp parallel if (numChunks > 1)
    {
#pragma omp single nowait
        {
            for (int64_t i = 0; i < n; ++i) {
                const float x = data[i];
                // The sum is never -0, so adding +0 for a skipped value changes nothing.
                sum += range.accepts(x) ? static_cast<double>(x) : 0.0;
            }
        }
#pragma omp for schedule(dynamic) nowait
        for (int64_t c = 0; c < numChunks; ++c) {
            scanStatisticsChunk(data, c * STATISTICS_CHUNK_SIZE, std::min(n, (c + 1) * STATISTICS_CHUNK_SIZE), range,
                                scans[c]);
        }
    }

    float minimum = STATISTICS_INF;
    float maximum = -STATISTICS_INF;
    for (const StatisticsChunkScan& scan : scans) {
        m_nanCount += scan.m_nan;
        m_positiveInfinityCount += scan.m_posInf;
        m_negativeInfinityCount += scan.m_negInf;
        m_zeroCount += scan.m_zero;
        m_negativeCount += scan.m_neg;
        m_positiveCount += scan.m_pos;
        minimum = std::min(minimum, scan.m_min);
        maximum = std::max(maximum, scan.m_max);
        m_mostPositive = std::max(m_mostPositive, scan.m_mostPositive);
        m_leastPositive = std::min(m_leastPositive, scan.m_leastPositive);
        m_leastNegative = std::max(m_leastNegative, scan.m_leastNegative);
        m_mostNegative = std::min(m_mostNegative, scan.m_mostNegative);
        m_mostAbsolute = std::max(m_mostAbsolute, scan.m_mostAbsolute);
        m_leastAbsolute = std::min(m_leastAbsolute, scan.m_leastAbsolute);
    }
    m_absoluteCount = m_negativeCount + m_positiveCount;
    const int64_t numFinite = m_zeroCount + m_negativeCount + m_positiveCount;
    if (numFinite > 0) {
        // Values alone cannot tell 0 from -0: the extreme keeps the first zero met, as a scan in
        // order that only replaces on a strict comparison would.
        if ((minimum == 0.0f) || (maximum == 0.0f)) {
            const float* zero = std::find_if(data, data + n, [&](float x) { return (x == 0.0f) && range.accepts(x); });
            minimum = (minimum == 0.0f) ? *zero : minimum;
            maximum = (maximum == 0.0f) ? *zero : maximum;
        }
        m_minimum = minimum;
        m_maximum = maximum;
    }
    m_mean = static_cast<float>(sum / static_cast<double>(numFinite));

    // The three histograms take their ranges and counts from the scan; only the buckets need a
    // second pass, done together with the deviations.
    const int numBuckets = static_cast<int>(std::min<int64_t>(n, 10000));
    float positiveWidth = 1.0f;
    float negativeWidth = 1.0f;
    float absoluteWidth = 1.0f;
    const bool fillPositive = m_positiveHistogram.startKnownRangeUpdate(numBuckets, m_positiveCount, false,
                                                                        m_leastPositive, m_mostPositive, positiveWidth);
    const bool fillNegative = m_negativeHistogram.startKnownRangeUpdate(numBuckets, m_negativeCount, true,
                                                                        m_mostNegative, m_leastNegative, negativeWidth);
    const bool fillAbsolute = m_absoluteHistogram.startKnownRangeUpdate(numBuckets, m_absoluteCount, false,
                                                                        m_leastAbsolute, m_mostAbsolute, absoluteWidth);
    const bool fillAny = fillPositive || fillNegative || fillAbsolute;

    // Per thread: positive, negative and absolute buckets, then one slot for skipped values.
    const int64_t stride = 3 * static_cast<int64_t>(numBuckets) + 1;
    const int numThreads = (numChunks > 1) ? omp_get_max_threads() : 1;
    std::vector<int64_t> partials(fillAny ? static_cast<size_t>(stride) * numThreads : 0, 0);
    const float mean = m_mean;
    const float positiveMinimum = m_leastPositive;
    const float negativeMinimum = m_mostNegative;
    const float absoluteMinimum = m_leastAbsolute;
    double sumSquaredDifference = 0.0;
#pragma omp parallel if (numChunks > 1) num_threads(numThreads)
    {
#pragma omp single nowait
        {
            for (int64_t i = 0; i < n; ++i) {
                const float x = data[i];
                const float d = x - mean;
                const float dd = d * d;
                sumSquaredDifference += range.accepts(x) ? static_cast<double>(dd) : 0.0;
            }
        }
        if (fillAny) {
            int64_t* mine = partials.data() + stride * omp_get_thread_num();
            const int64_t skipped = stride - 1;
#pragma omp for schedule(dynamic) nowait
            for (int64_t c = 0; c < numChunks; ++c) {
                try {
                    const int64_t end = std::min(n, (c + 1) * STATISTICS_CHUNK_SIZE);
                    for (int64_t i = c * STATISTICS_CHUNK_SIZE; i < end; ++i) {
                        const float x = data[i];
                        const bool positive = x > 0.0f;
                        const bool counted = range.accepts(x) && (x != 0.0f);
                        const int signedBucket =
                            positive
                                ? Histogram::bucketIndexOf(x, positiveMinimum, positiveWidth, numBuckets)
                                : numBuckets + Histogram::bucketIndexOf(x, negativeMinimum, negativeWidth, numBuckets);
                        const int absoluteBucket =
                            2 * numBuckets +
                            Histogram::bucketIndexOf(std::fabs(x), absoluteMinimum, absoluteWidth, numBuckets);
                        ++mine[counted ? signedBucket : skipped];
                        ++mine[counted ? absoluteBucket : skipped];
                    }
                } catch (...) {
                    recordStatisticsError(firstError);
                }
            }
        }
    }
    if (firstError) {
        std::rethrow_exception(firstError);
    }
    if (numFinite > 0) {
        m_populationStandardDeviation = static_cast<float>(std::sqrt(sumSquaredDifference / numFinite));
        if (numFinite != 1) {
            m_sampleStandardDeviation = static_cast<float>(std::sqrt(sumSquaredDifference / (numFinite - 1)));
        }
    }

    for (int t = 0; fillAny && (t < numThreads); ++t) {
        const int64_t* row = partials.data() + stride * t;
        if (fillPositive) {
            m_positiveHistogram.addBucketCounts(row);
        }
        if (fillNegative) {
            m_negativeHistogram.addBucketCounts(row + numBuckets);
        }
        if (fillAbsolute) {
            m_absoluteHistogram.addBucketCounts(row + 2 * numBuckets);
        }
    }
    if (fillPositive) {
        m_positiveHistogram.finishBuckets(positiveWidth);
    }
    if (fillNegative) {
        m_negativeHistogram.finishBuckets(negativeWidth);
    }
    if (fillAbsolute) {
        m_absoluteHistogram.finishBuckets(absoluteWidth);
    }

    if (m_negativeCount == 0) {
        m_leastNegative = 0.0f;
        m_mostNegative = 0.0f;
    }
    if (m_positiveCount == 0) {
        m_mostPositive = 0.0f;
        m_leastPositive = 0.0f;
    }
    if (m_absoluteCount == 0) {
        m_leastAbsolute = 0.0f;
        m_mostAbsolute = 0.0f;
    }
}

float FastStatistics::approxPercentile(const Kind kind, const float percent) const
{
    const Histogram* histogram = nullptr;
    float numValues = 0.0f;
    float target = 0.0f;
    float lowEnd = 0.0f;
    float highEnd = 0.0f;
    switch (kind) {
    case Kind::POSITIVE:
        histogram = &m_positiveHistogram;
        numValues = static_cast<float>(m_positiveCount);
        target = (percent / 100.0f) * numValues;
        lowEnd = m_leastPositive;
        highEnd = m_mostPositive;
        break;
    case Kind::ABSOLUTE:
        histogram = &m_absoluteHistogram;
        numValues = static_cast<float>(m_absoluteCount);
        target = (percent / 100.0f) * numValues;
        lowEnd = m_leastAbsolute;
        highEnd = m_mostAbsolute;
        break;
    case Kind::NEGATIVE:
        histogram = &m_negativeHistogram;
        numValues = static_cast<float>(m_negativeCount);
        target = numValues - (percent / 100.0f) * numValues;
        lowEnd = m_mostNegative;
        highEnd = m_leastNegative;
        break;
    }
    if (target <= 0.0f) {
        return lowEnd;
    }
    if (target >= numValues) {
        return highEnd;
    }
    const std::vector<int64_t>& cumulative = histogram->getHistogramCumulativeCounts();
    const int64_t numBuckets = static_cast<int64_t>(cumulative.size());
    if (numBuckets == 0) {
        return highEnd;
    }
    // First bucket whose running count exceeds the target.
    const auto it = std::upper_bound(cumulative.begin(), cumulative.end(), target,
                                     [](float t, int64_t c) { return t < static_cast<float>(c); });
    if (it == cumulative.end()) {
        return highEnd;
    }
    const int64_t k = it - cumulative.begin();

    float histMin = 0.0f;
    float histMax = 0.0f;
    histogram->getRange(histMin, histMax);
    const float width = (histMax - histMin) / static_cast<float>(numBuckets);
    auto edge = [histMin, width](int64_t j) { return histMin + static_cast<float>(j) * width; };
    const float below = (k > 0) ? static_cast<float>(cumulative[k - 1]) : 0.0f;
    const float at = static_cast<float>(cumulative[k]);

    bool previousEmpty = false;
    if (k == 1) {
        previousEmpty = (cumulative[0] == 0);
    } else if (k > 1) {
        previousEmpty = (cumulative[k - 1] == cumulative[k - 2]);
    }
    if (previousEmpty) {
        if (target - below >= 1.0f) {
            return edge(k) + (target - (below + 1.0f)) * width / (at - (below + 1.0f));
        }
        // The run of empty buckets before k is treated as holding one value
        // spread over its whole width.
        int64_t start = 0;
        for (int64_t j = k - 1; j >= 0; --j) {
            const bool nonEmpty = (j == 0) ? (cumulative[0] != 0) : (cumulative[j] != cumulative[j - 1]);
            if (nonEmpty) {
                start = j + 1;
                break;
            }
        }
        return edge(start) + (target - below) * (edge(k) - edge(start));
    }
    return edge(k) + (target - below) * width / (at - below);
}

float FastStatistics::getApproxPositivePercentile(const float& percent) const
{
    return approxPercentile(Kind::POSITIVE, percent);
}

float FastStatistics::getApproxNegativePercentile(const float& percent) const
{
    return approxPercentile(Kind::NEGATIVE, percent);
}

float FastStatistics::getApproxAbsolutePercentile(const float& percent) const
{
    return approxPercentile(Kind::ABSOLUTE, percent);
}

float FastStatistics::getApproximateMedian() const
{
    const int64_t n = m_negativeCount;
    const int64_t p = m_positiveCount;
    const int64_t z = m_zeroCount;
    const float total = static_cast<float>(n + z + p);
    if (p < n) {
        if (n - p < z) {
            return 0.0f;
        }
        const float percent = static_cast<float>(n - p - z) * 50.0f / total;
        return getApproxNegativePercentile(percent);
    }
    if (p - n < z) {
        return 0.0f;
    }
    const float percent = static_cast<float>(p - n - z) * 50.0f / total;
    return getApproxPositivePercentile(percent);
}

float FastStatistics::getValuePercentileHelper(const Histogram& histogram, const float numberOfValues,
                                               const bool isNegative, const float value)
{
    const int numBuckets = histogram.getNumberOfBuckets();
    if ((numberOfValues <= 0.0f) || (numBuckets == 0)) {
        return 0.0f;
    }
    float histMin = 0.0f;
    float histMax = 0.0f;
    histogram.getRange(histMin, histMax);
    if (value < histMin) {
        return isNegative ? 100.0f : 0.0f;
    }
    if (value > histMax) {
        return isNegative ? 0.0f : 100.0f;
    }
    if (histMax - histMin <= 0.0f) {
        return 0.0f;
    }
    const float position = static_cast<float>(numBuckets) * ((value - histMin) / (histMax - histMin));
    int k = 0;
    if (position >= static_cast<float>(numBuckets)) {
        k = numBuckets - 1;
    } else if (position > 0.0f) {
        k = std::min(static_cast<int>(position), numBuckets - 1);
    }
    const std::vector<int64_t>& cumulative = histogram.getHistogramCumulativeCounts();
    if (isNegative) {
        return static_cast<float>(cumulative[numBuckets - 1] - cumulative[k]) / numberOfValues * 100.0f;
    }
    return static_cast<float>(cumulative[k]) / numberOfValues * 100.0f;
}

float FastStatistics::getPositiveValuePercentile(const float value) const
{
    return getValuePercentileHelper(m_positiveHistogram, static_cast<float>(m_positiveCount), false, value);
}

float FastStatistics::getNegativeValuePercentile(const float value) const
{
    return getValuePercentileHelper(m_negativeHistogram, static_cast<float>(m_negativeCount), true, value);
}

float FastStatistics::getAbsoluteValuePercentile(const float value) const
{
    return getValuePercentileHelper(m_absoluteHistogram, static_cast<float>(m_absoluteCount), false, std::fabs(value));
}

} // namespace pelio
