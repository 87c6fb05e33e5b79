#include "ReductionOperation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "MathFunctions.h"
#include "PelioException.h"

using namespace pelio;

namespace {

// Ascending with NaN after every number: a plain '<' is no strict weak ordering once NaN is
// present, and sorting with it is undefined behaviour.
inline bool lessNanLast(const float a, const float b)
{
    return a < b || (!std::isnan(a) && std::isnan(b));
}

void requireValues(const int64_t numElems)
{
    if (numElems < 1) {
        throw PelioException("reduction requested on an empty series of values");
    }
}

void checkWeightedMethod(const ReductionEnum::Enum type)
{
    switch (type) {
    case ReductionEnum::INVALID:
        throw PelioException("weighted reduction requested with 'INVALID' method");
    case ReductionEnum::MAX:
    case ReductionEnum::MIN:
    case ReductionEnum::INDEXMAX:
    case ReductionEnum::INDEXMIN:
    case ReductionEnum::PRODUCT:
    case ReductionEnum::COUNT_NONZERO:
        throw PelioException("weighted reduction not supported for '" + ReductionEnum::toName(type) + "' method");
    default:
        break;
    }
}

// 1-based position of the first occurrence of the greatest (or smallest) numeric value inside
// [low, high]; 0 when none qualifies.
int64_t indexOfExtreme(const float* data, const int64_t numElems, const bool wantMax, const float low, const float high)
{
    int64_t bestIndex = -1;
    float best = 0.0f;
    for (int64_t i = 0; i < numElems; ++i) {
        const float v = data[i];
        if (!MathFunctions::isNumeric(v) || v < low || v > high) {
            continue;
        }
        if (bestIndex < 0 || (wantMax ? (v > best) : (v < best))) {
            best = v;
            bestIndex = i;
        }
    }
    return bestIndex + 1;
}

} // namespace

float ReductionOperation::reduce(const float* data, const int64_t& numElems, const ReductionEnum::Enum& type)
{
    const int64_t n = numElems;
    switch (type) {
    case ReductionEnum::INVALID:
        throw PelioException("reduction requested with 'INVALID' method");
    case ReductionEnum::MAX: {
        requireValues(n);
        float best = data[0];
        for (int64_t i = 1; i < n; ++i) {
            if (data[i] > best) {
                best = data[i];
            }
        }
        return best;
    }
    case ReductionEnum::MIN: {
        requireValues(n);
        float best = data[0];
        for (int64_t i = 1; i < n; ++i) {
            if (data[i] < best) {
                best = data[i];
            }
        }
        return best;
    }
    case ReductionEnum::INDEXMAX:
    case ReductionEnum::INDEXMIN: {
        if (n < 2) {
            return 1.0f;
        }
        const bool wantMax = (type == ReductionEnum::INDEXMAX);
        int64_t bestIndex = 0;
        float best = data[0];
        for (int64_t i = 1; i < n; ++i) {
            if (wantMax ? (data[i] > best) : (data[i] < best)) {
                best = data[i];
                bestIndex = i;
            }
        }
        return static_cast<float>(bestIndex + 1);
    }
    case ReductionEnum::SUM: {
        double sum = 0.0;
        for (int64_t i = 0; i < n; ++i) {
            sum += data[i];
        }
        return static_cast<float>(sum);
    }
    case ReductionEnum::MEAN: {
        if (n <= 0) {
            return std::numeric_limits<float>::quiet_NaN();
        }
        double sum = 0.0;
        for (int64_t i = 0; i < n; ++i) {
            sum += data[i];
        }
        return static_cast<float>(sum / n);
    }
    case ReductionEnum::STDEV:
    case ReductionEnum::VARIANCE:
    case ReductionEnum::SAMPSTDEV:
    case ReductionEnum::TSNR:
    case ReductionEnum::COV: {
        const bool sample =
            (type == ReductionEnum::SAMPSTDEV || type == ReductionEnum::TSNR || type == ReductionEnum::COV);
        if (sample && n <= 1) {
            throw PelioException("taking the sample standard deviation of 1 element would require dividing by zero");
        }
        if (n <= 0) {
            return std::numeric_limits<float>::quiet_NaN();
        }
        double sum = 0.0;
        for (int64_t i = 0; i < n; ++i) {
            sum += data[i];
        }
        const double mean = sum / n;
        double sumSq = 0.0;
        for (int64_t i = 0; i < n; ++i) {
            const double diff = data[i] - mean;
            sumSq += diff * diff;
        }
        switch (type) {
        case ReductionEnum::STDEV:
            return static_cast<float>(std::sqrt(sumSq / n));
        case ReductionEnum::VARIANCE:
            return static_cast<float>(sumSq / n);
        case ReductionEnum::SAMPSTDEV:
            return static_cast<float>(std::sqrt(sumSq / (n - 1)));
        case ReductionEnum::TSNR:
            return static_cast<float>(mean / std::sqrt(sumSq / (n - 1)));
        default:
            return static_cast<float>(std::sqrt(sumSq / (n - 1)) / mean);
        }
    }
    case ReductionEnum::L2NORM: {
        double sum = 0.0;
        for (int64_t i = 0; i < n; ++i) {
            const float sq = data[i] * data[i];
            sum += sq;
        }
        return static_cast<float>(std::sqrt(sum));
    }
    case ReductionEnum::PRODUCT: {
        double product = 1.0;
        for (int64_t i = 0; i < n; ++i) {
            product *= data[i];
        }
        return static_cast<float>(product);
    }
    case ReductionEnum::MEDIAN: {
        requireValues(n);
        std::vector<float> sorted(data, data + n);
        std::sort(sorted.begin(), sorted.end(), lessNanLast);
        if (n % 2 == 1) {
            return sorted[n / 2];
        }
        const float pairSum = sorted[n / 2 - 1] + sorted[n / 2];
        return pairSum * 0.5f;
    }
    case ReductionEnum::MODE: {
        requireValues(n);
        std::vector<float> sorted(data, data + n);
        std::sort(sorted.begin(), sorted.end(), lessNanLast);
        int64_t bestLength = 0;
        float bestValue = sorted[0];
        int64_t runStart = 0;
        while (runStart < n) {
            int64_t runEnd = runStart + 1;
            while (runEnd < n && sorted[runEnd] == sorted[runStart]) {
                ++runEnd;
            }
            if (runEnd - runStart > bestLength) {
                bestLength = runEnd - runStart;
                bestValue = sorted[runStart];
            }
            runStart = runEnd;
        }
        return bestValue;
    }
    case ReductionEnum::COUNT_NONZERO: {
        int64_t count = 0;
        for (int64_t i = 0; i < n; ++i) {
            if (data[i] != 0.0f) {
                ++count;
            }
        }
        return static_cast<float>(count);
    }
    }
    return 0.0f;
}

