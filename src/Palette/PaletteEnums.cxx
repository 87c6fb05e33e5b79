#include "PaletteEnums.h"

#include <mutex>

#include "EnumLookupHelper.h"

using namespace pelio;

std::vector<PaletteScaleModeEnum> PaletteScaleModeEnum::enumData;
bool PaletteScaleModeEnum::initializedFlag = false;

PaletteScaleModeEnum::PaletteScaleModeEnum(const Enum enumValue, const int32_t integerCode, const AString& name,
                                           const AString& guiName)
    : enumValue(enumValue), integerCode(integerCode), name(name), guiName(guiName)
{
}

PaletteScaleModeEnum::~PaletteScaleModeEnum() {}

void PaletteScaleModeEnum::initialize()
{
    // The first use may come from several threads at once.
    static std::once_flag onceFlag;
    std::call_once(onceFlag, []() {
        initializedFlag = true;
        enumData.push_back(PaletteScaleModeEnum(MODE_AUTO_SCALE, 0, "MODE_AUTO_SCALE", "Auto Scale"));
        enumData.push_back(PaletteScaleModeEnum(MODE_AUTO_SCALE_ABSOLUTE_PERCENTAGE, 1,
                                                "MODE_AUTO_SCALE_ABSOLUTE_PERCENTAGE",
                                                "Auto Scale - Absolute Percentage"));
        enumData.push_back(PaletteScaleModeEnum(MODE_AUTO_SCALE_PERCENTAGE, 2, "MODE_AUTO_SCALE_PERCENTAGE",
                                                "Auto Scale - Percentage"));
        enumData.push_back(PaletteScaleModeEnum(MODE_USER_SCALE, 3, "MODE_USER_SCALE", "User Scale"));
    });
}

const PaletteScaleModeEnum* PaletteScaleModeEnum::findData(const Enum enumValue)
{
    initialize();
    return EnumLookupHelper::findRow(enumData, &PaletteScaleModeEnum::enumValue, enumValue);
}

AString PaletteScaleModeEnum::toName(Enum enumValue)
{
    const PaletteScaleModeEnum* d = findData(enumValue);
    return (d != nullptr) ? d->name : AString();
}

AString PaletteScaleModeEnum::toGuiName(Enum enumValue)
{
    const PaletteScaleModeEnum* d = findData(enumValue);
    return (d != nullptr) ? d->guiName : AString();
}

int32_t PaletteScaleModeEnum::toIntegerCode(Enum enumValue)
{
    const PaletteScaleModeEnum* d = findData(enumValue);
    return (d != nullptr) ? d->integerCode : -1;
}

PaletteScaleModeEnum::Enum PaletteScaleModeEnum::fromName(const AString& name, bool* isValidOut)
{
    initialize();
    return EnumLookupHelper::lookup(enumData, &PaletteScaleModeEnum::enumValue, &PaletteScaleModeEnum::name, name,
                                    MODE_AUTO_SCALE, isValidOut);
}

PaletteScaleModeEnum::Enum PaletteScaleModeEnum::fromGuiName(const AString& guiName, bool* isValidOut)
{
    initialize();
    return EnumLookupHelper::lookup(enumData, &PaletteScaleModeEnum::enumValue, &PaletteScaleModeEnum::guiName, guiName,
                                    MODE_AUTO_SCALE, isValidOut);
}

PaletteScaleModeEnum::Enum PaletteScaleModeEnum::fromIntegerCode(const int32_t integerCode, bool* isValidOut)
{
    initialize();
    return EnumLookupHelper::lookup(enumData, &PaletteScaleModeEnum::enumValue, &PaletteScaleModeEnum::integerCode,
                                    integerCode, MODE_AUTO_SCALE, isValidOut);
}

void PaletteScaleModeEnum::getAllEnums(std::vector<Enum>& allEnums)
{
    initialize();
    EnumLookupHelper::collectEnums(enumData, &PaletteScaleModeEnum::enumValue, allEnums);
}

std::vector<PaletteThresholdTestEnum> PaletteThresholdTestEnum::enumData;
bool PaletteThresholdTestEnum::initializedFlag = false;

