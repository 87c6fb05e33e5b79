#pragma once

#include "EnumTable.h"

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

    struct Extras
    {
        AString explanation;
    };
    /// Rows hold a name and an explanation; INVALID has no row and is what a
    /// failed lookup gives.
    PELIO_ENUM_TABLE(EnumTable<Enum, Extras>)
    PELIO_ENUM_NAME_OPERATIONS
    PELIO_ENUM_GET_ALL_ENUMS

    static AString toExplanation(Enum enumValue) { return table().extra(enumValue, &Extras::explanation); }
};

} // namespace pelio
