#pragma once

#include "EnumTable.h"

namespace pelio {

/// Units of a data axis.
class PelioUnitsTypeEnum
{
public:
    enum Enum
    {
        NONE,
        HERTZ,
        METERS,
        PARTS_PER_MILLION,
        RADIANS,
        SECONDS,
    };

    PELIO_ENUM_CLASS(EnumTable<Enum>)
};

} // namespace pelio
