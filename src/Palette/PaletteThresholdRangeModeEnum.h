#pragma once

#include <cstdint>
#include <vector>

#include "AString.h"

namespace pelio {

/// Range offered by threshold controls.
class PaletteThresholdRangeModeEnum
{
public:
    enum Enum
    {
        PALETTE_THRESHOLD_RANGE_MODE_FILE,
        PALETTE_THRESHOLD_RANGE_MODE_MAP,
        PALETTE_THRESHOLD_RANGE_MODE_UNLIMITED
    };

    ~PaletteThresholdRangeModeEnum();

    static AString toName(Enum enumValue);
    static Enum fromName(const AString& name, bool* isValidOut = nullptr);
    static AString toGuiName(Enum enumValue);
    static Enum fromGuiName(const AString& guiName, bool* isValidOut = nullptr);
    static int32_t toIntegerCode(Enum enumValue);
    static Enum fromIntegerCode(const int32_t integerCode, bool* isValidOut = nullptr);
    static void getAllEnums(std::vector<Enum>& allEnums);
    static void getAllNames(std::vector<AString>& allNames, const bool isSorted);
    static void getAllGuiNames(std::vector<AString>& allGuiNames, const bool isSorted);

private:
    PaletteThresholdRangeModeEnum(const Enum enumValue, const AString& name, const AString& guiName);

    static const PaletteThresholdRangeModeEnum* findData(const Enum enumValue);
    static void initialize();

    static std::vector<PaletteThresholdRangeModeEnum> enumData;
    static bool initializedFlag;
    static int32_t integerCodeCounter;

    Enum enumValue;
    int32_t integerCode;
    AString name;
    AString guiName;
};

} // namespace pelio
