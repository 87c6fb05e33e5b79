#include "Histogram.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include <omp.h>

#include "DataSliceArray.h"
#include "PelioException.h"

namespace pelio {

namespace {

// Large enough that the per-chunk overhead vanishes, small enough to spread over the threads.
const int64_t CHUNK_SIZE = 1 << 16;
const float INF = std::numeric_limits<float>::infinity();

struct ChunkScan
{
    int64_t m_nan = 0;
    int64_t m_posInf = 0;
    int64_t m_negInf = 0;
    int64_t m_zero = 0;
    int64_t m_neg = 0;
    int64_t m_pos = 0;
    float m_min = INF;
    float m_max = -INF;
};

// Branch free: signs are random in real maps and mispredicted branches would dominate.
void scanChunk(const float* data, const int64_t begin, const int64_t end, ChunkScan& out)
{
    ChunkScan s;
    for (int64_t i = begin; i < end; ++i) {
        const float x = data[i];
        const bool finite = std::fabs(x) < INF;
        s.m_nan += (x != x);
        s.m_posInf += (x == INF);
        s.m_negInf += (x == -INF);
        s.m_zero += (x == 0.0f);
        s.m_neg += (finite && (x < 0.0f));
        s.m_pos += (finite && (x > 0.0f));
        // Which zero the extremes hold is settled afterwards.
        s.m_min = std::min(s.m_min, finite ? x : INF);
        s.m_max = std::max(s.m_max, finite ? x : -INF);
    }
    out = s;
}

// Runs body(chunk) for every chunk, on the OpenMP threads when there is more than one chunk;
// the first exception is rethrown after the loop.
template <typename Body> void forEachChunk(const int64_t numChunks, Body body)
{
    std::exception_ptr firstError;
#pragma omp parallel for schedule(static) if (numChunks > 1)
    for (int64_t c = 0; c < numChunks; ++c) {
        try {
            body(c);
        } catch (...) {
#pragma omp critical(PelioHistogramError)
            if (!firstError) {
                firstError = std::current_exception();
            }
        }
    }
    if (firstError) {
        std::rethrow_exception(firstError);
    }
}

} // namespace

int Histogram::maximumThreads(const int64_t dataCount)
{
    return (dataCount > CHUNK_SIZE) ? omp_get_max_threads() : 1;
}

void Histogram::countIntoThreadPartials(const float* data, const int64_t dataCount, const int numBuckets,
                                        const float minimum, const float bucketWidth, std::vector<int64_t>& partials)
{
    // One row of counts per thread plus a trailing slot for values that are not counted.
    const int64_t stride = numBuckets + 1;
    const int numThreads = maximumThreads(dataCount);
    partials.assign(static_cast<size_t>(stride) * numThreads, 0);
    const int64_t numChunks = (dataCount + CHUNK_SIZE - 1) / CHUNK_SIZE;
    forEachChunk(numChunks, [&](const int64_t c) {
        int64_t* mine = partials.data() + stride * omp_get_thread_num();
        const int64_t end = std::min(dataCount, (c + 1) * CHUNK_SIZE);
        for (int64_t i = c * CHUNK_SIZE; i < end; ++i) {
            const float x = data[i];
            const int k = bucketIndexOf(x, minimum, bucketWidth, numBuckets);
            ++mine[(std::fabs(x) < INF) ? k : numBuckets];
        }
    });
}

namespace {

} // namespace

Histogram::Histogram(const int& numBuckets)
{
    resize(numBuckets);
    reset();
}

Histogram::Histogram(const float* data, const int64_t& dataCount)
{
    int numBuckets = static_cast<int>(std::sqrt(static_cast<float>(std::max<int64_t>(dataCount, 0))));
    if (numBuckets < 11) {
        numBuckets = 10;
    } else if (numBuckets > 10000) {
        numBuckets = 10000;
    }
    resize(numBuckets);
    wholeRangeUpdate(data, dataCount);
}

Histogram::Histogram(const int& numBuckets, const float* data, const int64_t& dataCount)
{
    resize(numBuckets);
    wholeRangeUpdate(data, dataCount);
}

void Histogram::update(const float* data, const int64_t& dataCount)
{
    wholeRangeUpdate(data, dataCount);
}

void Histogram::update(const int& numBuckets, const float* data, const int64_t& dataCount)
{
    resize(numBuckets);
    wholeRangeUpdate(data, dataCount);
}

void Histogram::update(const int& numBuckets, const DataSliceArray& dataSliceArray)
{
    std::vector<float> data;
    dataSliceArray.getAllData(data);
    if (data.empty()) {
        return;
    }
    const int64_t count = static_cast<int64_t>(data.size());
    update(numBuckets, data.data(), count);
}

void Histogram::update(const float* data, const int64_t& dataCount, float mostPositiveValueInclusive,
                       float leastPositiveValueInclusive, float leastNegativeValueInclusive,
                       float mostNegativeValueInclusive, const bool& includeZeroValues)
{
    limitedRangeUpdate(data, dataCount, mostPositiveValueInclusive, leastPositiveValueInclusive,
                       leastNegativeValueInclusive, mostNegativeValueInclusive, includeZeroValues);
}

void Histogram::update(const int& numBuckets, const float* data, const int64_t& dataCount,
                       float mostPositiveValueInclusive, float leastPositiveValueInclusive,
                       float leastNegativeValueInclusive, float mostNegativeValueInclusive,
                       const bool& includeZeroValues)
{
    resize(numBuckets);
    limitedRangeUpdate(data, dataCount, mostPositiveValueInclusive, leastPositiveValueInclusive,
                       leastNegativeValueInclusive, mostNegativeValueInclusive, includeZeroValues);
}

void Histogram::resize(const int& numBuckets)
{
    const size_t n = static_cast<size_t>(std::max(numBuckets, 0));
    m_buckets.resize(n, 0);
    m_cumulative.resize(n, 0);
    m_display.resize(n, 0.0f);
}

void Histogram::reset()
{
    std::fill(m_buckets.begin(), m_buckets.end(), 0);
    std::fill(m_cumulative.begin(), m_cumulative.end(), 0);
    std::fill(m_display.begin(), m_display.end(), 0.0f);
    m_min = 0.0f;
    m_max = 0.0f;
    m_maximumDisplayHeight = 0.0f;
    m_posCount = 0;
    m_zeroCount = 0;
    m_negCount = 0;
    m_posInfCount = 0;
    m_negInfCount = 0;
    m_nanCount = 0;
}

void Histogram::computeCumulative()
{
    int64_t running = 0;
    for (size_t i = 0; i < m_buckets.size(); ++i) {
        running += m_buckets[i];
        m_cumulative[i] = running;
    }
}

void Histogram::spreadEvenly(int64_t total)
{
    const int64_t numBuckets = static_cast<int64_t>(m_buckets.size());
    if (numBuckets <= 0) {
        return;
    }
    if (numBuckets == 1) {
        m_buckets[0] = total;
        m_cumulative[0] = total;
        return;
    }
    for (int64_t i = 0; i < numBuckets; ++i) {
        m_cumulative[i] = total * (i + 1) / numBuckets;
        m_buckets[i] = (i == 0) ? m_cumulative[0] : (m_cumulative[i] - m_cumulative[i - 1]);
    }
}

int Histogram::bucketIndex(float value, float bucketWidth) const
{
    return bucketIndexOf(value, m_min, bucketWidth, static_cast<int>(m_buckets.size()));
}

bool Histogram::startKnownRangeUpdate(const int numBuckets, const int64_t count, const bool negative,
                                      const float minimum, const float maximum, float& bucketWidthOut)
{
    resize(numBuckets);
    reset();
    bucketWidthOut = 1.0f;
    if (count <= 0) {
        return false;
    }
    m_min = minimum;
    m_max = maximum;
    if (negative) {
        m_negCount = count;
    } else {
        m_posCount = count;
    }
    if (m_buckets.empty()) {
        return false;
    }
    if (m_min == m_max) {
        spreadEvenly(count);
        return false;
    }
    bucketWidthOut = (m_max - m_min) / static_cast<float>(m_buckets.size());
    return true;
}

void Histogram::addBucketCounts(const int64_t* counts)
{
    for (size_t i = 0; i < m_buckets.size(); ++i) {
        m_buckets[i] += counts[i];
    }
}

void Histogram::finishBuckets(float bucketWidth)
{
    computeCumulative();
    m_maximumDisplayHeight = 0.0f;
    for (size_t i = 0; i < m_buckets.size(); ++i) {
        m_display[i] = static_cast<float>(m_buckets[i]) / bucketWidth;
        if (m_display[i] > m_maximumDisplayHeight) {
            m_maximumDisplayHeight = m_display[i];
        }
    }
}

void Histogram::wholeRangeUpdate(const float* data, const int64_t& dataCount)
{
    reset();
    if (dataCount <= 0) {
        return;
    }
    const int64_t numChunks = (dataCount + CHUNK_SIZE - 1) / CHUNK_SIZE;
    std::vector<ChunkScan> scans(numChunks);
    forEachChunk(numChunks, [&](const int64_t c) {
        scanChunk(data, c * CHUNK_SIZE, std::min(dataCount, (c + 1) * CHUNK_SIZE), scans[c]);
    });
    float minimum = INF;
    float maximum = -INF;
    for (const ChunkScan& scan : scans) {
        m_nanCount += scan.m_nan;
        m_posInfCount += scan.m_posInf;
        m_negInfCount += scan.m_negInf;
        m_zeroCount += scan.m_zero;
        m_negCount += scan.m_neg;
        m_posCount += scan.m_pos;
        minimum = std::min(minimum, scan.m_min);
        maximum = std::max(maximum, scan.m_max);
    }
    const int64_t numFinite = m_zeroCount + m_negCount + m_posCount;
    if (numFinite == 0) {
        return;
    }
    // Values alone cannot tell 0 from -0: the extreme keeps the first zero met, as a scan in
    // order that only replaces on a strict comparison would.
    if ((minimum == 0.0f) || (maximum == 0.0f)) {
        const float firstZero = *std::find(data, data + dataCount, 0.0f);
        minimum = (minimum == 0.0f) ? firstZero : minimum;
        maximum = (maximum == 0.0f) ? firstZero : maximum;
    }
    m_min = minimum;
    m_max = maximum;
    if (m_buckets.empty()) {
        return;
    }
    if (m_min == m_max) {
        spreadEvenly(numFinite);
        return;
    }
    const int numBuckets = static_cast<int>(m_buckets.size());
    const float bucketWidth = (m_max - m_min) / static_cast<float>(numBuckets);
    std::vector<int64_t> partials;
    countIntoThreadPartials(data, dataCount, numBuckets, m_min, bucketWidth, partials);
    for (size_t row = 0; row < partials.size(); row += numBuckets + 1) {
        addBucketCounts(partials.data() + row);
    }
    finishBuckets(bucketWidth);
}

void Histogram::limitedRangeUpdate(const float* data, const int64_t& dataCount, float mostPositiveValueInclusive,
                                   float leastPositiveValueInclusive, float leastNegativeValueInclusive,
                                   float mostNegativeValueInclusive, bool includeZeroValues)
{
    reset();
    float mostPositive = mostPositiveValueInclusive;
    float leastPositive = leastPositiveValueInclusive;
    float leastNegative = leastNegativeValueInclusive;
    float mostNegative = mostNegativeValueInclusive;
    if (mostPositive < 0.0f) {
        mostPositive = 0.0f;
    }
    if (leastPositive < 0.0f) {
        leastPositive = 0.0f;
    }
    if (leastNegative > 0.0f) {
        leastNegative = 0.0f;
    }
    if (mostNegative > 0.0f) {
        mostNegative = 0.0f;
    }

    float minValue = 0.0f;
    float maxValue = 0.0f;
    if (includeZeroValues) {
        minValue = mostNegative;
        maxValue = mostPositive;
    } else {
        maxValue = ((mostPositive != 0.0f) && (leastPositive <= mostPositive)) ? mostPositive : leastNegative;
        minValue = (mostNegative != 0.0f) ? mostNegative : leastPositive;
    }
    m_min = minValue;
    m_max = maxValue;

    const float rangeSum = minValue + maxValue;
    if ((minValue < maxValue) && (rangeSum == rangeSum)) {
        if (m_buckets.empty()) {
            return;
        }
        const float bucketWidth = (maxValue - minValue) / static_cast<float>(m_buckets.size());
        for (int64_t i = 0; i < dataCount; ++i) {
            const float x = data[i];
            if (x != x) {
                ++m_nanCount;
                continue;
            }
            bool useIt = false;
            if (x == 0.0f) {
                if (includeZeroValues) {
                    ++m_zeroCount;
                    useIt = true;
                }
            } else if (x < 0.0f) {
                if (x + x == x) {
                    ++m_negInfCount;
                } else if ((mostNegative <= x) && (x <= leastNegative)) {
                    ++m_negCount;
                    useIt = true;
                }
            } else {
                if (x + x == x) {
                    ++m_posInfCount;
                } else if ((leastPositive <= x) && (x <= mostPositive)) {
                    ++m_posCount;
                    useIt = true;
                }
            }
            if (useIt) {
                ++m_buckets[bucketIndex(x, bucketWidth)];
            }
        }
        finishBuckets(bucketWidth);
        return;
    }

    int64_t matchCount = 0;
    for (int64_t i = 0; i < dataCount; ++i) {
        const float x = data[i];
        if (x != x) {
            ++m_nanCount;
        } else if ((x < -1.0f) && (x + x == x)) {
            ++m_negInfCount;
        } else if ((x > 1.0f) && (x + x == x)) {
            ++m_posInfCount;
        } else if (x == maxValue) {
            ++matchCount;
        }
    }
    if (minValue != maxValue) {
        return;
    }
    if (maxValue > 0.0f) {
        m_posCount = matchCount;
    } else if (maxValue < 0.0f) {
        m_negCount = matchCount;
    } else {
        m_zeroCount = matchCount;
    }
    spreadEvenly(matchCount);
}

bool Histogram::getHistogramDisplayBucketDataValueAndHeight(const int bucketIndex, float& dataValueOut,
                                                            float& bucketHeightOut) const
{
    dataValueOut = 0.0f;
    bucketHeightOut = 0.0f;
    const int numBuckets = static_cast<int>(m_buckets.size());
    if ((bucketIndex < 0) || (bucketIndex >= numBuckets)) {
        return false;
    }
    if (m_min < m_max) {
        dataValueOut = m_min + bucketIndex * ((m_max - m_min) / numBuckets);
    } else {
        dataValueOut = m_min;
    }
    bucketHeightOut = m_display[bucketIndex];
    return true;
}

} // namespace pelio
