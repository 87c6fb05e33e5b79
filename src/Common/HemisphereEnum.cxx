#include "HemisphereEnum.h"

#include "EnumLookupHelper.h"

using namespace pelio;

HemisphereEnum::HemisphereEnum(Enum enumValue, int32_t integerCode, const AString& name, const AString& guiName,
                               const AString& guiAbbreviatedName)
    : enumValue(enumValue), integerCode(integerCode), name(name), guiName(guiName),
      guiAbbreviatedName(guiAbbreviatedName)
{
}

HemisphereEnum::~HemisphereEnum() = default;

// Built once, on first use, by whichever thread gets there first.
const std::vector<HemisphereEnum>& HemisphereEnum::enumData()
{
    static const std::vector<HemisphereEnum> table = [] {
        std::vector<HemisphereEnum> rows;
        int32_t integerCodeCounter = 0;
        rows.push_back(HemisphereEnum(LEFT, integerCodeCounter++, "LEFT", "Left", "L"));
        rows.push_back(HemisphereEnum(RIGHT, integerCodeCounter++, "RIGHT", "Right", "R"));
        rows.push_back(HemisphereEnum(BOTH, integerCodeCounter++, "BOTH", "Both", "B"));
        return rows;
    }();
    return table;
}

const HemisphereEnum* HemisphereEnum::findData(const Enum enumValue)
{
    return EnumLookupHelper::findRow(enumData(), &HemisphereEnum::enumValue, enumValue);
}

AString HemisphereEnum::toName(Enum enumValue)
{
    const HemisphereEnum* row = findData(enumValue);
    return (row != nullptr) ? row->name : AString();
}

HemisphereEnum::Enum HemisphereEnum::fromName(const AString& name, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &HemisphereEnum::enumValue, &HemisphereEnum::name, name, LEFT,
                                    isValidOut);
}

AString HemisphereEnum::toGuiName(Enum enumValue)
{
    const HemisphereEnum* row = findData(enumValue);
    return (row != nullptr) ? row->guiName : AString();
}

AString HemisphereEnum::toGuiAbbreviatedName(Enum enumValue)
{
    const HemisphereEnum* row = findData(enumValue);
    return (row != nullptr) ? row->guiAbbreviatedName : AString();
}

HemisphereEnum::Enum HemisphereEnum::fromGuiAbbreviatedName(const AString& text, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &HemisphereEnum::enumValue, &HemisphereEnum::guiAbbreviatedName, text,
                                    LEFT, isValidOut);
}

int32_t HemisphereEnum::toIntegerCode(Enum enumValue)
{
    const HemisphereEnum* row = findData(enumValue);
    return (row != nullptr) ? row->integerCode : -1;
}

HemisphereEnum::Enum HemisphereEnum::fromIntegerCode(const int32_t integerCode, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &HemisphereEnum::enumValue, &HemisphereEnum::integerCode, integerCode,
                                    LEFT, isValidOut);
}

void HemisphereEnum::getAllEnums(std::vector<Enum>& allEnums)
{
    EnumLookupHelper::collectEnums(enumData(), &HemisphereEnum::enumValue, allEnums);
}

void HemisphereEnum::getAllNames(std::vector<AString>& allNames, const bool isSorted)
{
    EnumLookupHelper::collectTexts(enumData(), &HemisphereEnum::name, allNames, isSorted);
}

void HemisphereEnum::getAllGuiNames(std::vector<AString>& allGuiNames, const bool isSorted)
{
    EnumLookupHelper::collectTexts(enumData(), &HemisphereEnum::guiName, allGuiNames, isSorted);
}

AString HemisphereEnum::toLowerCaseGuiName(Enum enumValue)
{
    return toGuiName(enumValue).toLower();
}

// Users type hemisphere names in any case, so this one lookup ignores case.
HemisphereEnum::Enum HemisphereEnum::fromGuiName(const AString& guiName, bool* isValidOut)
{
    const AString lowerText = guiName.toLower();
    Enum result = LEFT;
    bool valid = false;
    for (const HemisphereEnum& row : enumData()) {
        if (row.guiName.toLower() == lowerText) {
            result = row.enumValue;
            valid = true;
            break;
        }
    }
    if (isValidOut != nullptr) {
        *isValidOut = valid;
    }
    return result;
}
