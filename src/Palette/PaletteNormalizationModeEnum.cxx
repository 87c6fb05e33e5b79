#include "PaletteNormalizationModeEnum.h"

#include <mutex>

#include "EnumLookupHelper.h"

using namespace pelio;

std::vector<PaletteNormalizationModeEnum> PaletteNormalizationModeEnum::enumData;
bool PaletteNormalizationModeEnum::initializedFlag = false;
int32_t PaletteNormalizationModeEnum::integerCodeCounter = 0;

PaletteNormalizationModeEnum::PaletteNormalizationModeEnum(const Enum enumValue, const AString& name,
                                                           const AString& guiName)
    : enumValue(enumValue), integerCode(integerCodeCounter++), name(name), guiName(guiName)
{
}

PaletteNormalizationModeEnum::~PaletteNormalizationModeEnum() {}

void PaletteNormalizationModeEnum::initialize()
{
    // The first use may come from several threads at once.
    static std::once_flag onceFlag;
    std::call_once(onceFlag, []() {
        initializedFlag = true;
        enumData.push_back(
            PaletteNormalizationModeEnum(NORMALIZATION_ALL_MAP_DATA, "NORMALIZATION_ALL_MAP_DATA", "All Maps In File"));
        enumData.push_back(PaletteNormalizationModeEnum(NORMALIZATION_SELECTED_MAP_DATA,
                                                        "NORMALIZATION_SELECTED_MAP_DATA", "Selected Map In File"));
    });
}

const PaletteNormalizationModeEnum* PaletteNormalizationModeEnum::findData(const Enum enumValue)
{
    initialize();
    return EnumLookupHelper::findRow(enumData, &PaletteNormalizationModeEnum::enumValue, enumValue);
}

AString PaletteNormalizationModeEnum::toName(Enum enumValue)
{
    const PaletteNormalizationModeEnum* d = findData(enumValue);
    return (d != nullptr) ? d->name : AString();
}

AString PaletteNormalizationModeEnum::toGuiName(Enum enumValue)
{
    const PaletteNormalizationModeEnum* d = findData(enumValue);
    return (d != nullptr) ? d->guiName : AString();
}

int32_t PaletteNormalizationModeEnum::toIntegerCode(Enum enumValue)
{
    const PaletteNormalizationModeEnum* d = findData(enumValue);
    return (d != nullptr) ? d->integerCode : -1;
}

PaletteNormalizationModeEnum::Enum PaletteNormalizationModeEnum::fromName(const AString& name, bool* isValidOut)
{
    initialize();
    return EnumLookupHelper::lookup(enumData, &PaletteNormalizationModeEnum::enumValue,
                                    &PaletteNormalizationModeEnum::name, name, NORMALIZATION_ALL_MAP_DATA, isValidOut);
}

PaletteNormalizationModeEnum::Enum PaletteNormalizationModeEnum::fromGuiName(const AString& guiName, bool* isValidOut)
{
    initialize();
    return EnumLookupHelper::lookup(enumData, &PaletteNormalizationModeEnum::enumValue,
                                    &PaletteNormalizationModeEnum::guiName, guiName, NORMALIZATION_ALL_MAP_DATA,
                                    isValidOut);
}

PaletteNormalizationModeEnum::Enum PaletteNormalizationModeEnum::fromIntegerCode(const int32_t integerCode,
                                                                                 bool* isValidOut)
{
    initialize();
    return EnumLookupHelper::lookup(enumData, &PaletteNormalizationModeEnum::enumValue,
                                    &PaletteNormalizationModeEnum::integerCode, integerCode, NORMALIZATION_ALL_MAP_DATA,
                                    isValidOut);
}

void PaletteNormalizationModeEnum::getAllEnums(std::vector<Enum>& allEnums)
{
    initialize();
    EnumLookupHelper::collectEnums(enumData, &PaletteNormalizationModeEnum::enumValue, allEnums);
}

void PaletteNormalizationModeEnum::getAllNames(std::vector<AString>& allNames, const bool isSorted)
{
    initialize();
    EnumLookupHelper::collectTexts(enumData, &PaletteNormalizationModeEnum::name, allNames, isSorted);
}

void PaletteNormalizationModeEnum::getAllGuiNames(std::vector<AString>& allGuiNames, const bool isSorted)
{
    initialize();
    EnumLookupHelper::collectTexts(enumData, &PaletteNormalizationModeEnum::guiName, allGuiNames, isSorted);
}

AString PaletteNormalizationModeEnum::getEnumToolTopInHTML()
{
    AString text("<HTML><BODY>Normalization controls how data values are mapped to the color palette.  The data's most "
                 "negative, zero, and most positive values are mapped to the palette's -1.0, 0.0, and 1.0 "
                 "colors.<br><br><B>");
    text.append(toGuiName(NORMALIZATION_ALL_MAP_DATA));
    text.append("</B><br>");
    text.append("   Uses data from all maps within the file and results in identical data values from any map in the "
                "file receiving identical coloring.<br><br><B>");
    text.append(toGuiName(NORMALIZATION_SELECTED_MAP_DATA));
    text.append("</B><br>");
    text.append("   Uses data from the selected map and so identical data values  in different maps may receive "
                "different coloring.<br></BODY></HTML>");
    return text;
}
