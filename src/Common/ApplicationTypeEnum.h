#pragma once

#include "EnumTable.h"

namespace pelio {

/// Which of the two programs is running.
class ApplicationTypeEnum
{
public:
    enum Enum
    {
        APPLICATION_TYPE_INVALID,
        APPLICATION_TYPE_COMMAND_LINE,
        APPLICATION_TYPE_GRAPHICAL_USER_INTERFACE
    };

    PELIO_ENUM_CLASS(EnumTable<Enum>)
};

} // namespace pelio
