#include "Histogram.h"

#include <algorithm>
#include <cmath>

#include "DataSliceArray.h"

namespace pelio {

namespace {

bool histogramIsInfinite(float x)
{
    return (std::fabs(x) > 1.0f) && (x + x == x);
}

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
    // Compared as floats before any conversion: a zero width or a value far
    // outside the range must not turn into an undefined integer.
    const int numBuckets = static_cast<int>(m_buckets.size());
    const float q = (value - m_min) / bucketWidth;
    if (!(q > 0.0f)) {
        return 0;
    }
    if (q >= static_cast<float>(numBuckets)) {
        return numBuckets - 1;
    }
    return std::min(static_cast<int>(q), numBuckets - 1);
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
    bool haveFinite = false;
    for (int64_t i = 0; i < dataCount; ++i) {
        const float x = data[i];
        if (x != x) {
            ++m_nanCount;
            continue;
        }
        if (x == 0.0f) {
            ++m_zeroCount;
        } else if (x < 0.0f) {
            if (x + x == x) {
                ++m_negInfCount;
                continue;
            }
            ++m_negCount;
        } else {
            if (x + x == x) {
                ++m_posInfCount;
                continue;
            }
            ++m_posCount;
        }
        if (!haveFinite) {
            m_min = x;
            m_max = x;
            haveFinite = true;
        } else if (x > m_max) {
            m_max = x;
        } else if (x < m_min) {
            m_min = x;
        }
    }
    if (!haveFinite || m_buckets.empty()) {
        return;
    }
    if (m_min == m_max) {
        spreadEvenly(m_posCount + m_negCount + m_zeroCount);
        return;
    }
    const float bucketWidth = (m_max - m_min) / static_cast<float>(m_buckets.size());
    for (int64_t i = 0; i < dataCount; ++i) {
        const float x = data[i];
        if ((x != x) || histogramIsInfinite(x)) {
            continue;
        }
        ++m_buckets[bucketIndex(x, bucketWidth)];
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
