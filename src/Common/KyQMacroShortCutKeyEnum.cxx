#include "KyQMacroShortCutKeyEnum.h"

#include "EnumLookupHelper.h"

using namespace pelio;

KyQMacroShortCutKeyEnum::KyQMacroShortCutKeyEnum(Enum enumValue, int32_t integerCode, const AString& name,
                                                 const AString& guiName)
    : enumValue(enumValue), integerCode(integerCode), name(name), guiName(guiName)
{
}

KyQMacroShortCutKeyEnum::~KyQMacroShortCutKeyEnum() = default;

// Built once, on first use, by whichever thread gets there first.
const std::vector<KyQMacroShortCutKeyEnum>& KyQMacroShortCutKeyEnum::enumData()
{
    static const std::vector<KyQMacroShortCutKeyEnum> table = [] {
        std::vector<KyQMacroShortCutKeyEnum> rows;
        int32_t integerCodeCounter = 0;
        rows.push_back(KyQMacroShortCutKeyEnum(Key_None, integerCodeCounter++, "Key_None", "None"));
        rows.push_back(KyQMacroShortCutKeyEnum(Key_A, integerCodeCounter++, "Key_A", "A"));
        rows.push_back(KyQMacroShortCutKeyEnum(Key_B, integerCodeCounter++, "Key_B", "B"));
        rows.push_back(KyQMacroShortCutKeyEnum(Key_C, integerCodeCounter++, "Key_C", "C"));
        rows.push_back(KyQMacroShortCutKeyEnum(Key_D, integerCodeCounter++, "Key_D", "D"));
        rows.push_back(KyQMacroShortCutKeyEnum(Key_E, integerCodeCounter++, "Key_E", "E"));
        rows.push_back(KyQMacroShortCutKeyEnum(Key_F, integerCodeCounter++, "Key_F", "F"));
        rows.push_back(KyQMacroShortCutKeyEnum(Key_G, integerCodeCounter++, "Key_G", "G"));
        rows.push_back(KyQMacroShortCutKeyEnum(Key_H, integerCodeCounter++, "Key_H", "H"));
        rows.push_back(KyQMacroShortCutKeyEnum(Key_I, integerCodeCounter++, "Key_I", "I"));
        rows.push_back(KyQMacroShortCutKeyEnum(Key_J, integerCodeCounter++, "Key_J", "J"));
        rows.push_back(KyQMacroShortCutKeyEnum(Key_K, integerCodeCounter++, "Key_K", "K"));
        rows.push_back(KyQMacroShortCutKeyEnum(Key_L, integerCodeCounter++, "Key_L", "L"));
        rows.push_back(KyQMacroShortCutKeyEnum(Key_M, integerCodeCounter++, "Key_M", "M"));
        rows.push_back(KyQMacroShortCutKeyEnum(Key_N, integerCodeCounter++, "Key_N", "N"));
        rows.push_back(KyQMacroShortCutKeyEnum(Key_O, integerCodeCounter++, "Key_O", "O"));
        rows.push_back(KyQMacroShortCutKeyEnum(Key_P, integerCodeCounter++, "Key_P", "P"));
        rows.push_back(KyQMacroShortCutKeyEnum(Key_Q, integerCodeCounter++, "Key_Q", "Q"));
        rows.push_back(KyQMacroShortCutKeyEnum(Key_R, integerCodeCounter++, "Key_R", "R"));
        rows.push_back(KyQMacroShortCutKeyEnum(Key_S, integerCodeCounter++, "Key_S", "S"));
        rows.push_back(KyQMacroShortCutKeyEnum(Key_T, integerCodeCounter++, "Key_T", "T"));
        rows.push_back(KyQMacroShortCutKeyEnum(Key_U, integerCodeCounter++, "Key_U", "U"));
        rows.push_back(KyQMacroShortCutKeyEnum(Key_V, integerCodeCounter++, "Key_V", "V"));
        rows.push_back(KyQMacroShortCutKeyEnum(Key_W, integerCodeCounter++, "Key_W", "W"));
        rows.push_back(KyQMacroShortCutKeyEnum(Key_X, integerCodeCounter++, "Key_X", "X"));
        rows.push_back(KyQMacroShortCutKeyEnum(Key_Y, integerCodeCounter++, "Key_Y", "Y"));
        rows.push_back(KyQMacroShortCutKeyEnum(Key_Z, integerCodeCounter++, "Key_Z", "Z"));
        rows.push_back(KyQMacroShortCutKeyEnum(Key_0, integerCodeCounter++, "Key_0", "0"));
        rows.push_back(KyQMacroShortCutKeyEnum(Key_1, integerCodeCounter++, "Key_1", "1"));
        rows.push_back(KyQMacroShortCutKeyEnum(Key_2, integerCodeCounter++, "Key_2", "2"));
        rows.push_back(KyQMacroShortCutKeyEnum(Key_3, integerCodeCounter++, "Key_3", "3"));
        rows.push_back(KyQMacroShortCutKeyEnum(Key_4, integerCodeCounter++, "Key_4", "4"));
        rows.push_back(KyQMacroShortCutKeyEnum(Key_5, integerCodeCounter++, "Key_5", "5"));
        rows.push_back(KyQMacroShortCutKeyEnum(Key_6, integerCodeCounter++, "Key_6", "6"));
        rows.push_back(KyQMacroShortCutKeyEnum(Key_7, integerCodeCounter++, "Key_7", "7"));
        rows.push_back(KyQMacroShortCutKeyEnum(Key_8, integerCodeCounter++, "Key_8", "8"));
        rows.push_back(KyQMacroShortCutKeyEnum(Key_9, integerCodeCounter++, "Key_9", "9"));
        return rows;
    }();
    return table;
}

