#include "PaletteColorBarValuesModeEnum.h"

#include <mutex>

#include "EnumLookupHelper.h"

using namespace pelio;

std::vector<PaletteColorBarValuesModeEnum> PaletteColorBarValuesModeEnum::enumData;
bool PaletteColorBarValuesModeEnum::initializedFlag = false;
int32_t PaletteColorBarValuesModeEnum::integerCodeCounter = 0;

PaletteColorBarValuesModeEnum::PaletteColorBarValuesModeEnum(const Enum enumValue, const AString& name,
                                                             const AString& guiName)
    : enumValue(enumValue), integerCode(integerCodeCounter++), name(name), guiName(guiName)
{
}

PaletteColorBarValuesModeEnum::~PaletteColorBarValuesModeEnum() {}

void PaletteColorBarValuesModeEnum::initialize()
{
    // The first use may come from several threads at once.
    static std::once_flag onceFlag;
    std::call_once(onceFlag, []() {
        initializedFlag = true;
        enumData.push_back(PaletteColorBarValuesModeEnum(NONE, "NONE", "None"));
        enumData.push_back(PaletteColorBarValuesModeEnum(DATA, "DATA", "Data"));
        enumData.push_back(PaletteColorBarValuesModeEnum(PERCENTILE, "PERCENTILE", "Percentile"));
        enumData.push_back(PaletteColorBarValuesModeEnum(SIGN_ONLY, "SIGN_ONLY", "Sign Only"));
    });
}

const PaletteColorBarValuesModeEnum* PaletteColorBarValuesModeEnum::findData(const Enum enumValue)
{
    initialize();
    return EnumLookupHelper::findRow(enumData, &PaletteColorBarValuesModeEnum::enumValue, enumValue);
}

AString PaletteColorBarValuesModeEnum::toName(Enum enumValue)
{
    const PaletteColorBarValuesModeEnum* d = findData(enumValue);
    return (d != nullptr) ? d->name : AString();
}

AString PaletteColorBarValuesModeEnum::toGuiName(Enum enumValue)
{
    const PaletteColorBarValuesModeEnum* d = findData(enumValue);
    return (d != nullptr) ? d->guiName : AString();
}

int32_t PaletteColorBarValuesModeEnum::toIntegerCode(Enum enumValue)
{
    const PaletteColorBarValuesModeEnum* d = findData(enumValue);
    return (d != nullptr) ? d->integerCode : -1;
}

PaletteColorBarValuesModeEnum::Enum PaletteColorBarValuesModeEnum::fromName(const AString& name, bool* isValidOut)
{
    initialize();
    return EnumLookupHelper::lookup(enumData, &PaletteColorBarValuesModeEnum::enumValue,
                                    &PaletteColorBarValuesModeEnum::name, name, DATA, isValidOut);
}

PaletteColorBarValuesModeEnum::Enum PaletteColorBarValuesModeEnum::fromGuiName(const AString& guiName, bool* isValidOut)
{
    initialize();
    return EnumLookupHelper::lookup(enumData, &PaletteColorBarValuesModeEnum::enumValue,
                                    &PaletteColorBarValuesModeEnum::guiName, guiName, DATA, isValidOut);
}

PaletteColorBarValuesModeEnum::Enum PaletteColorBarValuesModeEnum::fromIntegerCode(const int32_t integerCode,
                                                                                   bool* isValidOut)
{
    initialize();
    return EnumLookupHelper::lookup(enumData, &PaletteColorBarValuesModeEnum::enumValue,
                                    &PaletteColorBarValuesModeEnum::integerCode, integerCode, DATA, isValidOut);
}

void PaletteColorBarValuesModeEnum::getAllEnums(std::vector<Enum>& allEnums)
{
    initialize();
    EnumLookupHelper::collectEnums(enumData, &PaletteColorBarValuesModeEnum::enumValue, allEnums);
}

void PaletteColorBarValuesModeEnum::getAllNames(std::vector<AString>& allNames, const bool isSorted)
{
    initialize();
    EnumLookupHelper::collectTexts(enumData, &PaletteColorBarValuesModeEnum::name, allNames, isSorted);
}

void PaletteColorBarValuesModeEnum::getAllGuiNames(std::vector<AString>& allGuiNames, const bool isSorted)
{
    initialize();
    EnumLookupHelper::collectTexts(enumData, &PaletteColorBarValuesModeEnum::guiName, allGuiNames, isSorted);
}

PaletteColorBarValuesModeEnum::Enum PaletteColorBarValuesModeEnum::getDefaultValue()
{
    return DATA;
}
