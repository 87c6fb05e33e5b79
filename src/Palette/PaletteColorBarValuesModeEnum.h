#pragma once

#include "EnumTable.h"

namespace pelio {

/// Numeric text carried by a colour bar.
class PaletteColorBarValuesModeEnum
{
public:
    enum Enum
    {
        NONE,
        DATA,
        PERCENTILE,
        SIGN_ONLY
    };

    PELIO_ENUM_CLASS(EnumTable<Enum>)

    static Enum getDefaultValue();
};

} // namespace pelio
