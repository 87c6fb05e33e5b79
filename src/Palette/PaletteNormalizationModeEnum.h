#pragma once

#include "EnumTable.h"

namespace pelio {

/// Which data of a file set the statistics that scale a map.
class PaletteNormalizationModeEnum
{
public:
    enum Enum
    {
        NORMALIZATION_ALL_MAP_DATA,
        NORMALIZATION_SELECTED_MAP_DATA
    };

    PELIO_ENUM_CLASS(EnumTable<Enum>)

    static AString getEnumToolTopInHTML();
};

} // namespace pelio
