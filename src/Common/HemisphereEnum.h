#pragma once

#include "EnumTable.h"

namespace pelio {

/// Brain hemisphere of an item.
class HemisphereEnum
{
public:
    enum Enum
    {
        LEFT,
        RIGHT,
        BOTH,
    };

    struct Extras
    {
        AString guiAbbreviatedName;
    };
    PELIO_ENUM_TABLE(EnumTable<Enum, Extras>)
    PELIO_ENUM_NAME_OPERATIONS
    PELIO_ENUM_CODE_OPERATIONS
    PELIO_ENUM_GET_ALL_ENUMS
    PELIO_ENUM_GET_ALL_NAMES

    static AString toGuiName(Enum enumValue) { return table().toGuiName(enumValue); }
    /// Ignores case.
    static Enum fromGuiName(const AString& guiName, bool* isValidOut = nullptr);
    static AString toGuiAbbreviatedName(Enum enumValue)
    {
        return table().extra(enumValue, &Extras::guiAbbreviatedName);
    }
    static Enum fromGuiAbbreviatedName(const AString& text, bool* isValidOut = nullptr);
    static AString toLowerCaseGuiName(Enum enumValue) { return toGuiName(enumValue).toLower(); }
};

} // namespace pelio
