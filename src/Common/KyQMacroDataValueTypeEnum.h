#pragma once

#include "EnumTable.h"

namespace pelio {

/// Kind of value held by a macro command parameter.
class KyQMacroDataValueTypeEnum
{
public:
    enum Enum
    {
        INVALID,
        AXIS,
        BOOLEAN,
        FLOAT,
        INTEGER,
        MOUSE,
        NONE,
        STRING,
        STRING_LIST,
    };

    PELIO_ENUM_CLASS(EnumTable<Enum>)
};

} // namespace pelio
