#pragma once

#include "EnumTable.h"

namespace pelio {

/// Where a text sits horizontally on its position.
class AnnotationTextAlignHorizontalEnum
{
public:
    enum Enum
    {
        LEFT,
        CENTER,
        RIGHT
    };

    PELIO_ENUM_CLASS(EnumTable<Enum>)
};

} // namespace pelio
