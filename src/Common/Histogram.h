#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace pelio {

class DataSliceArray;

/// Equal-width buckets over the values of a map, with running (cumulative)
/// counts, per-bucket display heights and counts of values by kind.
class Histogram
{
public:
    Histogram(const int& numBuckets = 100);
    Histogram(const float* data, const int64_t& dataCount);
    Histogram(const int& numBuckets, const float* data, const int64_t& dataCount);

    void update(const float* data, const int64_t& dataCount);
    void update(const int& numBuckets, const float* data, const int64_t& dataCount);
    void update(const int& numBuckets, const DataSliceArray& dataSliceArray);

    /// Only values within the four inclusive bounds (and zeros when asked) are
    /// bucketed; the buckets cover the bounds whatever the data hold.
    void update(const float* data, const int64_t& dataCount, float mostPositiveValueInclusive,
                float leastPositiveValueInclusive, float leastNegativeValueInclusive, float mostNegativeValueInclusive,
                const bool& includeZeroValues);
    void update(const int& numBuckets, const float* data, const int64_t& dataCount, float mostPositiveValueInclusive,
                float leastPositiveValueInclusive, float leastNegativeValueInclusive, float mostNegativeValueInclusive,
                const bool& includeZeroValues);

    bool getHistogramDisplayBucketDataValueAndHeight(const int bucketIndex, float& dataValueOut,
                                                     float& bucketHeightOut) const;

    void resize(const int& numBuckets);
    void reset();
    void computeCumulative();

    const std::vector<int64_t>& getHistogramCounts() const { return m_buckets; }
    const std::vector<int64_t>& getHistogramCumulativeCounts() const { return m_cumulative; }
    const std::vector<float>& getHistogramDisplay() const { return m_display; }
    void getRange(float& minOut, float& maxOut) const
    {
        minOut = m_min;
        maxOut = m_max;
    }
    float getMaximumDisplayHeight() const { return m_maximumDisplayHeight; }
    void getCounts(int64_t& posCount, int64_t& zeroCount, int64_t& negCount, int64_t& posInfCount, int64_t& negInfCount,
                   int64_t& nanCount) const
    {
        posCount = m_posCount;
        zeroCount = m_zeroCount;
        negCount = m_negCount;
        posInfCount = m_posInfCount;
        negInfCount = m_negInfCount;
        nanCount = m_nanCount;
    }
    int getNumberOfBuckets() const { return static_cast<int>(m_buckets.size()); }

    /// Bucket of a value among numBuckets buckets of bucketWidth from minimum; values outside
    /// (and NaN quotients of a zero width) go to the nearer end, bucket 0 for NaN.
    static int bucketIndexOf(const float value, const float minimum, const float bucketWidth, const int numBuckets)
    {
        // Clamped as a float before the conversion, so no quotient can make an undefined integer.
        const float q = (value - minimum) / bucketWidth;
        const float last = static_cast<float>(numBuckets - 1);
        const float clamped = (q > 0.0f) ? std::min(q, last) : 0.0f;
        return std::min(static_cast<int>(clamped), numBuckets - 1);
    }

private:
    friend class FastStatistics;

    /// Whole-range update of values whose count and extremes the caller has already found (all
    /// of one sign: positive when negative is false). Returns true when buckets must still be
    /// filled through addBucketCounts and finished with finishBuckets(bucketWidthOut).
    bool startKnownRangeUpdate(const int numBuckets, const int64_t count, const bool negative, const float minimum,
                               const float maximum, float& bucketWidthOut);
    void addBucketCounts(const int64_t* counts);

    /// Threads worth using for dataCount values (1 for small inputs).
    static int maximumThreads(const int64_t dataCount);
    /// Counts the finite values into one row of numBuckets + 1 counts per thread.
    static void countIntoThreadPartials(const float* data, const int64_t dataCount, const int numBuckets,
                                        const float minimum, const float bucketWidth, std::vector<int64_t>& partials);

    void wholeRangeUpdate(const float* data, const int64_t& dataCount);
    void limitedRangeUpdate(const float* data, const int64_t& dataCount, float mostPositiveValueInclusive,
                            float leastPositiveValueInclusive, float leastNegativeValueInclusive,
                            float mostNegativeValueInclusive, bool includeZeroValues);
    void spreadEvenly(int64_t total);
    int bucketIndex(float value, float bucketWidth) const;
    void finishBuckets(float bucketWidth);

    std::vector<int64_t> m_buckets;
    std::vector<int64_t> m_cumulative;
    std::vector<float> m_display;
    float m_min = 0.0f;
    float m_max = 0.0f;
    float m_maximumDisplayHeight = 0.0f;
    int64_t m_posCount = 0;
    int64_t m_zeroCount = 0;
    int64_t m_negCount = 0;
    int64_t m_posInfCount = 0;
    int64_t m_negInfCount = 0;
    int64_t m_nanCount = 0;
};

} // namespace pelio
