#pragma once

#include "EnumTable.h"

namespace pelio {

/// How a palette is inverted.
class PaletteInvertModeEnum
{
public:
    enum Enum
    {
        OFF,
        POSITIVE_WITH_NEGATIVE,
        POSITIVE_NEGATIVE_SEPARATE
    };

    PELIO_ENUM_CLASS(EnumTable<Enum>)
};

} // namespace pelio
