#pragma once

#include <cstdint>
#include <vector>

#include "AString.h"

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

    ~PaletteScaleModeEnum();

    static AString toName(Enum enumValue);
    static Enum fromName(const AString& name, bool* isValidOut = nullptr);
    static AString toGuiName(Enum enumValue);
    static Enum fromGuiName(const AString& guiName, bool* isValidOut = nullptr);
    static int32_t toIntegerCode(Enum enumValue);
    static Enum fromIntegerCode(const int32_t integerCode, bool* isValidOut = nullptr);
    static void getAllEnums(std::vector<Enum>& allEnums);

private:
    PaletteScaleModeEnum(const Enum enumValue, const int32_t integerCode, const AString& name, const AString& guiName);

    static const PaletteScaleModeEnum* findData(const Enum enumValue);
    static void initialize();

    static std::vector<PaletteScaleModeEnum> enumData;
    static bool initializedFlag;

    Enum enumValue;
    int32_t integerCode;
    AString name;
    AString guiName;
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

    ~PaletteThresholdTestEnum();

    static AString toName(Enum enumValue);
    static Enum fromName(const AString& name, bool* isValidOut = nullptr);
    static AString toGuiName(Enum enumValue);
    static Enum fromGuiName(const AString& guiName, bool* isValidOut = nullptr);
    static int32_t toIntegerCode(Enum enumValue);
    static Enum fromIntegerCode(const int32_t integerCode, bool* isValidOut = nullptr);
    static void getAllEnums(std::vector<Enum>& allEnums);

private:
    PaletteThresholdTestEnum(const Enum enumValue, const int32_t integerCode, const AString& name,
                             const AString& guiName);

    static const PaletteThresholdTestEnum* findData(const Enum enumValue);
    static void initialize();

    static std::vector<PaletteThresholdTestEnum> enumData;
    static bool initializedFlag;

    Enum enumValue;
    int32_t integerCode;
    AString name;
    AString guiName;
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

    ~PaletteThresholdTypeEnum();

    static AString toName(Enum enumValue);
    static Enum fromName(const AString& name, bool* isValidOut = nullptr);
    static AString toGuiName(Enum enumValue);
    static Enum fromGuiName(const AString& guiName, bool* isValidOut = nullptr);
    static int32_t toIntegerCode(Enum enumValue);
    static Enum fromIntegerCode(const int32_t integerCode, bool* isValidOut = nullptr);
    static void getAllEnums(std::vector<Enum>& allEnums);
    /// Mapped types are declared but not offered.
    static const bool mappedThresholdsEnabled;
    static void handleDisabledThresholdTypes(Enum& enumValue);

private:
    PaletteThresholdTypeEnum(const Enum enumValue, const int32_t integerCode, const AString& name,
                             const AString& guiName);

    static const PaletteThresholdTypeEnum* findData(const Enum enumValue);
    static void initialize();

    static std::vector<PaletteThresholdTypeEnum> enumData;
    static bool initializedFlag;

    Enum enumValue;
    int32_t integerCode;
    AString name;
    AString guiName;
};

} // namespace pelio
