#pragma once

#include "EnumTable.h"

namespace pelio {

/// How scale numbers are written: chosen automatically, fixed decimals or scientific notation.
class NumericFormatModeEnum
{
public:
    enum Enum
    {
        AUTO,
        DECIMAL,
        SCIENTIFIC
    };

    PELIO_ENUM_CLASS(EnumTable<Enum>)
};

} // namespace pelio
