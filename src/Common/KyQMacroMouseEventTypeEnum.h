#pragma once

#include "EnumTable.h"

namespace pelio {

/// Kinds of recorded mouse events, in the toolkit's event-type order (value + 2).
class KyQMacroMouseEventTypeEnum
{
public:
    enum Enum
    {
        BUTTON_PRESS,
        BUTTON_RELEASE,
        DOUBLE_CLICKED,
        MOVE,
    };

    PELIO_ENUM_CLASS(EnumTable<Enum>)
};

} // namespace pelio