float ReductionOperation::reduceOnlyNumeric(const float* data, const int64_t& numElems, const ReductionEnum::Enum& type)
{
    if (type == ReductionEnum::INDEXMAX || type == ReductionEnum::INDEXMIN) {
        const int64_t index =
            indexOfExtreme(data, numElems, type == ReductionEnum::INDEXMAX, -std::numeric_limits<float>::infinity(),
                           std::numeric_limits<float>::infinity());
        if (index == 0) {
            throw PelioException("all input values to reduceOnlyNumeric were non-numeric");
        }
        return static_cast<float>(index);
    }
    std::vector<float> numeric;
    numeric.reserve(numElems > 0 ? numElems : 0);
    for (int64_t i = 0; i < numElems; ++i) {
        if (MathFunctions::isNumeric(data[i])) {
            numeric.push_back(data[i]);
        }
    }
    if (numeric.empty()) {
        throw PelioException("all input values to reduceOnlyNumeric were non-numeric");
    }
    if (numeric.size() == 1 && type == ReductionEnum::SAMPSTDEV) {
        throw PelioException("SAMPSTDEV requested in reduceOnlyNumeric when only 1 element is numeric");
    }
    const int64_t count = static_cast<int64_t>(numeric.size());
    return reduce(numeric.data(), count, type);
}

float ReductionOperation::reduceExcludeDev(const float* data, const int64_t& numElems, const ReductionEnum::Enum& type,
                                           const float& numDevBelow, const float& numDevAbove)
{
    int64_t numericCount = 0;
    double sum = 0.0;
    for (int64_t i = 0; i < numElems; ++i) {
        if (MathFunctions::isNumeric(data[i])) {
            ++numericCount;
            sum += data[i];
        }
    }
    if (numElems <= 0 || numericCount == 0) {
        throw PelioException("all input values to reduceExcludeDev were non-numeric");
    }
    const double mean = sum / numericCount;
    double sumSq = 0.0;
    for (int64_t i = 0; i < numElems; ++i) {
        if (MathFunctions::isNumeric(data[i])) {
            const double diff = data[i] - mean;
            sumSq += diff * diff;
        }
    }
    const double stdev = std::sqrt(sumSq / numericCount);
    const float low = static_cast<float>(mean - numDevBelow * stdev);
    const float high = static_cast<float>(mean + numDevAbove * stdev);

    if (type == ReductionEnum::INDEXMAX || type == ReductionEnum::INDEXMIN) {
        return static_cast<float>(indexOfExtreme(data, numElems, type == ReductionEnum::INDEXMAX, low, high));
    }
    std::vector<float> kept;
    for (int64_t i = 0; i < numElems; ++i) {
        const float v = data[i];
        if (MathFunctions::isNumeric(v) && v >= low && v <= high) {
            kept.push_back(v);
        }
    }
    if (kept.empty()) {
        throw PelioException("exclusion parameters to reduceExcludeDev resulted in no usable data");
    }
    if (kept.size() == 1 && type == ReductionEnum::SAMPSTDEV) {
        throw PelioException(
            "SAMPSTDEV requested in reduceExcludeDev when only 1 element passed the exclusion parameters");
    }
    const int64_t count = static_cast<int64_t>(kept.size());
    return reduce(kept.data(), count, type);
}

