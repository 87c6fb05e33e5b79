#pragma once

#include "EnumTable.h"

namespace pelio {

/// Whether a tab in a manual tile-tabs layout paints its background or lets
/// what lies behind it show through.
class TileTabsLayoutBackgroundTypeEnum
{
public:
    enum Enum
    {
        OPAQUE_BG,
        TRANSPARENT_BG,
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
