#pragma once

#include <cstdint>

#include "Histogram.h"

namespace pelio {

class DataSliceArray;

/// One-pass statistics of a map without sorting; percentiles are answered
/// approximately from the cumulative counts of three histograms.
/// Not safe for concurrent update and reading: owners guard their caches.
class FastStatistics
{
public:
    FastStatistics();
    FastStatistics(const float* data, const int64_t& dataCount);

    void reset();

    void update(const float* data, const int64_t& dataCount);
    void update(const float* data, const int64_t& dataCount, const float& minimumValueInclusive,
                const float& maximumValueInclusive);
    void update(const DataSliceArray& dataSliceArray);
    void update(const DataSliceArray& dataSliceArray, const float& minimumValueInclusive,
                const float& maximumValueInclusive);

    float getApproxPositivePercentile(const float& percent) const;
    float getApproxNegativePercentile(const float& percent) const;
    float getApproxAbsolutePercentile(const float& percent) const;
    float getApproximateMedian() const;

    float getPositiveValuePercentile(const float value) const;
    float getNegativeValuePercentile(const float value) const;
    float getAbsoluteValuePercentile(const float value) const;

    static float getValuePercentileHelper(const Histogram& histogram, const float numberOfValues, const bool isNegative,
                                          const float value);

    const Histogram& getPositiveHistogram() const { return m_positiveHistogram; }
    const Histogram& getNegativeHistogram() const { return m_negativeHistogram; }
    const Histogram& getAbsoluteHistogram() const { return m_absoluteHistogram; }
    float getMinimumValue() const { return m_minimum; }
    float getMaximumValue() const { return m_maximum; }
    float getMean() const { return m_mean; }
    float getPopulationStandardDeviation() const { return m_populationStandardDeviation; }
    float getSampleStandardDeviation() const { return m_sampleStandardDeviation; }
    float getMostPositiveValue() const { return m_mostPositive; }
    float getLeastPositiveValue() const { return m_leastPositive; }
    float getLeastNegativeValue() const { return m_leastNegative; }
    float getMostNegativeValue() const { return m_mostNegative; }
    float getLeastAbsoluteValue() const { return m_leastAbsolute; }
    float getMostAbsoluteValue() const { return m_mostAbsolute; }
    int64_t getNumberOfPositiveValues() const { return m_positiveCount; }
    int64_t getNumberOfZeroValues() const { return m_zeroCount; }
    int64_t getNumberOfNegativeValues() const { return m_negativeCount; }
    int64_t getNumberOfPositiveInfinities() const { return m_positiveInfinityCount; }
    int64_t getNumberOfNegativeInfinities() const { return m_negativeInfinityCount; }
    int64_t getNumberOfNaNs() const { return m_nanCount; }
    int64_t getNumberOfAbsoluteValues() const { return m_absoluteCount; }

private:
    enum class Kind
    {
        POSITIVE,
        NEGATIVE,
        ABSOLUTE
    };

    void compute(const float* data, const int64_t dataCount, const bool useRange, const float minimumValue,
                 const float maximumValue);
    float approxPercentile(const Kind kind, const float percent) const;

    Histogram m_positiveHistogram;
    Histogram m_negativeHistogram;
    Histogram m_absoluteHistogram;
    float m_minimum;
    float m_maximum;
    float m_mean;
    float m_populationStandardDeviation;
    float m_sampleStandardDeviation;
    float m_mostPositive;
    float m_leastPositive;
    float m_leastNegative;
    float m_mostNegative;
    float m_leastAbsolute;
    float m_mostAbsolute;
    int64_t m_positiveCount;
    int64_t m_zeroCount;
    int64_t m_negativeCount;
    int64_t m_positiveInfinityCount;
    int64_t m_negativeInfinityCount;
    int64_t m_nanCount;
    int64_t m_absoluteCount;
};

} // namespace pelio
