#include "PaletteHistogramRangeModeEnum.h"

#include <mutex>

#include "EnumLookupHelper.h"

using namespace pelio;

std::vector<PaletteHistogramRangeModeEnum> PaletteHistogramRangeModeEnum::enumData;
bool PaletteHistogramRangeModeEnum::initializedFlag = false;
int32_t PaletteHistogramRangeModeEnum::integerCodeCounter = 0;

PaletteHistogramRangeModeEnum::PaletteHistogramRangeModeEnum(const Enum enumValue, const AString& name,
                                                             const AString& guiName)
    : enumValue(enumValue), integerCode(integerCodeCounter++), name(name), guiName(guiName)
{
}

PaletteHistogramRangeModeEnum::~PaletteHistogramRangeModeEnum() {}

void PaletteHistogramRangeModeEnum::initialize()
{
    // The first use may come from several threads at once.
    static std::once_flag onceFlag;
    std::call_once(onceFlag, []() {
        initializedFlag = true;
        enumData.push_back(
            PaletteHistogramRangeModeEnum(PALETTE_HISTOGRAM_RANGE_ALL, "PALETTE_HISTOGRAM_RANGE_ALL", "All"));
        enumData.push_back(PaletteHistogramRangeModeEnum(PALETTE_HISTOGRAM_RANGE_MATCH_PALETTE,
                                                         "PALETTE_HISTOGRAM_RANGE_MATCH_PALETTE", "Palette"));
    });
}

const PaletteHistogramRangeModeEnum* PaletteHistogramRangeModeEnum::findData(const Enum enumValue)
{
    initialize();
    return EnumLookupHelper::findRow(enumData, &PaletteHistogramRangeModeEnum::enumValue, enumValue);
}

AString PaletteHistogramRangeModeEnum::toName(Enum enumValue)
{
    const PaletteHistogramRangeModeEnum* d = findData(enumValue);
    return (d != nullptr) ? d->name : AString();
}

AString PaletteHistogramRangeModeEnum::toGuiName(Enum enumValue)
{
    const PaletteHistogramRangeModeEnum* d = findData(enumValue);
    return (d != nullptr) ? d->guiName : AString();
}

int32_t PaletteHistogramRangeModeEnum::toIntegerCode(Enum enumValue)
{
    const PaletteHistogramRangeModeEnum* d = findData(enumValue);
    return (d != nullptr) ? d->integerCode : -1;
}

PaletteHistogramRangeModeEnum::Enum PaletteHistogramRangeModeEnum::fromName(const AString& name, bool* isValidOut)
{
    initialize();
    return EnumLookupHelper::lookup(enumData, &PaletteHistogramRangeModeEnum::enumValue,
                                    &PaletteHistogramRangeModeEnum::name, name, PALETTE_HISTOGRAM_RANGE_ALL,
                                    isValidOut);
}

PaletteHistogramRangeModeEnum::Enum PaletteHistogramRangeModeEnum::fromGuiName(const AString& guiName, bool* isValidOut)
{
    initialize();
    return EnumLookupHelper::lookup(enumData, &PaletteHistogramRangeModeEnum::enumValue,
                                    &PaletteHistogramRangeModeEnum::guiName, guiName, PALETTE_HISTOGRAM_RANGE_ALL,
                                    isValidOut);
}

PaletteHistogramRangeModeEnum::Enum PaletteHistogramRangeModeEnum::fromIntegerCode(const int32_t integerCode,
                                                                                   bool* isValidOut)
{
    initialize();
    return EnumLookupHelper::lookup(enumData, &PaletteHistogramRangeModeEnum::enumValue,
                                    &PaletteHistogramRangeModeEnum::integerCode, integerCode,
                                    PALETTE_HISTOGRAM_RANGE_ALL, isValidOut);
}

void PaletteHistogramRangeModeEnum::getAllEnums(std::vector<Enum>& allEnums)
{
    initialize();
    EnumLookupHelper::collectEnums(enumData, &PaletteHistogramRangeModeEnum::enumValue, allEnums);
}

void PaletteHistogramRangeModeEnum::getAllNames(std::vector<AString>& allNames, const bool isSorted)
{
    initialize();
    EnumLookupHelper::collectTexts(enumData, &PaletteHistogramRangeModeEnum::name, allNames, isSorted);
}

void PaletteHistogramRangeModeEnum::getAllGuiNames(std::vector<AString>& allGuiNames, const bool isSorted)
{
    initialize();
    EnumLookupHelper::collectTexts(enumData, &PaletteHistogramRangeModeEnum::guiName, allGuiNames, isSorted);
}
