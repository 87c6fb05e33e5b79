#pragma once

#include <vector>

#include "AString.h"

namespace pelio {

/// The operations that reduce a series of values to one value.
class ReductionEnum
{
public:
    enum Enum
    {
        INVALID = 0,
        MAX = 1,
        MIN = 2,
        INDEXMAX = 3,
        INDEXMIN = 4,
        SUM = 5,
        MEAN = 6,
        STDEV = 7,
        SAMPSTDEV = 8,
        VARIANCE = 9,
        TSNR = 10,
        COV = 11,
        L2NORM = 12,
        PRODUCT = 13,
        MEDIAN = 14,
        MODE = 15,
        COUNT_NONZERO = 16
    };

    ~ReductionEnum();

    static AString toName(Enum enumValue);
    static AString toExplanation(Enum enumValue);
    static Enum fromName(const AString& name, bool* isValidOut = nullptr);
    static void getAllEnums(std::vector<Enum>& allEnums);

private:
    ReductionEnum(const Enum enumValue, const AString& name, const AString& explanation);

    static const ReductionEnum* findData(const Enum enumValue);
    static void initialize();

    static std::vector<ReductionEnum> enumData;
    static bool initializedFlag;

    Enum m_enumValue;
    AString m_name;
    AString m_explanation;
};

} // namespace pelio