PaletteThresholdTestEnum::PaletteThresholdTestEnum(const Enum enumValue, const int32_t integerCode, const AString& name,
                                                   const AString& guiName)
    : enumValue(enumValue), integerCode(integerCode), name(name), guiName(guiName)
{
}

PaletteThresholdTestEnum::~PaletteThresholdTestEnum() {}

void PaletteThresholdTestEnum::initialize()
{
    // The first use may come from several threads at once.
    static std::once_flag onceFlag;
    std::call_once(onceFlag, []() {
        initializedFlag = true;
        enumData.push_back(PaletteThresholdTestEnum(THRESHOLD_TEST_SHOW_OUTSIDE, 0, "THRESHOLD_TEST_SHOW_OUTSIDE",
                                                    "Show Data Outside Thresholds"));
        enumData.push_back(PaletteThresholdTestEnum(THRESHOLD_TEST_SHOW_INSIDE, 1, "THRESHOLD_TEST_SHOW_INSIDE",
                                                    "Show Data Below Threshold"));
    });
}

const PaletteThresholdTestEnum* PaletteThresholdTestEnum::findData(const Enum enumValue)
{
    initialize();
    return EnumLookupHelper::findRow(enumData, &PaletteThresholdTestEnum::enumValue, enumValue);
}

AString PaletteThresholdTestEnum::toName(Enum enumValue)
{
    const PaletteThresholdTestEnum* d = findData(enumValue);
    return (d != nullptr) ? d->name : AString();
}

AString PaletteThresholdTestEnum::toGuiName(Enum enumValue)
{
    const PaletteThresholdTestEnum* d = findData(enumValue);
    return (d != nullptr) ? d->guiName : AString();
}

int32_t PaletteThresholdTestEnum::toIntegerCode(Enum enumValue)
{
    const PaletteThresholdTestEnum* d = findData(enumValue);
    return (d != nullptr) ? d->integerCode : -1;
}

PaletteThresholdTestEnum::Enum PaletteThresholdTestEnum::fromName(const AString& name, bool* isValidOut)
{
    initialize();
    // Older files used these names.
    AString lookupName = name;
    if (lookupName == "THRESHOLD_TEST_SHOW_ABOVE") {
        lookupName = "THRESHOLD_TEST_SHOW_OUTSIDE";
    } else if (lookupName == "THRESHOLD_TEST_SHOW_BELOW") {
        lookupName = "THRESHOLD_TEST_SHOW_INSIDE";
    }
    return EnumLookupHelper::lookup(enumData, &PaletteThresholdTestEnum::enumValue, &PaletteThresholdTestEnum::name,
                                    lookupName, THRESHOLD_TEST_SHOW_OUTSIDE, isValidOut);
}

PaletteThresholdTestEnum::Enum PaletteThresholdTestEnum::fromGuiName(const AString& guiName, bool* isValidOut)
{
    initialize();
    return EnumLookupHelper::lookup(enumData, &PaletteThresholdTestEnum::enumValue, &PaletteThresholdTestEnum::guiName,
                                    guiName, THRESHOLD_TEST_SHOW_OUTSIDE, isValidOut);
}

PaletteThresholdTestEnum::Enum PaletteThresholdTestEnum::fromIntegerCode(const int32_t integerCode, bool* isValidOut)
{
    initialize();
    return EnumLookupHelper::lookup(enumData, &PaletteThresholdTestEnum::enumValue,
                                    &PaletteThresholdTestEnum::integerCode, integerCode, THRESHOLD_TEST_SHOW_OUTSIDE,
                                    isValidOut);
}

void PaletteThresholdTestEnum::getAllEnums(std::vector<Enum>& allEnums)
{
    initialize();
    EnumLookupHelper::collectEnums(enumData, &PaletteThresholdTestEnum::enumValue, allEnums);
}

std::vector<PaletteThresholdTypeEnum> PaletteThresholdTypeEnum::enumData;
bool PaletteThresholdTypeEnum::initializedFlag = false;
const bool PaletteThresholdTypeEnum::mappedThresholdsEnabled = false;