const KyQMacroShortCutKeyEnum* KyQMacroShortCutKeyEnum::findData(const Enum enumValue)
{
    return EnumLookupHelper::findRow(enumData(), &KyQMacroShortCutKeyEnum::enumValue, enumValue);
}

AString KyQMacroShortCutKeyEnum::toName(Enum enumValue)
{
    const KyQMacroShortCutKeyEnum* row = findData(enumValue);
    return (row != nullptr) ? row->name : AString();
}

KyQMacroShortCutKeyEnum::Enum KyQMacroShortCutKeyEnum::fromName(const AString& name, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &KyQMacroShortCutKeyEnum::enumValue, &KyQMacroShortCutKeyEnum::name,
                                    name, Key_None, isValidOut);
}

AString KyQMacroShortCutKeyEnum::toGuiName(Enum enumValue)
{
    const KyQMacroShortCutKeyEnum* row = findData(enumValue);
    return (row != nullptr) ? row->guiName : AString();
}

KyQMacroShortCutKeyEnum::Enum KyQMacroShortCutKeyEnum::fromGuiName(const AString& guiName, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &KyQMacroShortCutKeyEnum::enumValue, &KyQMacroShortCutKeyEnum::guiName,
                                    guiName, Key_None, isValidOut);
}

int32_t KyQMacroShortCutKeyEnum::toIntegerCode(Enum enumValue)
{
    const KyQMacroShortCutKeyEnum* row = findData(enumValue);
    return (row != nullptr) ? row->integerCode : -1;
}

KyQMacroShortCutKeyEnum::Enum KyQMacroShortCutKeyEnum::fromIntegerCode(const int32_t integerCode, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &KyQMacroShortCutKeyEnum::enumValue,
                                    &KyQMacroShortCutKeyEnum::integerCode, integerCode, Key_None, isValidOut);
}

void KyQMacroShortCutKeyEnum::getAllEnums(std::vector<Enum>& allEnums)
{
    EnumLookupHelper::collectEnums(enumData(), &KyQMacroShortCutKeyEnum::enumValue, allEnums);
}

void KyQMacroShortCutKeyEnum::getAllNames(std::vector<AString>& allNames, const bool isSorted)
{
    EnumLookupHelper::collectTexts(enumData(), &KyQMacroShortCutKeyEnum::name, allNames, isSorted);
}

void KyQMacroShortCutKeyEnum::getAllGuiNames(std::vector<AString>& allGuiNames, const bool isSorted)
{
    EnumLookupHelper::collectTexts(enumData(), &KyQMacroShortCutKeyEnum::guiName, allGuiNames, isSorted);
}

KyQMacroShortCutKeyEnum::Enum KyQMacroShortCutKeyEnum::fromQtKeyEnum(const int32_t qtKeyCode)
{
    // Letters and digits have consecutive codes both in the toolkit and in this table.
    int32_t code = toIntegerCode(Key_None);
    if ((qtKeyCode >= 65) && (qtKeyCode <= 90)) {
        code = toIntegerCode(Key_A) + (qtKeyCode - 65);
    } else if ((qtKeyCode >= 48) && (qtKeyCode <= 57)) {
        code = toIntegerCode(Key_0) + (qtKeyCode - 48);
    }
    return fromIntegerCode(code);
}
