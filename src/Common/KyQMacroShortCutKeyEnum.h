#pragma once

#include "EnumTable.h"

namespace pelio {

/// Keys that can start a macro from the keyboard.
class KyQMacroShortCutKeyEnum
{
public:
    enum Enum
    {
        Key_None,
        Key_A,
        Key_B,
        Key_C,
        Key_D,
        Key_E,
        Key_F,
        Key_G,
        Key_H,
        Key_I,
        Key_J,
        Key_K,
        Key_L,
        Key_M,
        Key_N,
        Key_O,
        Key_P,
        Key_Q,
        Key_R,
        Key_S,
        Key_T,
        Key_U,
        Key_V,
        Key_W,
        Key_X,
        Key_Y,
        Key_Z,
        Key_0,
        Key_1,
        Key_2,
        Key_3,
        Key_4,
        Key_5,
        Key_6,
        Key_7,
        Key_8,
        Key_9,
    };

    PELIO_ENUM_CLASS(EnumTable<Enum>)

    static Enum fromQtKeyEnum(int32_t qtKeyCode);
};

} // namespace pelio
