#pragma once

#include "EnumTable.h"

namespace pelio {

/// Item types of the rows in a macro group's item model.
class KyQMacroStandardItemTypeEnum
{
public:
    enum Enum
    {
        INVALID,
        MACRO,
        MACRO_COMMAND,
    };

    PELIO_ENUM_CLASS(EnumTable<Enum>)
};

} // namespace pelio
