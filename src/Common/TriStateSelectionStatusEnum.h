#pragma once

#include "EnumTable.h"

namespace pelio {

/// Selection state of a tree item whose children may be partly selected.
class TriStateSelectionStatusEnum
{
public:
    enum Enum
    {
        UNSELECTED,
        PARTIALLY_SELECTED,
        SELECTED,
    };

    PELIO_ENUM_CLASS(EnumTable<Enum>)
};

} // namespace pelio
