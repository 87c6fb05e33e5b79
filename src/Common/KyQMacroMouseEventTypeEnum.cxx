#include "KyQMacroMouseEventTypeEnum.h"

#include "EnumLookupHelper.h"

using namespace pelio;

KyQMacroMouseEventTypeEnum::KyQMacroMouseEventTypeEnum(Enum enumValue, int32_t integerCode, const AString& name,
                                                       const AString& guiName)
    : enumValue(enumValue), integerCode(integerCode), name(name), guiName(guiName)
{
}

KyQMacroMouseEventTypeEnum::~KyQMacroMouseEventTypeEnum() = default;

// Built once, on first use, by whichever thread gets there first.
const std::vector<KyQMacroMouseEventTypeEnum>& KyQMacroMouseEventTypeEnum::enumData()
{
    static const std::vector<KyQMacroMouseEventTypeEnum> table = [] {
        std::vector<KyQMacroMouseEventTypeEnum> rows;
        int32_t integerCodeCounter = 0;
        rows.push_back(KyQMacroMouseEventTypeEnum(BUTTON_PRESS, integerCodeCounter++, "BUTTON_PRESS", "Button-Press"));
        rows.push_back(
            KyQMacroMouseEventTypeEnum(BUTTON_RELEASE, integerCodeCounter++, "BUTTON_RELEASE", "Button-Release"));
        rows.push_back(
            KyQMacroMouseEventTypeEnum(DOUBLE_CLICKED, integerCodeCounter++, "DOUBLE_CLICKED", "Double-Clicked"));
        rows.push_back(KyQMacroMouseEventTypeEnum(MOVE, integerCodeCounter++, "MOVE", "Move"));
        return rows;
    }();
    return table;
}

const KyQMacroMouseEventTypeEnum* KyQMacroMouseEventTypeEnum::findData(const Enum enumValue)
{
    return EnumLookupHelper::findRow(enumData(), &KyQMacroMouseEventTypeEnum::enumValue, enumValue);
}

AString KyQMacroMouseEventTypeEnum::toName(Enum enumValue)
{
    const KyQMacroMouseEventTypeEnum* row = findData(enumValue);
    return (row != nullptr) ? row->name : AString();
}

KyQMacroMouseEventTypeEnum::Enum KyQMacroMouseEventTypeEnum::fromName(const AString& name, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &KyQMacroMouseEventTypeEnum::enumValue,
                                    &KyQMacroMouseEventTypeEnum::name, name, BUTTON_PRESS, isValidOut);
}

AString KyQMacroMouseEventTypeEnum::toGuiName(Enum enumValue)
{
    const KyQMacroMouseEventTypeEnum* row = findData(enumValue);
    return (row != nullptr) ? row->guiName : AString();
}

KyQMacroMouseEventTypeEnum::Enum KyQMacroMouseEventTypeEnum::fromGuiName(const AString& guiName, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &KyQMacroMouseEventTypeEnum::enumValue,
                                    &KyQMacroMouseEventTypeEnum::guiName, guiName, BUTTON_PRESS, isValidOut);
}

int32_t KyQMacroMouseEventTypeEnum::toIntegerCode(Enum enumValue)
{
    const KyQMacroMouseEventTypeEnum* row = findData(enumValue);
    return (row != nullptr) ? row->integerCode : -1;
}

KyQMacroMouseEventTypeEnum::Enum KyQMacroMouseEventTypeEnum::fromIntegerCode(const int32_t integerCode,
                                                                             bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &KyQMacroMouseEventTypeEnum::enumValue,
                                    &KyQMacroMouseEventTypeEnum::integerCode, integerCode, BUTTON_PRESS, isValidOut);
}

void KyQMacroMouseEventTypeEnum::getAllEnums(std::vector<Enum>& allEnums)
{
    EnumLookupHelper::collectEnums(enumData(), &KyQMacroMouseEventTypeEnum::enumValue, allEnums);
}

void KyQMacroMouseEventTypeEnum::getAllNames(std::vector<AString>& allNames, const bool isSorted)
{
    EnumLookupHelper::collectTexts(enumData(), &KyQMacroMouseEventTypeEnum::name, allNames, isSorted);
}

void KyQMacroMouseEventTypeEnum::getAllGuiNames(std::vector<AString>& allGuiNames, const bool isSorted)
{
    EnumLookupHelper::collectTexts(enumData(), &KyQMacroMouseEventTypeEnum::guiName, allGuiNames, isSorted);
}