float ReductionOperation::reduceWeighted(const float* data, const float* weights, const int64_t& numElems,
                                         const ReductionEnum::Enum& type)
{
    checkWeightedMethod(type);
    const int64_t n = numElems;
    switch (type) {
    case ReductionEnum::SUM:
    case ReductionEnum::MEAN:
    case ReductionEnum::STDEV:
    case ReductionEnum::VARIANCE:
    case ReductionEnum::SAMPSTDEV:
    case ReductionEnum::TSNR:
    case ReductionEnum::COV: {
        const bool sample =
            (type == ReductionEnum::SAMPSTDEV || type == ReductionEnum::TSNR || type == ReductionEnum::COV);
        if (sample && n <= 1) {
            throw PelioException("'SAMPSTDEV' weighted reduction on 1 element would require dividing by zero");
        }
        double weightSum = 0.0;
        double weightedSum = 0.0;
        for (int64_t i = 0; i < n; ++i) {
            weightSum += weights[i];
            const float product = weights[i] * data[i];
            weightedSum += product;
        }
        if (type == ReductionEnum::SUM) {
            return static_cast<float>(weightedSum);
        }
        if (n <= 0) {
            return std::numeric_limits<float>::quiet_NaN();
        }
        const float mean = static_cast<float>(weightedSum / weightSum);
        if (type == ReductionEnum::MEAN) {
            return mean;
        }
        double weightSqSum = 0.0;
        double devSum = 0.0;
        for (int64_t i = 0; i < n; ++i) {
            const float weightSq = weights[i] * weights[i];
            weightSqSum += weightSq;
            const float diff = data[i] - mean;
            const float weightedDiff = weights[i] * diff;
            const float term = weightedDiff * diff;
            devSum += term;
        }
        switch (type) {
        case ReductionEnum::STDEV:
            return static_cast<float>(std::sqrt(devSum / weightSum));
        case ReductionEnum::VARIANCE:
            return static_cast<float>(devSum / weightSum);
        default:
            break;
        }
        const double sampStdev = std::sqrt(devSum / (weightSum - weightSqSum / weightSum));
        switch (type) {
        case ReductionEnum::SAMPSTDEV:
            return static_cast<float>(sampStdev);
        case ReductionEnum::TSNR:
            return static_cast<float>(mean / sampStdev);
        default:
            return static_cast<float>(sampStdev / mean);
        }
    }
    case ReductionEnum::L2NORM: {
        double sum = 0.0;
        for (int64_t i = 0; i < n; ++i) {
            const float weighted = weights[i] * data[i];
            const float term = weighted * data[i];
            sum += term;
        }
        return static_cast<float>(std::sqrt(sum));
    }
    case ReductionEnum::MEDIAN:
    case ReductionEnum::MODE: {
        requireValues(n);
        std::vector<std::pair<float, float>> pairs(n);
        for (int64_t i = 0; i < n; ++i) {
            pairs[i] = std::make_pair(data[i], weights[i]);
        }
        std::stable_sort(pairs.begin(), pairs.end(),
                         [](const std::pair<float, float>& a, const std::pair<float, float>& b) {
                             return lessNanLast(a.first, b.first);
                         });
        if (type == ReductionEnum::MEDIAN) {
            std::vector<double> cumulative(n);
            cumulative[0] = pairs[0].second;
            for (int64_t i = 1; i < n; ++i) {
                cumulative[i] = cumulative[i - 1] + pairs[i].second;
            }
            const double half = cumulative[n - 1] * 0.5;
            int64_t k = n - 1;
            for (int64_t i = 0; i < n; ++i) {
                if (cumulative[i] >= half) {
                    k = i;
                    break;
                }
            }
            if (n >= 2 && k < n - 1 && cumulative[k] == half) {
                const float pairSum = pairs[k].first + pairs[k + 1].first;
                return pairSum * 0.5f;
            }
            return pairs[k].first;
        }
        float bestWeight = -std::numeric_limits<float>::infinity();
        float bestValue = pairs[0].first;
        int64_t runStart = 0;
        while (runStart < n) {
            float runWeight = pairs[runStart].second;
            int64_t runEnd = runStart + 1;
            while (runEnd < n && pairs[runEnd].first == pairs[runStart].first) {
                runWeight += pairs[runEnd].second;
                ++runEnd;
            }
            if (runWeight > bestWeight) {
                bestWeight = runWeight;
                bestValue = pairs[runStart].first;
            }
            runStart = runEnd;
        }
        return bestValue;
    }
    default:
        break;
    }
    return 0.0f;
}

