#include "KyQMacroDataValueTypeEnum.h"

#include "EnumLookupHelper.h"

using namespace pelio;

KyQMacroDataValueTypeEnum::KyQMacroDataValueTypeEnum(Enum enumValue, int32_t integerCode, const AString& name,
                                                     const AString& guiName)
    : enumValue(enumValue), integerCode(integerCode), name(name), guiName(guiName)
{
}

KyQMacroDataValueTypeEnum::~KyQMacroDataValueTypeEnum() = default;

// Built once, on first use, by whichever thread gets there first.
const std::vector<KyQMacroDataValueTypeEnum>& KyQMacroDataValueTypeEnum::enumData()
{
    static const std::vector<KyQMacroDataValueTypeEnum> table = [] {
        std::vector<KyQMacroDataValueTypeEnum> rows;
        int32_t integerCodeCounter = 0;
        rows.push_back(KyQMacroDataValueTypeEnum(INVALID, integerCodeCounter++, "INVALID", "Invalid"));
        rows.push_back(KyQMacroDataValueTypeEnum(AXIS, integerCodeCounter++, "AXIS", "Axis"));
        rows.push_back(KyQMacroDataValueTypeEnum(BOOLEAN, integerCodeCounter++, "BOOLEAN", "Boolean"));
        rows.push_back(KyQMacroDataValueTypeEnum(FLOAT, integerCodeCounter++, "FLOAT", "Float"));
        rows.push_back(KyQMacroDataValueTypeEnum(INTEGER, integerCodeCounter++, "INTEGER", "Integer"));
        rows.push_back(KyQMacroDataValueTypeEnum(MOUSE, integerCodeCounter++, "MOUSE", "Mouse"));
        rows.push_back(KyQMacroDataValueTypeEnum(NONE, integerCodeCounter++, "NONE", "None"));
        rows.push_back(KyQMacroDataValueTypeEnum(STRING, integerCodeCounter++, "STRING", "String"));
        rows.push_back(KyQMacroDataValueTypeEnum(STRING_LIST, integerCodeCounter++, "STRING_LIST", "StringList"));
        return rows;
    }();
    return table;
}

const KyQMacroDataValueTypeEnum* KyQMacroDataValueTypeEnum::findData(const Enum enumValue)
{
    return EnumLookupHelper::findRow(enumData(), &KyQMacroDataValueTypeEnum::enumValue, enumValue);
}

AString KyQMacroDataValueTypeEnum::toName(Enum enumValue)
{
    const KyQMacroDataValueTypeEnum* row = findData(enumValue);
    return (row != nullptr) ? row->name : AString();
}

KyQMacroDataValueTypeEnum::Enum KyQMacroDataValueTypeEnum::fromName(const AString& name, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &KyQMacroDataValueTypeEnum::enumValue, &KyQMacroDataValueTypeEnum::name,
                                    name, INVALID, isValidOut);
}

AString KyQMacroDataValueTypeEnum::toGuiName(Enum enumValue)
{
    const KyQMacroDataValueTypeEnum* row = findData(enumValue);
    return (row != nullptr) ? row->guiName : AString();
}

KyQMacroDataValueTypeEnum::Enum KyQMacroDataValueTypeEnum::fromGuiName(const AString& guiName, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &KyQMacroDataValueTypeEnum::enumValue,
                                    &KyQMacroDataValueTypeEnum::guiName, guiName, INVALID, isValidOut);
}

int32_t KyQMacroDataValueTypeEnum::toIntegerCode(Enum enumValue)
{
    const KyQMacroDataValueTypeEnum* row = findData(enumValue);
    return (row != nullptr) ? row->integerCode : -1;
}

KyQMacroDataValueTypeEnum::Enum KyQMacroDataValueTypeEnum::fromIntegerCode(const int32_t integerCode, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &KyQMacroDataValueTypeEnum::enumValue,
                                    &KyQMacroDataValueTypeEnum::integerCode, integerCode, INVALID, isValidOut);
}

void KyQMacroDataValueTypeEnum::getAllEnums(std::vector<Enum>& allEnums)
{
    EnumLookupHelper::collectEnums(enumData(), &KyQMacroDataValueTypeEnum::enumValue, allEnums);
}

void KyQMacroDataValueTypeEnum::getAllNames(std::vector<AString>& allNames, const bool isSorted)
{
    EnumLookupHelper::collectTexts(enumData(), &KyQMacroDataValueTypeEnum::name, allNames, isSorted);
}

void KyQMacroDataValueTypeEnum::getAllGuiNames(std::vector<AString>& allGuiNames, const bool isSorted)
{
    EnumLookupHelper::collectTexts(enumData(), &KyQMacroDataValueTypeEnum::guiName, allGuiNames, isSorted);
}
