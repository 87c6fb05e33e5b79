#pragma once

#include <cstdint>
#include <vector>

#include "AString.h"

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

    ~PelioColorEnum();

    static AString toName(Enum enumValue);
    static Enum fromName(const AString& name, bool* isValidOut = nullptr);
    static AString toGuiName(Enum enumValue);
    static Enum fromGuiName(const AString& guiName, bool* isValidOut = nullptr);
    static int32_t toIntegerCode(Enum enumValue);
    static Enum fromIntegerCode(int32_t integerCode, bool* isValidOut = nullptr);
    static void getAllEnums(std::vector<Enum>& allEnums);

    static const float* toRGBA(Enum enumValue);
    static void toRGBAFloat(Enum enumValue, float rgbaOut[4]);
    static void toRGBAByte(Enum enumValue, uint8_t rgbaOut[4]);

    static void getColorAndOptionalEnums(std::vector<Enum>& colorEnums, const int64_t colorOptions);
    static void getColorEnums(std::vector<Enum>& colorEnums);
    static void getColorEnumsNoBlackOrWhite(std::vector<Enum>& colorEnums);

private:
    PelioColorEnum(Enum enumValue, int32_t integerCode, const AString& name, const AString& guiName, float red,
                   float green, float blue);

    static const std::vector<PelioColorEnum>& enumData();
    static const PelioColorEnum* findData(Enum enumValue);

    Enum enumValue;
    int32_t integerCode;
    AString name;
    AString guiName;
    float rgba[4];
};

} // namespace pelio
