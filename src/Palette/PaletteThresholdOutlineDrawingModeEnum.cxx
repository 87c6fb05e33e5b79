#include "PaletteThresholdOutlineDrawingModeEnum.h"

#include <mutex>

#include "EnumLookupHelper.h"

using namespace pelio;

std::vector<PaletteThresholdOutlineDrawingModeEnum> PaletteThresholdOutlineDrawingModeEnum::enumData;
bool PaletteThresholdOutlineDrawingModeEnum::initializedFlag = false;
int32_t PaletteThresholdOutlineDrawingModeEnum::integerCodeCounter = 0;

PaletteThresholdOutlineDrawingModeEnum::PaletteThresholdOutlineDrawingModeEnum(const Enum enumValue,
                                                                               const AString& name,
                                                                               const AString& guiName)
    : enumValue(enumValue), integerCode(integerCodeCounter++), name(name), guiName(guiName)
{
}

PaletteThresholdOutlineDrawingModeEnum::~PaletteThresholdOutlineDrawingModeEnum() {}

void PaletteThresholdOutlineDrawingModeEnum::initialize()
{
    // The first use may come from several threads at once.
    static std::once_flag onceFlag;
    std::call_once(onceFlag, []() {
        initializedFlag = true;
        enumData.push_back(PaletteThresholdOutlineDrawingModeEnum(OFF, "OFF", "Off"));
        enumData.push_back(PaletteThresholdOutlineDrawingModeEnum(OUTLINE, "OUTLINE", "Outline Only"));
        enumData.push_back(
            PaletteThresholdOutlineDrawingModeEnum(OUTLINE_AND_DATA, "OUTLINE_AND_DATA", "Outline Around Data"));
    });
}

const PaletteThresholdOutlineDrawingModeEnum* PaletteThresholdOutlineDrawingModeEnum::findData(const Enum enumValue)
{
    initialize();
    return EnumLookupHelper::findRow(enumData, &PaletteThresholdOutlineDrawingModeEnum::enumValue, enumValue);
}

AString PaletteThresholdOutlineDrawingModeEnum::toName(Enum enumValue)
{
    const PaletteThresholdOutlineDrawingModeEnum* d = findData(enumValue);
    return (d != nullptr) ? d->name : AString();
}

AString PaletteThresholdOutlineDrawingModeEnum::toGuiName(Enum enumValue)
{
    const PaletteThresholdOutlineDrawingModeEnum* d = findData(enumValue);
    return (d != nullptr) ? d->guiName : AString();
}

int32_t PaletteThresholdOutlineDrawingModeEnum::toIntegerCode(Enum enumValue)
{
    const PaletteThresholdOutlineDrawingModeEnum* d = findData(enumValue);
    return (d != nullptr) ? d->integerCode : -1;
}

PaletteThresholdOutlineDrawingModeEnum::Enum PaletteThresholdOutlineDrawingModeEnum::fromName(const AString& name,
                                                                                              bool* isValidOut)
{
    initialize();
    return EnumLookupHelper::lookup(enumData, &PaletteThresholdOutlineDrawingModeEnum::enumValue,
                                    &PaletteThresholdOutlineDrawingModeEnum::name, name, OFF, isValidOut);
}

PaletteThresholdOutlineDrawingModeEnum::Enum PaletteThresholdOutlineDrawingModeEnum::fromGuiName(const AString& guiName,
                                                                                                 bool* isValidOut)
{
    initialize();
    return EnumLookupHelper::lookup(enumData, &PaletteThresholdOutlineDrawingModeEnum::enumValue,
                                    &PaletteThresholdOutlineDrawingModeEnum::guiName, guiName, OFF, isValidOut);
}

PaletteThresholdOutlineDrawingModeEnum::Enum
PaletteThresholdOutlineDrawingModeEnum::fromIntegerCode(const int32_t integerCode, bool* isValidOut)
{
    initialize();
    return EnumLookupHelper::lookup(enumData, &PaletteThresholdOutlineDrawingModeEnum::enumValue,
                                    &PaletteThresholdOutlineDrawingModeEnum::integerCode, integerCode, OFF, isValidOut);
}

void PaletteThresholdOutlineDrawingModeEnum::getAllEnums(std::vector<Enum>& allEnums)
{
    initialize();
    EnumLookupHelper::collectEnums(enumData, &PaletteThresholdOutlineDrawingModeEnum::enumValue, allEnums);
}

void PaletteThresholdOutlineDrawingModeEnum::getAllNames(std::vector<AString>& allNames, const bool isSorted)
{
    initialize();
    EnumLookupHelper::collectTexts(enumData, &PaletteThresholdOutlineDrawingModeEnum::name, allNames, isSorted);
}

void PaletteThresholdOutlineDrawingModeEnum::getAllGuiNames(std::vector<AString>& allGuiNames, const bool isSorted)
{
    initialize();
    EnumLookupHelper::collectTexts(enumData, &PaletteThresholdOutlineDrawingModeEnum::guiName, allGuiNames, isSorted);
}
