#pragma once

#include "EnumTable.h"

namespace pelio {

/// Range offered by threshold controls.
class PaletteThresholdRangeModeEnum
{
public:
    enum Enum
    {
        PALETTE_THRESHOLD_RANGE_MODE_FILE,
        PALETTE_THRESHOLD_RANGE_MODE_MAP,
        PALETTE_THRESHOLD_RANGE_MODE_UNLIMITED
    };

    PELIO_ENUM_CLASS(EnumTable<Enum>)
};

} // namespace pelio
