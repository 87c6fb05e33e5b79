#pragma once

#include "EnumTable.h"

namespace pelio {

/// How data are scaled onto a palette.
class PaletteScaleModeEnum
{
public:
    enum Enum
    {
        MODE_AUTO_SCALE,
        MODE_AUTO_SCALE_ABSOLUTE_PERCENTAGE,
        MODE_AUTO_SCALE_PERCENTAGE,
        MODE_USER_SCALE
    };

    PELIO_ENUM_TABLE(EnumTable<Enum>)
    PELIO_ENUM_NAME_OPERATIONS
    PELIO_ENUM_GUI_NAME_OPERATIONS
    PELIO_ENUM_CODE_OPERATIONS
    PELIO_ENUM_GET_ALL_ENUMS
};

/// Which side of the thresholds stays visible.
class PaletteThresholdTestEnum
{
public:
    enum Enum
    {
        THRESHOLD_TEST_SHOW_OUTSIDE,
        THRESHOLD_TEST_SHOW_INSIDE
    };

    PELIO_ENUM_TABLE(EnumTable<Enum>)
    PELIO_ENUM_GUI_NAME_OPERATIONS
    PELIO_ENUM_CODE_OPERATIONS
    PELIO_ENUM_GET_ALL_ENUMS

    static AString toName(Enum enumValue) { return table().toName(enumValue); }
    /// Also accepts the names older files used.
    static Enum fromName(const AString& name, bool* isValidOut = nullptr);
};

/// Whether and by which data a map is thresholded.
class PaletteThresholdTypeEnum
{
public:
    enum Enum
    {
        THRESHOLD_TYPE_OFF,
        THRESHOLD_TYPE_NORMAL,
        THRESHOLD_TYPE_FILE,
        THRESHOLD_TYPE_MAPPED,
        THRESHOLD_TYPE_MAPPED_AVERAGE_AREA
    };

    /// The mapped types have no rows, so no lookup gives them.
    PELIO_ENUM_TABLE(EnumTable<Enum>)
    PELIO_ENUM_NAME_OPERATIONS
    PELIO_ENUM_GUI_NAME_OPERATIONS
    PELIO_ENUM_CODE_OPERATIONS
    PELIO_ENUM_GET_ALL_ENUMS

    /// Mapped types are declared but not offered.
    static const bool mappedThresholdsEnabled;
    static void handleDisabledThresholdTypes(Enum& enumValue);
};

} // namespace pelio
