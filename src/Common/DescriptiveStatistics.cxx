#include "DescriptiveStatistics.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pelio {

DescriptiveStatistics::DescriptiveStatistics(int64_t histogramNumberOfElements, int64_t percentileDivisions)
    : PelioObject(), m_histogramNumberOfElements(std::max<int64_t>(histogramNumberOfElements, 1)),
      m_histogram(m_histogramNumberOfElements, 0), m_percentileDivisions(std::max<int64_t>(percentileDivisions, 1)),
      m_positivePercentiles(m_percentileDivisions, 0.0f), m_negativePercentiles(m_percentileDivisions, 0.0f)
{
    resetResults();
    m_cacheDataCount = -1;
    m_cacheMostPositive = 0.0f;
    m_cacheLeastPositive = 0.0f;
    m_cacheLeastNegative = 0.0f;
    m_cacheMostNegative = 0.0f;
    m_cacheIncludeZero = false;
}

DescriptiveStatistics::~DescriptiveStatistics() {}

AString DescriptiveStatistics::toString() const
{
    return "DescriptiveStatistics";
}

void DescriptiveStatistics::resetResults()
{
    m_minimumValue = 0.0f;
    m_maximumValue = 0.0f;
    m_mean = 0.0f;
    m_median = 0.0f;
    m_populationStandardDeviation = 0.0f;
    m_sampleStandardDeviation = 0.0f;
    m_finiteCount = 0;
    m_positiveInfinityCount = 0;
    m_negativeInfinityCount = 0;
    m_nanCount = 0;
    m_hasPositivePercentiles = false;
    m_hasNegativePercentiles = false;
}

void DescriptiveStatistics::invalidateData()
{
    resetResults();
    m_cacheDataCount = -1;
}

void DescriptiveStatistics::update(const std::vector<float>& data, float mostPositiveValueInclusive,
                                   float leastPositiveValueInclusive, float leastNegativeValueInclusive,
                                   float mostNegativeValueInclusive, bool includeZeroValues)
{
    update(data.empty() ? nullptr : data.data(), static_cast<int64_t>(data.size()), mostPositiveValueInclusive,
           leastPositiveValueInclusive, leastNegativeValueInclusive, mostNegativeValueInclusive, includeZeroValues);
}

void DescriptiveStatistics::update(const float* data, int64_t dataCount)
{
    const float big = std::numeric_limits<float>::max();
    update(data, dataCount, big, 0.0f, 0.0f, -big, true);
}

void DescriptiveStatistics::update(const std::vector<float>& data)
{
    update(data.empty() ? nullptr : data.data(), static_cast<int64_t>(data.size()));
}

