#include "PaletteThresholdRangeModeEnum.h"

#include <mutex>

#include "EnumLookupHelper.h"

using namespace pelio;

std::vector<PaletteThresholdRangeModeEnum> PaletteThresholdRangeModeEnum::enumData;
bool PaletteThresholdRangeModeEnum::initializedFlag = false;
int32_t PaletteThresholdRangeModeEnum::integerCodeCounter = 0;

PaletteThresholdRangeModeEnum::PaletteThresholdRangeModeEnum(const Enum enumValue, const AString& name,
                                                             const AString& guiName)
    : enumValue(enumValue), integerCode(integerCodeCounter++), name(name), guiName(guiName)
{
}

PaletteThresholdRangeModeEnum::~PaletteThresholdRangeModeEnum() {}

void PaletteThresholdRangeModeEnum::initialize()
{
    // The first use may come from several threads at once.
    static std::once_flag onceFlag;
    std::call_once(onceFlag, []() {
        initializedFlag = true;
        enumData.push_back(PaletteThresholdRangeModeEnum(PALETTE_THRESHOLD_RANGE_MODE_FILE,
                                                         "PALETTE_THRESHOLD_RANGE_MODE_FILE", "File"));
        enumData.push_back(
            PaletteThresholdRangeModeEnum(PALETTE_THRESHOLD_RANGE_MODE_MAP, "PALETTE_THRESHOLD_RANGE_MODE_MAP", "Map"));
        enumData.push_back(PaletteThresholdRangeModeEnum(PALETTE_THRESHOLD_RANGE_MODE_UNLIMITED,
                                                         "PALETTE_THRESHOLD_RANGE_MODE_UNLIMITED", "Unlimited"));
    });
}

const PaletteThresholdRangeModeEnum* PaletteThresholdRangeModeEnum::findData(const Enum enumValue)
{
    initialize();
    return EnumLookupHelper::findRow(enumData, &PaletteThresholdRangeModeEnum::enumValue, enumValue);
}

AString PaletteThresholdRangeModeEnum::toName(Enum enumValue)
{
    const PaletteThresholdRangeModeEnum* d = findData(enumValue);
    return (d != nullptr) ? d->name : AString();
}

AString PaletteThresholdRangeModeEnum::toGuiName(Enum enumValue)
{
    const PaletteThresholdRangeModeEnum* d = findData(enumValue);
    return (d != nullptr) ? d->guiName : AString();
}

int32_t PaletteThresholdRangeModeEnum::toIntegerCode(Enum enumValue)
{
    const PaletteThresholdRangeModeEnum* d = findData(enumValue);
    return (d != nullptr) ? d->integerCode : -1;
}

PaletteThresholdRangeModeEnum::Enum PaletteThresholdRangeModeEnum::fromName(const AString& name, bool* isValidOut)
{
    initialize();
    return EnumLookupHelper::lookup(enumData, &PaletteThresholdRangeModeEnum::enumValue,
                                    &PaletteThresholdRangeModeEnum::name, name, PALETTE_THRESHOLD_RANGE_MODE_MAP,
                                    isValidOut);
}

PaletteThresholdRangeModeEnum::Enum PaletteThresholdRangeModeEnum::fromGuiName(const AString& guiName, bool* isValidOut)
{
    initialize();
    return EnumLookupHelper::lookup(enumData, &PaletteThresholdRangeModeEnum::enumValue,
                                    &PaletteThresholdRangeModeEnum::guiName, guiName, PALETTE_THRESHOLD_RANGE_MODE_MAP,
                                    isValidOut);
}

PaletteThresholdRangeModeEnum::Enum PaletteThresholdRangeModeEnum::fromIntegerCode(const int32_t integerCode,
                                                                                   bool* isValidOut)
{
    initialize();
    return EnumLookupHelper::lookup(enumData, &PaletteThresholdRangeModeEnum::enumValue,
                                    &PaletteThresholdRangeModeEnum::integerCode, integerCode,
                                    PALETTE_THRESHOLD_RANGE_MODE_MAP, isValidOut);
}

void PaletteThresholdRangeModeEnum::getAllEnums(std::vector<Enum>& allEnums)
{
    initialize();
    EnumLookupHelper::collectEnums(enumData, &PaletteThresholdRangeModeEnum::enumValue, allEnums);
}

void PaletteThresholdRangeModeEnum::getAllNames(std::vector<AString>& allNames, const bool isSorted)
{
    initialize();
    EnumLookupHelper::collectTexts(enumData, &PaletteThresholdRangeModeEnum::name, allNames, isSorted);
}

void PaletteThresholdRangeModeEnum::getAllGuiNames(std::vector<AString>& allGuiNames, const bool isSorted)
{
    initialize();
    EnumLookupHelper::collectTexts(enumData, &PaletteThresholdRangeModeEnum::guiName, allGuiNames, isSorted);
}
