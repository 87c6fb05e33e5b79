#include "KyQMacroCommandTypeEnum.h"

#include "EnumLookupHelper.h"

using namespace pelio;

KyQMacroCommandTypeEnum::KyQMacroCommandTypeEnum(Enum enumValue, int32_t integerCode, const AString& name,
                                                 const AString& guiName)
    : enumValue(enumValue), integerCode(integerCode), name(name), guiName(guiName)
{
}

KyQMacroCommandTypeEnum::~KyQMacroCommandTypeEnum() = default;

// Built once, on first use, by whichever thread gets there first.
const std::vector<KyQMacroCommandTypeEnum>& KyQMacroCommandTypeEnum::enumData()
{
    static const std::vector<KyQMacroCommandTypeEnum> table = [] {
        std::vector<KyQMacroCommandTypeEnum> rows;
        int32_t integerCodeCounter = 0;
        rows.push_back(
            KyQMacroCommandTypeEnum(CUSTOM_OPERATION, integerCodeCounter++, "CUSTOM_OPERATION", "CustomOperation"));
        rows.push_back(KyQMacroCommandTypeEnum(MOUSE, integerCodeCounter++, "MOUSE", "Mouse"));
        rows.push_back(KyQMacroCommandTypeEnum(WIDGET, integerCodeCounter++, "WIDGET", "Widget"));
        return rows;
    }();
    return table;
}

const KyQMacroCommandTypeEnum* KyQMacroCommandTypeEnum::findData(const Enum enumValue)
{
    return EnumLookupHelper::findRow(enumData(), &KyQMacroCommandTypeEnum::enumValue, enumValue);
}

AString KyQMacroCommandTypeEnum::toName(Enum enumValue)
{
    const KyQMacroCommandTypeEnum* row = findData(enumValue);
    return (row != nullptr) ? row->name : AString();
}

KyQMacroCommandTypeEnum::Enum KyQMacroCommandTypeEnum::fromName(const AString& name, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &KyQMacroCommandTypeEnum::enumValue, &KyQMacroCommandTypeEnum::name,
                                    name, CUSTOM_OPERATION, isValidOut);
}

AString KyQMacroCommandTypeEnum::toGuiName(Enum enumValue)
{
    const KyQMacroCommandTypeEnum* row = findData(enumValue);
    return (row != nullptr) ? row->guiName : AString();
}

KyQMacroCommandTypeEnum::Enum KyQMacroCommandTypeEnum::fromGuiName(const AString& guiName, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &KyQMacroCommandTypeEnum::enumValue, &KyQMacroCommandTypeEnum::guiName,
                                    guiName, CUSTOM_OPERATION, isValidOut);
}

int32_t KyQMacroCommandTypeEnum::toIntegerCode(Enum enumValue)
{
    const KyQMacroCommandTypeEnum* row = findData(enumValue);
    return (row != nullptr) ? row->integerCode : -1;
}

KyQMacroCommandTypeEnum::Enum KyQMacroCommandTypeEnum::fromIntegerCode(const int32_t integerCode, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &KyQMacroCommandTypeEnum::enumValue,
                                    &KyQMacroCommandTypeEnum::integerCode, integerCode, CUSTOM_OPERATION, isValidOut);
}

void KyQMacroCommandTypeEnum::getAllEnums(std::vector<Enum>& allEnums)
{
    EnumLookupHelper::collectEnums(enumData(), &KyQMacroCommandTypeEnum::enumValue, allEnums);
}

void KyQMacroCommandTypeEnum::getAllNames(std::vector<AString>& allNames, const bool isSorted)
{
    EnumLookupHelper::collectTexts(enumData(), &KyQMacroCommandTypeEnum::name, allNames, isSorted);
}

void KyQMacroCommandTypeEnum::getAllGuiNames(std::vector<AString>& allGuiNames, const bool isSorted)
{
    EnumLookupHelper::collectTexts(enumData(), &KyQMacroCommandTypeEnum::guiName, allGuiNames, isSorted);
}
