#include "FastStatistics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "DataSliceArray.h"

namespace pelio {

namespace {

bool isInfinite(float x)
{
    return (std::fabs(x) > 1.0f) && (x + x == x);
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
    std::vector<float> positives;
    std::vector<float> negatives;
    std::vector<float> magnitudes;
    positives.reserve(n);
    negatives.reserve(n);
    magnitudes.reserve(n);

    auto inRange = [&](float x) { return !useRange || ((x >= minimumValue) && (x <= maximumValue)); };

    double sum = 0.0;
    bool haveFinite = false;
    for (int64_t i = 0; i < n; ++i) {
        const float x = data[i];
        if (x != x) {
            ++m_nanCount;
            continue;
        }
        if (isInfinite(x)) {
            if (x < 0.0f) {
                ++m_negativeInfinityCount;
            } else {
                ++m_positiveInfinityCount;
            }
            continue;
        }
        if (!inRange(x)) {
            continue;
        }
        if (x == 0.0f) {
            ++m_zeroCount;
        } else if (x < 0.0f) {
            ++m_negativeCount;
            negatives.push_back(x);
            if (x > m_leastNegative) {
                m_leastNegative = x;
            }
            if (x < m_mostNegative) {
                m_mostNegative = x;
            }
            const float magnitude = -x;
            magnitudes.push_back(magnitude);
            if (magnitude > m_mostAbsolute) {
                m_mostAbsolute = magnitude;
            }
            if (magnitude < m_leastAbsolute) {
                m_leastAbsolute = magnitude;
            }
        } else {
            ++m_positiveCount;
            positives.push_back(x);
            if (x > m_mostPositive) {
                m_mostPositive = x;
            }
            if (x < m_leastPositive) {
                m_leastPositive = x;
            }
            magnitudes.push_back(x);
            if (x > m_mostAbsolute) {
                m_mostAbsolute = x;
            }
            if (x < m_leastAbsolute) {
                m_leastAbsolute = x;
            }
        }
        if (!haveFinite) {
            m_minimum = x;
            m_maximum = x;
            haveFinite = true;
        } else if (x > m_maximum) {
            m_maximum = x;
        } else if (x < m_minimum) {
            m_minimum = x;
        }
        sum += x;
    }
    m_absoluteCount = static_cast<int64_t>(magnitudes.size());

    const int64_t numFinite = m_zeroCount + m_negativeCount + m_positiveCount;
    m_mean = static_cast<float>(sum / static_cast<double>(numFinite));

    double sumSquaredDifference = 0.0;
    for (int64_t i = 0; i < n; ++i) {
        const float x = data[i];
        if ((x != x) || isInfinite(x) || !inRange(x)) {
            continue;
        }
        const float d = x - m_mean;
        const float dd = d * d;
        sumSquaredDifference += dd;
    }
    if (numFinite > 0) {
        m_populationStandardDeviation = static_cast<float>(std::sqrt(sumSquaredDifference / numFinite));
        if (numFinite != 1) {
            m_sampleStandardDeviation = static_cast<float>(std::sqrt(sumSquaredDifference / (numFinite - 1)));
        }
    }

    const int numBuckets = static_cast<int>(std::min<int64_t>(n, 10000));
    const int64_t numNegatives = static_cast<int64_t>(negatives.size());
    const int64_t numPositives = static_cast<int64_t>(positives.size());
    const int64_t numMagnitudes = static_cast<int64_t>(magnitudes.size());
    m_negativeHistogram.update(numBuckets, negatives.data(), numNegatives);
    m_positiveHistogram.update(numBuckets, positives.data(), numPositives);
    m_absoluteHistogram.update(numBuckets, magnitudes.data(), numMagnitudes);

    if (negatives.empty()) {
        m_leastNegative = 0.0f;
        m_mostNegative = 0.0f;
    }
    if (positives.empty()) {
        m_mostPositive = 0.0f;
        m_leastPositive = 0.0f;
    }
    if (magnitudes.empty()) {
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
