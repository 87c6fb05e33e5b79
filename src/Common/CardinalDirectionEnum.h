#pragma once

#include <set>

#include "EnumTable.h"

namespace pelio {

/// A position or offset given as a compass direction, or chosen automatically.
class CardinalDirectionEnum
{
public:
    enum Enum
    {
        AUTO,
        NORTH,
        NORTHEAST,
        EAST,
        SOUTHEAST,
        SOUTH,
        SOUTHWEST,
        WEST,
        NORTHWEST,
    };

    /// Listing options.
    enum class Options
    {
        OPTION_INCLUDE_AUTO = 0
    };

    struct Extras
    {
        AString guiShortName;
    };
    PELIO_ENUM_TABLE(EnumTable<Enum, Extras>)
    PELIO_ENUM_NAME_OPERATIONS
    PELIO_ENUM_GUI_NAME_OPERATIONS
    PELIO_ENUM_CODE_OPERATIONS
    PELIO_ENUM_GET_ALL_NAMES

    static AString toGuiShortName(Enum enumValue) { return table().extra(enumValue, &Extras::guiShortName); }
    static void getAllEnums(std::vector<Enum>& allEnums);
    static void getAllEnums(std::vector<Enum>& allEnums, const std::set<Options>& options);
};

} // namespace pelio
