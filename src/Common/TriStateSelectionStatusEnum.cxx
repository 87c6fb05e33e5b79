#include "TriStateSelectionStatusEnum.h"

#include "EnumLookupHelper.h"

using namespace pelio;

TriStateSelectionStatusEnum::TriStateSelectionStatusEnum(Enum enumValue, int32_t integerCode, const AString& name,
                                                         const AString& guiName)
    : enumValue(enumValue), integerCode(integerCode), name(name), guiName(guiName)
{
}

TriStateSelectionStatusEnum::~TriStateSelectionStatusEnum() = default;

// Built once, on first use, by whichever thread gets there first.
const std::vector<TriStateSelectionStatusEnum>& TriStateSelectionStatusEnum::enumData()
{
    static const std::vector<TriStateSelectionStatusEnum> table = [] {
        std::vector<TriStateSelectionStatusEnum> rows;
        int32_t integerCodeCounter = 0;
        rows.push_back(TriStateSelectionStatusEnum(UNSELECTED, integerCodeCounter++, "UNSELECTED", "Unselected"));
        rows.push_back(TriStateSelectionStatusEnum(PARTIALLY_SELECTED, integerCodeCounter++, "PARTIALLY_SELECTED",
                                                   "Partially Selected"));
        rows.push_back(TriStateSelectionStatusEnum(SELECTED, integerCodeCounter++, "SELECTED", "Selected"));
        return rows;
    }();
    return table;
}

const TriStateSelectionStatusEnum* TriStateSelectionStatusEnum::findData(const Enum enumValue)
{
    return EnumLookupHelper::findRow(enumData(), &TriStateSelectionStatusEnum::enumValue, enumValue);
}

AString TriStateSelectionStatusEnum::toName(Enum enumValue)
{
    const TriStateSelectionStatusEnum* row = findData(enumValue);
    return (row != nullptr) ? row->name : AString();
}

TriStateSelectionStatusEnum::Enum TriStateSelectionStatusEnum::fromName(const AString& name, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &TriStateSelectionStatusEnum::enumValue,
                                    &TriStateSelectionStatusEnum::name, name, UNSELECTED, isValidOut);
}

AString TriStateSelectionStatusEnum::toGuiName(Enum enumValue)
{
    const TriStateSelectionStatusEnum* row = findData(enumValue);
    return (row != nullptr) ? row->guiName : AString();
}

TriStateSelectionStatusEnum::Enum TriStateSelectionStatusEnum::fromGuiName(const AString& guiName, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &TriStateSelectionStatusEnum::enumValue,
                                    &TriStateSelectionStatusEnum::guiName, guiName, UNSELECTED, isValidOut);
}

int32_t TriStateSelectionStatusEnum::toIntegerCode(Enum enumValue)
{
    const TriStateSelectionStatusEnum* row = findData(enumValue);
    return (row != nullptr) ? row->integerCode : -1;
}

TriStateSelectionStatusEnum::Enum TriStateSelectionStatusEnum::fromIntegerCode(const int32_t integerCode,
                                                                               bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &TriStateSelectionStatusEnum::enumValue,
                                    &TriStateSelectionStatusEnum::integerCode, integerCode, UNSELECTED, isValidOut);
}

void TriStateSelectionStatusEnum::getAllEnums(std::vector<Enum>& allEnums)
{
    EnumLookupHelper::collectEnums(enumData(), &TriStateSelectionStatusEnum::enumValue, allEnums);
}

void TriStateSelectionStatusEnum::getAllNames(std::vector<AString>& allNames, const bool isSorted)
{
    EnumLookupHelper::collectTexts(enumData(), &TriStateSelectionStatusEnum::name, allNames, isSorted);
}

void TriStateSelectionStatusEnum::getAllGuiNames(std::vector<AString>& allGuiNames, const bool isSorted)
{
    EnumLookupHelper::collectTexts(enumData(), &TriStateSelectionStatusEnum::guiName, allGuiNames, isSorted);
}
