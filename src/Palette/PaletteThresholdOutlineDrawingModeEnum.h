#pragma once

#include "EnumTable.h"

namespace pelio {

/// How the thresholded region is outlined.
class PaletteThresholdOutlineDrawingModeEnum
{
public:
    enum Enum
    {
        OFF,
        OUTLINE,
        OUTLINE_AND_DATA
    };

    PELIO_ENUM_CLASS(EnumTable<Enum>)
};

} // namespace pelio
