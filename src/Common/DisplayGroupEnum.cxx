#include "DisplayGroupEnum.h"

#include "EnumLookupHelper.h"

using namespace pelio;

DisplayGroupEnum::DisplayGroupEnum(Enum enumValue, int32_t integerCode, const AString& name, const AString& guiName)
    : enumValue(enumValue), integerCode(integerCode), name(name), guiName(guiName)
{
}

DisplayGroupEnum::~DisplayGroupEnum() = default;

// Built once, on first use, by whichever thread gets there first.
const std::vector<DisplayGroupEnum>& DisplayGroupEnum::enumData()
{
    static const std::vector<DisplayGroupEnum> table = [] {
        std::vector<DisplayGroupEnum> rows;
        int32_t integerCodeCounter = 0;
        rows.push_back(DisplayGroupEnum(DISPLAY_GROUP_TAB, integerCodeCounter++, "DISPLAY_GROUP_TAB", "Tab"));
        rows.push_back(DisplayGroupEnum(DISPLAY_GROUP_A, integerCodeCounter++, "DISPLAY_GROUP_A", "Group A"));
        rows.push_back(DisplayGroupEnum(DISPLAY_GROUP_B, integerCodeCounter++, "DISPLAY_GROUP_B", "Group B"));
        rows.push_back(DisplayGroupEnum(DISPLAY_GROUP_C, integerCodeCounter++, "DISPLAY_GROUP_C", "Group C"));
        rows.push_back(DisplayGroupEnum(DISPLAY_GROUP_D, integerCodeCounter++, "DISPLAY_GROUP_D", "Group D"));
        return rows;
    }();
    return table;
}

const DisplayGroupEnum* DisplayGroupEnum::findData(const Enum enumValue)
{
    return EnumLookupHelper::findRow(enumData(), &DisplayGroupEnum::enumValue, enumValue);
}

AString DisplayGroupEnum::toName(Enum enumValue)
{
    const DisplayGroupEnum* row = findData(enumValue);
    return (row != nullptr) ? row->name : AString();
}

DisplayGroupEnum::Enum DisplayGroupEnum::fromName(const AString& name, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &DisplayGroupEnum::enumValue, &DisplayGroupEnum::name, name,
                                    DISPLAY_GROUP_A, isValidOut);
}

AString DisplayGroupEnum::toGuiName(Enum enumValue)
{
    const DisplayGroupEnum* row = findData(enumValue);
    return (row != nullptr) ? row->guiName : AString();
}

DisplayGroupEnum::Enum DisplayGroupEnum::fromGuiName(const AString& guiName, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &DisplayGroupEnum::enumValue, &DisplayGroupEnum::guiName, guiName,
                                    DISPLAY_GROUP_A, isValidOut);
}

int32_t DisplayGroupEnum::toIntegerCode(Enum enumValue)
{
    const DisplayGroupEnum* row = findData(enumValue);
    return (row != nullptr) ? row->integerCode : -1;
}

DisplayGroupEnum::Enum DisplayGroupEnum::fromIntegerCode(const int32_t integerCode, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &DisplayGroupEnum::enumValue, &DisplayGroupEnum::integerCode,
                                    integerCode, DISPLAY_GROUP_A, isValidOut);
}

void DisplayGroupEnum::getAllEnums(std::vector<Enum>& allEnums)
{
    EnumLookupHelper::collectEnums(enumData(), &DisplayGroupEnum::enumValue, allEnums);
}

void DisplayGroupEnum::getAllNames(std::vector<AString>& allNames, const bool isSorted)
{
    EnumLookupHelper::collectTexts(enumData(), &DisplayGroupEnum::name, allNames, isSorted);
}

void DisplayGroupEnum::getAllGuiNames(std::vector<AString>& allGuiNames, const bool isSorted)
{
    EnumLookupHelper::collectTexts(enumData(), &DisplayGroupEnum::guiName, allGuiNames, isSorted);
}

DisplayGroupEnum::Enum DisplayGroupEnum::getDefaultValue()
{
    return DISPLAY_GROUP_A;
}

void DisplayGroupEnum::getAllEnumsExceptTab(std::vector<Enum>& allEnums)
{
    allEnums.clear();
    for (const DisplayGroupEnum& row : enumData()) {
        if (row.enumValue != DISPLAY_GROUP_TAB) {
            allEnums.push_back(row.enumValue);
        }
    }
}
