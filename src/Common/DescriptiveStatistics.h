#pragma once

#include <cstdint>
#include <vector>

#include "PelioObject.h"

namespace pelio {

/// Exact statistics of a filtered copy of some float data, computed by sorting.
/// Results are cached against the length and filter of the last update: a
/// caller whose values changed under the same length calls invalidateData().
class DescriptiveStatistics : public PelioObject
{
public:
    DescriptiveStatistics(int64_t histogramNumberOfElements = 100, int64_t percentileDivisions = 1001);
    virtual ~DescriptiveStatistics();

    DescriptiveStatistics(const DescriptiveStatistics&) = delete;
    DescriptiveStatistics& operator=(const DescriptiveStatistics&) = delete;

    virtual AString toString() const override;

    void update(const float* data, int64_t dataCount, float mostPositiveValueInclusive,
                float leastPositiveValueInclusive, float leastNegativeValueInclusive, float mostNegativeValueInclusive,
                bool includeZeroValues);
    void update(const std::vector<float>& data, float mostPositiveValueInclusive, float leastPositiveValueInclusive,
                float leastNegativeValueInclusive, float mostNegativeValueInclusive, bool includeZeroValues);
    void update(const float* data, int64_t dataCount);
    void update(const std::vector<float>& data);

    void invalidateData();

    float getPositivePercentile(float percent) const;
    float getNegativePercentile(float percent) const;

    float getMinimumValue() const { return m_minimumValue; }
    float getMaximumValue() const { return m_maximumValue; }
    float getMean() const { return m_mean; }
    float getMedian() const { return m_median; }
    float getPopulationStandardDeviation() const { return m_populationStandardDeviation; }
    float getSampleStandardDeviation() const { return m_sampleStandardDeviation; }
    int64_t getNumberOfFiniteValues() const { return m_finiteCount; }
    int64_t getNumberOfPositiveInfinities() const { return m_positiveInfinityCount; }
    int64_t getNumberOfNegativeInfinities() const { return m_negativeInfinityCount; }
    int64_t getNumberOfNaNs() const { return m_nanCount; }
    const int64_t* getHistogram() const { return m_histogram.data(); }
    int64_t getHistogramNumberOfElements() const { return m_histogramNumberOfElements; }
    int64_t getNumberOfPercentileDivisions() const { return m_percentileDivisions; }
    bool hasPositivePercentiles() const { return m_hasPositivePercentiles; }
    bool hasNegativePercentiles() const { return m_hasNegativePercentiles; }

private:
    void resetResults();
    float percentileFromTable(const std::vector<float>& table, float percent) const;

    int64_t m_histogramNumberOfElements;
    std::vector<int64_t> m_histogram;
    int64_t m_percentileDivisions;
    std::vector<float> m_positivePercentiles;
    std::vector<float> m_negativePercentiles;
    bool m_hasPositivePercentiles;
    bool m_hasNegativePercentiles;

    float m_minimumValue;
    float m_maximumValue;
    float m_mean;
    float m_median;
    float m_populationStandardDeviation;
    float m_sampleStandardDeviation;

    int64_t m_finiteCount;
    int64_t m_positiveInfinityCount;
    int64_t m_negativeInfinityCount;
    int64_t m_nanCount;

    int64_t m_cacheDataCount;
    float m_cacheMostPositive;
    float m_cacheLeastPositive;
    float m_cacheLeastNegative;
    float m_cacheMostNegative;
    bool m_cacheIncludeZero;
};

} // namespace pelio
