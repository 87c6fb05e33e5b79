#pragma once

#include "EnumTable.h"

namespace pelio {

/// Which data a histogram covers.
class PaletteHistogramRangeModeEnum
{
public:
    enum Enum
    {
        PALETTE_HISTOGRAM_RANGE_ALL,
        PALETTE_HISTOGRAM_RANGE_MATCH_PALETTE
    };

    PELIO_ENUM_CLASS(EnumTable<Enum>)
};

} // namespace pelio
