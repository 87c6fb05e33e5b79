#pragma once

#include "EnumTable.h"

namespace pelio {

/// The sixteen basic named colours, plus NONE (no colour) and CUSTOM (an RGBA
/// value kept by the holder). Names are stored in annotation, palette and
/// scene files.
class PelioColorEnum
{
public:
    enum Enum
    {
        NONE,
        CUSTOM,
        AQUA,
        BLACK,
        BLUE,
        FUCHSIA,
        GRAY,
        GREEN,
        LIME,
        MAROON,
        NAVY,
        OLIVE,
        PURPLE,
        RED,
        SILVER,
        TEAL,
        WHITE,
        YELLOW
    };

    /// Bits for getColorAndOptionalEnums.
    static constexpr int64_t OPTION_NO_OPTIONS = 0;
    static constexpr int64_t OPTION_INCLUDE_CUSTOM_COLOR = 1;
    static constexpr int64_t OPTION_INCLUDE_NONE_COLOR = 2;

    struct Extras
    {
        float rgba[4];
    };
    PELIO_ENUM_TABLE(EnumTable<Enum, Extras>)
    PELIO_ENUM_NAME_OPERATIONS
    PELIO_ENUM_GUI_NAME_OPERATIONS
    PELIO_ENUM_CODE_OPERATIONS

    /// The real colours only, without NONE and CUSTOM.
    static void getAllEnums(std::vector<Enum>& allEnums) { getColorEnums(allEnums); }

    static const float* toRGBA(Enum enumValue);
    static void toRGBAFloat(Enum enumValue, float rgbaOut[4]);
    static void toRGBAByte(Enum enumValue, uint8_t rgbaOut[4]);

    static void getColorAndOptionalEnums(std::vector<Enum>& colorEnums, const int64_t colorOptions);
    static void getColorEnums(std::vector<Enum>& colorEnums);
    static void getColorEnumsNoBlackOrWhite(std::vector<Enum>& colorEnums);
};

} // namespace pelio