PaletteThresholdTypeEnum::PaletteThresholdTypeEnum(const Enum enumValue, const int32_t integerCode, const AString& name,
                                                   const AString& guiName)
    : enumValue(enumValue), integerCode(integerCode), name(name), guiName(guiName)
{
}

PaletteThresholdTypeEnum::~PaletteThresholdTypeEnum() {}

void PaletteThresholdTypeEnum::initialize()
{
    // The first use may come from several threads at once.
    static std::once_flag onceFlag;
    std::call_once(onceFlag, []() {
        initializedFlag = true;
        enumData.push_back(PaletteThresholdTypeEnum(THRESHOLD_TYPE_OFF, 0, "THRESHOLD_TYPE_OFF", "Off"));
        enumData.push_back(PaletteThresholdTypeEnum(THRESHOLD_TYPE_NORMAL, 1, "THRESHOLD_TYPE_NORMAL", "Self"));
        enumData.push_back(PaletteThresholdTypeEnum(THRESHOLD_TYPE_FILE, 2, "THRESHOLD_TYPE_FILE", "File"));
    });
}

const PaletteThresholdTypeEnum* PaletteThresholdTypeEnum::findData(const Enum enumValue)
{
    initialize();
    return EnumLookupHelper::findRow(enumData, &PaletteThresholdTypeEnum::enumValue, enumValue);
}

AString PaletteThresholdTypeEnum::toName(Enum enumValue)
{
    const PaletteThresholdTypeEnum* d = findData(enumValue);
    return (d != nullptr) ? d->name : AString();
}

AString PaletteThresholdTypeEnum::toGuiName(Enum enumValue)
{
    const PaletteThresholdTypeEnum* d = findData(enumValue);
    return (d != nullptr) ? d->guiName : AString();
}

int32_t PaletteThresholdTypeEnum::toIntegerCode(Enum enumValue)
{
    const PaletteThresholdTypeEnum* d = findData(enumValue);
    return (d != nullptr) ? d->integerCode : -1;
}

PaletteThresholdTypeEnum::Enum PaletteThresholdTypeEnum::fromName(const AString& name, bool* isValidOut)
{
    initialize();
    Enum result = EnumLookupHelper::lookup(enumData, &PaletteThresholdTypeEnum::enumValue,
                                           &PaletteThresholdTypeEnum::name, name, THRESHOLD_TYPE_OFF, isValidOut);
    handleDisabledThresholdTypes(result);
    return result;
}

PaletteThresholdTypeEnum::Enum PaletteThresholdTypeEnum::fromGuiName(const AString& guiName, bool* isValidOut)
{
    initialize();
    Enum result = EnumLookupHelper::lookup(enumData, &PaletteThresholdTypeEnum::enumValue,
                                           &PaletteThresholdTypeEnum::guiName, guiName, THRESHOLD_TYPE_OFF, isValidOut);
    handleDisabledThresholdTypes(result);
    return result;
}

PaletteThresholdTypeEnum::Enum PaletteThresholdTypeEnum::fromIntegerCode(const int32_t integerCode, bool* isValidOut)
{
    initialize();
    Enum result =
        EnumLookupHelper::lookup(enumData, &PaletteThresholdTypeEnum::enumValue, &PaletteThresholdTypeEnum::integerCode,
                                 integerCode, THRESHOLD_TYPE_OFF, isValidOut);
    handleDisabledThresholdTypes(result);
    return result;
}

void PaletteThresholdTypeEnum::getAllEnums(std::vector<Enum>& allEnums)
{
    initialize();
    EnumLookupHelper::collectEnums(enumData, &PaletteThresholdTypeEnum::enumValue, allEnums);
}

void PaletteThresholdTypeEnum::handleDisabledThresholdTypes(Enum& enumValue)
{
    switch (enumValue) {
    case THRESHOLD_TYPE_MAPPED:
    case THRESHOLD_TYPE_MAPPED_AVERAGE_AREA:
        enumValue = THRESHOLD_TYPE_NORMAL;
        break;
    default:
        break;
    }
}