float ReductionOperation::reduceWeightedOnlyNumeric(const float* data, const float* weights, const int64_t& numElems,
                                                    const ReductionEnum::Enum& type)
{
    checkWeightedMethod(type);
    std::vector<float> values;
    std::vector<float> keptWeights;
    for (int64_t i = 0; i < numElems; ++i) {
        if (MathFunctions::isNumeric(data[i])) {
            values.push_back(data[i]);
            keptWeights.push_back(weights[i]);
        }
    }
    if (values.empty()) {
        throw PelioException("all input values to reduceWeightedOnlyNumeric were non-numeric");
    }
    if (values.size() == 1 && type == ReductionEnum::SAMPSTDEV) {
        throw PelioException("SAMPSTDEV requested in reduceWeightedOnlyNumeric when only 1 element is numeric");
    }
    const int64_t count = static_cast<int64_t>(values.size());
    return reduceWeighted(values.data(), keptWeights.data(), count, type);
}

float ReductionOperation::reduceWeightedExcludeDev(const float* data, const float* weights, const int64_t& numElems,
                                                   const ReductionEnum::Enum& type, const float& numDevBelow,
                                                   const float& numDevAbove)
{
    checkWeightedMethod(type);
    double weightSum = 0.0;
    double weightedSum = 0.0;
    for (int64_t i = 0; i < numElems; ++i) {
        if (MathFunctions::isNumeric(data[i])) {
            weightSum += weights[i];
            const float product = weights[i] * data[i];
            weightedSum += product;
        }
    }
    const float mean = static_cast<float>(weightedSum / weightSum);
    double devSum = 0.0;
    for (int64_t i = 0; i < numElems; ++i) {
        if (MathFunctions::isNumeric(data[i])) {
            const float diff = data[i] - mean;
            const float weightedDiff = weights[i] * diff;
            const float term = weightedDiff * diff;
            devSum += term;
        }
    }
    const float stdev = static_cast<float>(std::sqrt(devSum / weightSum));
    const float low = mean - numDevBelow * stdev;
    const float high = mean + numDevAbove * stdev;
    std::vector<float> values;
    std::vector<float> keptWeights;
    for (int64_t i = 0; i < numElems; ++i) {
        const float v = data[i];
        if (MathFunctions::isNumeric(v) && v >= low && v <= high) {
            values.push_back(v);
            keptWeights.push_back(weights[i]);
        }
    }
    if (values.empty()) {
        throw PelioException("all input values to reduceWeightedExcludeDev were non-numeric");
    }
    if (values.size() == 1 && type == ReductionEnum::SAMPSTDEV) {
        throw PelioException("SAMPSTDEV requested in reduceWeightedExcludeDev when only 1 element is numeric");
    }
    const int64_t count = static_cast<int64_t>(values.size());
    return reduceWeighted(values.data(), keptWeights.data(), count, type);
}

bool ReductionOperation::isLengthOneReasonable(const ReductionEnum::Enum& type)
{
    switch (type) {
    case ReductionEnum::MAX:
    case ReductionEnum::MIN:
    case ReductionEnum::SUM:
    case ReductionEnum::MEAN:
    case ReductionEnum::L2NORM:
    case ReductionEnum::PRODUCT:
    case ReductionEnum::MEDIAN:
        return true;
    default:
        break;
    }
    return false;
}

AString ReductionOperation::getHelpInfo()
{
    AString help;
    std::vector<ReductionEnum::Enum> allEnums;
    ReductionEnum::getAllEnums(allEnums);
    for (const ReductionEnum::Enum e : allEnums) {
        help += ReductionEnum::toName(e) + ": " + ReductionEnum::toExplanation(e) + "\n";
    }
    return help;
}
