#pragma once

#include <cstdint>

#include "AString.h"
#include "ReductionEnum.h"

namespace pelio {

/// Reduces a series of values (optionally weighted) to one value.
class ReductionOperation
{
public:
    static float reduce(const float* data, const int64_t& numElems, const ReductionEnum::Enum& type);
    static float reduceOnlyNumeric(const float* data, const int64_t& numElems, const ReductionEnum::Enum& type);
    static float reduceExcludeDev(const float* data, const int64_t& numElems, const ReductionEnum::Enum& type,
                                  const float& numDevBelow, const float& numDevAbove);

    static float reduceWeighted(const float* data, const float* weights, const int64_t& numElems,
                                const ReductionEnum::Enum& type);
    static float reduceWeightedOnlyNumeric(const float* data, const float* weights, const int64_t& numElems,
                                           const ReductionEnum::Enum& type);
    static float reduceWeightedExcludeDev(const float* data, const float* weights, const int64_t& numElems,
                                          const ReductionEnum::Enum& type, const float& numDevBelow,
                                          const float& numDevAbove);

    static bool isLengthOneReasonable(const ReductionEnum::Enum& type);
    static AString getHelpInfo();
};

} // namespace pelio
