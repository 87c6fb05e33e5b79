#pragma once

#include "EnumTable.h"

namespace pelio {

/// Which selection model decides the labels shown in a tab: the label hierarchy or each label's own list item.
class LabelViewModeEnum
{
public:
    enum Enum
    {
        HIERARCHY,
        LIST
    };

    PELIO_ENUM_CLASS(EnumTable<Enum>)
};

} // namespace pelio
