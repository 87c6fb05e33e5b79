#include "PaletteInvertModeEnum.h"

#include <mutex>

#include "EnumLookupHelper.h"

using namespace pelio;

std::vector<PaletteInvertModeEnum> PaletteInvertModeEnum::enumData;
bool PaletteInvertModeEnum::initializedFlag = false;
int32_t PaletteInvertModeEnum::integerCodeCounter = 0;

PaletteInvertModeEnum::PaletteInvertModeEnum(const Enum enumValue, const AString& name, const AString& guiName)
    : enumValue(enumValue), integerCode(integerCodeCounter++), name(name), guiName(guiName)
{
}

PaletteInvertModeEnum::~PaletteInvertModeEnum() {}

void PaletteInvertModeEnum::initialize()
{
    // The first use may come from several threads at once.
    static std::once_flag onceFlag;
    std::call_once(onceFlag, []() {
        initializedFlag = true;
        enumData.push_back(PaletteInvertModeEnum(OFF, "OFF", "Off"));
        enumData.push_back(
            PaletteInvertModeEnum(POSITIVE_WITH_NEGATIVE, "POSITIVE_WITH_NEGATIVE", "Swap Pos with Neg"));
        enumData.push_back(
            PaletteInvertModeEnum(POSITIVE_NEGATIVE_SEPARATE, "POSITIVE_NEGATIVE_SEPARATE", "Swap Pos/Neg Separate"));
    });
}

const PaletteInvertModeEnum* PaletteInvertModeEnum::findData(const Enum enumValue)
{
    initialize();
    return EnumLookupHelper::findRow(enumData, &PaletteInvertModeEnum::enumValue, enumValue);
}

AString PaletteInvertModeEnum::toName(Enum enumValue)
{
    const PaletteInvertModeEnum* d = findData(enumValue);
    return (d != nullptr) ? d->name : AString();
}

AString PaletteInvertModeEnum::toGuiName(Enum enumValue)
{
    const PaletteInvertModeEnum* d = findData(enumValue);
    return (d != nullptr) ? d->guiName : AString();
}

int32_t PaletteInvertModeEnum::toIntegerCode(Enum enumValue)
{
    const PaletteInvertModeEnum* d = findData(enumValue);
    return (d != nullptr) ? d->integerCode : -1;
}

PaletteInvertModeEnum::Enum PaletteInvertModeEnum::fromName(const AString& name, bool* isValidOut)
{
    initialize();
    // Older files used these names.
    AString lookupName = name;
    if (lookupName == "POSITIVE_NEGATIVE_SEPARATE NONE") {
        lookupName = "POSITIVE_NEGATIVE_SEPARATE_NONE";
    }
    if (lookupName == "POSITIVE_NEGATIVE_SEPARATE_NONE") {
        lookupName = "POSITIVE_NEGATIVE_SEPARATE";
    }
    return EnumLookupHelper::lookup(enumData, &PaletteInvertModeEnum::enumValue, &PaletteInvertModeEnum::name,
                                    lookupName, OFF, isValidOut);
}

PaletteInvertModeEnum::Enum PaletteInvertModeEnum::fromGuiName(const AString& guiName, bool* isValidOut)
{
    initialize();
    return EnumLookupHelper::lookup(enumData, &PaletteInvertModeEnum::enumValue, &PaletteInvertModeEnum::guiName,
                                    guiName, OFF, isValidOut);
}

PaletteInvertModeEnum::Enum PaletteInvertModeEnum::fromIntegerCode(const int32_t integerCode, bool* isValidOut)
{
    initialize();
    return EnumLookupHelper::lookup(enumData, &PaletteInvertModeEnum::enumValue, &PaletteInvertModeEnum::integerCode,
                                    integerCode, OFF, isValidOut);
}

void PaletteInvertModeEnum::getAllEnums(std::vector<Enum>& allEnums)
{
    initialize();
    EnumLookupHelper::collectEnums(enumData, &PaletteInvertModeEnum::enumValue, allEnums);
}

void PaletteInvertModeEnum::getAllNames(std::vector<AString>& allNames, const bool isSorted)
{
    initialize();
    EnumLookupHelper::collectTexts(enumData, &PaletteInvertModeEnum::name, allNames, isSorted);
}

void PaletteInvertModeEnum::getAllGuiNames(std::vector<AString>& allGuiNames, const bool isSorted)
{
    initialize();
    EnumLookupHelper::collectTexts(enumData, &PaletteInvertModeEnum::guiName, allGuiNames, isSorted);
}
