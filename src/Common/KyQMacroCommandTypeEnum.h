#pragma once

#include "EnumTable.h"

namespace pelio {

/// Kind of a macro command.
class KyQMacroCommandTypeEnum
{
public:
    enum Enum
    {
        CUSTOM_OPERATION,
        MOUSE,
        WIDGET,
    };

    PELIO_ENUM_CLASS(EnumTable<Enum>)
};

} // namespace pelio
