#pragma once

#include "EnumTable.h"

namespace pelio {

/// Display groups A to D shared by tabs, or the tab's own selection.
class DisplayGroupEnum
{
public:
    enum Enum
    {
        DISPLAY_GROUP_TAB,
        DISPLAY_GROUP_A,
        DISPLAY_GROUP_B,
        DISPLAY_GROUP_C,
        DISPLAY_GROUP_D,
    };

    PELIO_ENUM_CLASS(EnumTable<Enum>)

    static Enum getDefaultValue();
    static void getAllEnumsExceptTab(std::vector<Enum>& allEnums);
};

} // namespace pelio
