#include "KyQMacroStandardItemTypeEnum.h"

#include "EnumLookupHelper.h"

using namespace pelio;

KyQMacroStandardItemTypeEnum::KyQMacroStandardItemTypeEnum(Enum enumValue, int32_t integerCode, const AString& name,
                                                           const AString& guiName)
    : enumValue(enumValue), integerCode(integerCode), name(name), guiName(guiName)
{
}

KyQMacroStandardItemTypeEnum::~KyQMacroStandardItemTypeEnum() = default;

// Built once, on first use, by whichever thread gets there first.
const std::vector<KyQMacroStandardItemTypeEnum>& KyQMacroStandardItemTypeEnum::enumData()
{
    static const std::vector<KyQMacroStandardItemTypeEnum> table = [] {
        std::vector<KyQMacroStandardItemTypeEnum> rows;
        rows.push_back(KyQMacroStandardItemTypeEnum(INVALID, 1001, "INVALID", "Invalid"));
        rows.push_back(KyQMacroStandardItemTypeEnum(MACRO, 1002, "MACRO", "Macro"));
        rows.push_back(KyQMacroStandardItemTypeEnum(MACRO_COMMAND, 1003, "MACRO_COMMAND", "Macro Command"));
        return rows;
    }();
    return table;
}

const KyQMacroStandardItemTypeEnum* KyQMacroStandardItemTypeEnum::findData(const Enum enumValue)
{
    return EnumLookupHelper::findRow(enumData(), &KyQMacroStandardItemTypeEnum::enumValue, enumValue);
}

AString KyQMacroStandardItemTypeEnum::toName(Enum enumValue)
{
    const KyQMacroStandardItemTypeEnum* row = findData(enumValue);
    return (row != nullptr) ? row->name : AString();
}

KyQMacroStandardItemTypeEnum::Enum KyQMacroStandardItemTypeEnum::fromName(const AString& name, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &KyQMacroStandardItemTypeEnum::enumValue,
                                    &KyQMacroStandardItemTypeEnum::name, name, INVALID, isValidOut);
}

AString KyQMacroStandardItemTypeEnum::toGuiName(Enum enumValue)
{
    const KyQMacroStandardItemTypeEnum* row = findData(enumValue);
    return (row != nullptr) ? row->guiName : AString();
}

KyQMacroStandardItemTypeEnum::Enum KyQMacroStandardItemTypeEnum::fromGuiName(const AString& guiName, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &KyQMacroStandardItemTypeEnum::enumValue,
                                    &KyQMacroStandardItemTypeEnum::guiName, guiName, INVALID, isValidOut);
}

int32_t KyQMacroStandardItemTypeEnum::toIntegerCode(Enum enumValue)
{
    const KyQMacroStandardItemTypeEnum* row = findData(enumValue);
    return (row != nullptr) ? row->integerCode : -1;
}

KyQMacroStandardItemTypeEnum::Enum KyQMacroStandardItemTypeEnum::fromIntegerCode(const int32_t integerCode,
                                                                                 bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &KyQMacroStandardItemTypeEnum::enumValue,
                                    &KyQMacroStandardItemTypeEnum::integerCode, integerCode, INVALID, isValidOut);
}

void KyQMacroStandardItemTypeEnum::getAllEnums(std::vector<Enum>& allEnums)
{
    EnumLookupHelper::collectEnums(enumData(), &KyQMacroStandardItemTypeEnum::enumValue, allEnums);
}

void KyQMacroStandardItemTypeEnum::getAllNames(std::vector<AString>& allNames, const bool isSorted)
{
    EnumLookupHelper::collectTexts(enumData(), &KyQMacroStandardItemTypeEnum::name, allNames, isSorted);
}

void KyQMacroStandardItemTypeEnum::getAllGuiNames(std::vector<AString>& allGuiNames, const bool isSorted)
{
    EnumLookupHelper::collectTexts(enumData(), &KyQMacroStandardItemTypeEnum::guiName, allGuiNames, isSorted);
}
