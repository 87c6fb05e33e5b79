#pragma once

#include "EnumTable.h"

namespace pelio {

/// How a palette is inverted.
class PaletteInvertModeEnum
{
public:
    enum Enum
    {
        OFF,
        POSITIVE_WITH_NEGATIVE,
        POSITIVE_NEGATIVE_SEPARATE
    };

    PELIO_ENUM_TABLE(EnumTable<Enum>)
    PELIO_ENUM_GUI_NAME_OPERATIONS
    PELIO_ENUM_CODE_OPERATIONS
    PELIO_ENUM_GET_ALL_ENUMS
    PELIO_ENUM_GET_ALL_NAMES

    static AString toName(Enum enumValue) { return table().toName(enumValue); }
    /// Also accepts the names older files used.
    static Enum fromName(const AString& name, bool* isValidOut = nullptr);
};

} // namespace pelio
