#pragma once

#include "EnumTable.h"

namespace pelio {

/// Yoking groups that tie browser tabs together; "Off" leaves a tab on its own.
class YokingGroupEnum
{
public:
    enum Enum
    {
        YOKING_GROUP_OFF,
        YOKING_GROUP_A,
        YOKING_GROUP_B,
        YOKING_GROUP_C,
        YOKING_GROUP_D,
        YOKING_GROUP_E,
        YOKING_GROUP_F,
        YOKING_GROUP_G,
        YOKING_GROUP_H,
        YOKING_GROUP_I,
        YOKING_GROUP_J,
        YOKING_GROUP_K,
        YOKING_GROUP_L,
        YOKING_GROUP_M,
        YOKING_GROUP_N,
        YOKING_GROUP_O,
        YOKING_GROUP_P,
        YOKING_GROUP_Q,
        YOKING_GROUP_R,
        YOKING_GROUP_S,
        YOKING_GROUP_T,
        YOKING_GROUP_U,
        YOKING_GROUP_V,
        YOKING_GROUP_W,
        YOKING_GROUP_X,
        YOKING_GROUP_Y,
        YOKING_GROUP_Z,
    };

    PELIO_ENUM_CLASS(EnumTable<Enum>)
};

} // namespace pelio
