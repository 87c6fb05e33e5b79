#pragma once

#include "EnumTable.h"

namespace pelio {

/// How volume overlay values are mapped onto an image plane.
class VolumeToImageMappingModeEnum
{
public:
    enum Enum
    {
        NORMAL,
        AVERAGE_INTENSITY,
        MAXIMUM_INTENSITY,
        MINIMUM_INTENSITY
    };

    PELIO_ENUM_CLASS(EnumTable<Enum>)
};

} // namespace pelio