void DescriptiveStatistics::update(const float* data, int64_t dataCount, float mostPositiveValueInclusive,
                                   float leastPositiveValueInclusive, float leastNegativeValueInclusive,
                                   float mostNegativeValueInclusive, bool includeZeroValues)
{
    if ((dataCount == m_cacheDataCount) && (m_cacheDataCount >= 1) &&
        (mostPositiveValueInclusive == m_cacheMostPositive) && (leastPositiveValueInclusive == m_cacheLeastPositive) &&
        (leastNegativeValueInclusive == m_cacheLeastNegative) && (mostNegativeValueInclusive == m_cacheMostNegative) &&
        (includeZeroValues == m_cacheIncludeZero)) {
        return;
    }

    resetResults();
    m_cacheDataCount = dataCount;
    m_cacheMostPositive = mostPositiveValueInclusive;
    m_cacheLeastPositive = leastPositiveValueInclusive;
    m_cacheLeastNegative = leastNegativeValueInclusive;
    m_cacheMostNegative = mostNegativeValueInclusive;
    m_cacheIncludeZero = includeZeroValues;

    std::vector<float> accepted;
    for (int64_t i = 0; i < dataCount; ++i) {
        const float x = data[i];
        const bool inPositive = (leastPositiveValueInclusive <= x) && (x <= mostPositiveValueInclusive);
        const bool inNegative = (mostNegativeValueInclusive <= x) && (x <= leastNegativeValueInclusive);
        if (!(inPositive || inNegative)) {
            continue; // also drops NaN
        }
        if (!includeZeroValues && !(std::fabs(static_cast<double>(x)) > 1.0e-5)) {
            continue;
        }
        accepted.push_back(x);
    }

    std::fill(m_histogram.begin(), m_histogram.end(), 0);
    std::fill(m_positivePercentiles.begin(), m_positivePercentiles.end(), 0.0f);
    std::fill(m_negativePercentiles.begin(), m_negativePercentiles.end(), 0.0f);

    if (accepted.empty()) {
        return;
    }

    auto isNegativeInfinity = [](float x) { return (x < -1.0f) && (x + x == x); };
    auto isPositiveInfinity = [](float x) { return (x > 1.0f) && (x + x == x); };

    if (accepted.size() == 1) {
        const float v = accepted[0];
        m_minimumValue = v;
        m_maximumValue = v;
        m_mean = v;
        m_median = v;
        m_histogram[m_histogramNumberOfElements / 2] = 1;
        std::fill(m_positivePercentiles.begin(), m_positivePercentiles.end(), v);
        std::fill(m_negativePercentiles.begin(), m_negativePercentiles.end(), v);
        if (isNegativeInfinity(v)) {
            ++m_negativeInfinityCount;
        } else if (isPositiveInfinity(v)) {
            ++m_positiveInfinityCount;
        } else {
            ++m_finiteCount;
        }
        return;
    }

    std::vector<float> sorted;
    sorted.reserve(accepted.size());
    for (const float x : accepted) {
        if (isNegativeInfinity(x)) {
            ++m_negativeInfinityCount;
        } else if (isPositiveInfinity(x)) {
            ++m_positiveInfinityCount;
        } else {
            sorted.push_back(x);
            ++m_finiteCount;
        }
    }
    std::vector<float>().swap(accepted);

    m_populationStandardDeviation = -1.0f;
    m_sampleStandardDeviation = -1.0f;
    const int64_t numValues = static_cast<int64_t>(sorted.size());
    if (numValues == 0) {
        // Only infinities were accepted: nothing finite to describe.
        return;
    }

    std::sort(sorted.begin(), sorted.end());
    m_minimumValue = sorted[0];
    m_maximumValue = sorted[numValues - 1];

    int64_t lastNegativeIndex = -1;
    int64_t firstPositiveIndex = numValues;
    for (int64_t i = 0; i < numValues; ++i) {
        if (sorted[i] < 0.0f) {
            lastNegativeIndex = i;
        } else if (sorted[i] > 0.0f) {
            firstPositiveIndex = i;
            break;
        }
    }
    const int64_t lastPositiveIndex = numValues - 1;
    const int64_t divisions = m_percentileDivisions;
    auto clampIndex = [numValues](int64_t k) { return std::min(std::max<int64_t>(k, 0), numValues - 1); };

    if (m_minimumValue < 0.0f) {
        m_hasNegativePercentiles = true;
        m_negativePercentiles[0] = sorted[lastNegativeIndex];
        for (int64_t i = 1; i < divisions - 1; ++i) {
            const int64_t offset = static_cast<int64_t>(
                static_cast<double>(i) * static_cast<double>(lastNegativeIndex) / static_cast<double>(divisions) + 0.5);
            m_negativePercentiles[i] = sorted[clampIndex(lastNegativeIndex - offset)];
        }
        m_negativePercentiles[divisions - 1] = sorted[0];
    }
    if (m_maximumValue > 0.0f) {
        m_hasPositivePercentiles = true;
        m_positivePercentiles[0] = sorted[firstPositiveIndex];
        for (int64_t i = 1; i < divisions - 1; ++i) {
            const int64_t offset = static_cast<int64_t>(
                static_cast<double>(i) * static_cast<double>(lastPositiveIndex - firstPositiveIndex) /
                    static_cast<double>(divisions) +
                0.5);
            m_positivePercentiles[i] = sorted[clampIndex(firstPositiveIndex + offset)];
        }
        m_positivePercentiles[divisions - 1] = sorted[lastPositiveIndex];
    }

    const int64_t numBuckets = m_histogramNumberOfElements;
    const float bucketWidth = (sorted[numValues - 1] - m_minimumValue) / static_cast<float>(numBuckets);
    for (const float v : sorted) {
        const float q = (v - m_minimumValue) / bucketWidth;
        int64_t bucket = 0;
        if (q >= static_cast<float>(numBuckets)) {
            bucket = numBuckets - 1;
        } else if (q > 0.0f) { // NaN (all values equal) stays in bucket 0
            bucket = std::min(static_cast<int64_t>(q), numBuckets - 1);
        }
        ++m_histogram[bucket];
    }

    double sum = 0.0;
    double sumSquared = 0.0;
    for (const float v : sorted) {
        sum += v;
        const float squared = v * v;
        sumSquared += squared;
    }
    m_mean = static_cast<float>(sum / numValues);
    m_median = sorted[numValues / 2];

    // The squares are rounded to float, so for nearly equal values the
    // difference can come out slightly negative; a deviation is never NaN.
    const double spread = std::max(0.0, sumSquared - (sum * sum) / numValues);
    m_populationStandardDeviation = static_cast<float>(std::sqrt(spread / numValues));
    if (numValues != 1) {
        m_sampleStandardDeviation = static_cast<float>(std::sqrt(spread / (numValues - 1)));
    }
}

float DescriptiveStatistics::percentileFromTable(const std::vector<float>& table, float percent) const
{
    const int64_t divisions = static_cast<int64_t>(table.size());
    const float x = static_cast<float>(divisions - 1) * (percent / 100.0f);
    const float hi = std::ceil(x);
    const float lo = std::floor(x);
    if (!(hi > 0.0f)) {
        return table[0];
    }
    if (!(lo < static_cast<float>(divisions - 1))) {
        return table[divisions - 1];
    }
    const int64_t loIndex = static_cast<int64_t>(lo);
    const int64_t hiIndex = static_cast<int64_t>(hi);
    if (loIndex == hiIndex) {
        return table[loIndex];
    }
    return (table[loIndex] * (hi - x) + table[hiIndex] * (x - lo)) / ((x - lo) + (hi - x));
}

float DescriptiveStatistics::getPositivePercentile(float percent) const
{
    return percentileFromTable(m_positivePercentiles, percent);
}

float DescriptiveStatistics::getNegativePercentile(float percent) const
{
    return percentileFromTable(m_negativePercentiles, percent);
}

} // namespace pelio
