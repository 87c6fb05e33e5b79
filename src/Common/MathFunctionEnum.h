#pragma once

#include "EnumTable.h"

namespace pelio {

/// The functions a math expression may call, with their names and help texts.
class MathFunctionEnum
{
public:
    enum Enum
    {
        INVALID = 0,
        SIN,
        COS,
        TAN,
        ASIN,
        ACOS,
        ATAN,
        ATAN2,
        SINH,
        COSH,
        TANH,
        ASINH,
        ACOSH,
        ATANH,
        SINC,
        LN,
        EXP,
        LOG,
        LOG2,
        SQRT,
        ABS,
        FLOOR,
        ROUND,
        CEIL,
        MIN,
        MAX,
        MOD,
        CLAMP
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
