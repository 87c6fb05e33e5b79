#include "YokingGroupEnum.h"

#include "EnumLookupHelper.h"

using namespace pelio;

YokingGroupEnum::YokingGroupEnum(Enum enumValue, int32_t integerCode, const AString& name, const AString& guiName)
    : enumValue(enumValue), integerCode(integerCode), name(name), guiName(guiName)
{
}

YokingGroupEnum::~YokingGroupEnum() = default;

// Built once, on first use, by whichever thread gets there first.
const std::vector<YokingGroupEnum>& YokingGroupEnum::enumData()
{
    static const std::vector<YokingGroupEnum> table = [] {
        std::vector<YokingGroupEnum> rows;
        int32_t integerCodeCounter = 0;
        rows.push_back(YokingGroupEnum(YOKING_GROUP_OFF, integerCodeCounter++, "YOKING_GROUP_OFF", "Off"));
        rows.push_back(YokingGroupEnum(YOKING_GROUP_A, integerCodeCounter++, "YOKING_GROUP_A", "Group A"));
        rows.push_back(YokingGroupEnum(YOKING_GROUP_B, integerCodeCounter++, "YOKING_GROUP_B", "Group B"));
        rows.push_back(YokingGroupEnum(YOKING_GROUP_C, integerCodeCounter++, "YOKING_GROUP_C", "Group C"));
        rows.push_back(YokingGroupEnum(YOKING_GROUP_D, integerCodeCounter++, "YOKING_GROUP_D", "Group D"));
        rows.push_back(YokingGroupEnum(YOKING_GROUP_E, integerCodeCounter++, "YOKING_GROUP_E", "Group E"));
        rows.push_back(YokingGroupEnum(YOKING_GROUP_F, integerCodeCounter++, "YOKING_GROUP_F", "Group F"));
        rows.push_back(YokingGroupEnum(YOKING_GROUP_G, integerCodeCounter++, "YOKING_GROUP_G", "Group G"));
        rows.push_back(YokingGroupEnum(YOKING_GROUP_H, integerCodeCounter++, "YOKING_GROUP_H", "Group H"));
        rows.push_back(YokingGroupEnum(YOKING_GROUP_I, integerCodeCounter++, "YOKING_GROUP_I", "Group I"));
        rows.push_back(YokingGroupEnum(YOKING_GROUP_J, integerCodeCounter++, "YOKING_GROUP_J", "Group J"));
        rows.push_back(YokingGroupEnum(YOKING_GROUP_K, integerCodeCounter++, "YOKING_GROUP_K", "Group K"));
        rows.push_back(YokingGroupEnum(YOKING_GROUP_L, integerCodeCounter++, "YOKING_GROUP_L", "Group L"));
        rows.push_back(YokingGroupEnum(YOKING_GROUP_M, integerCodeCounter++, "YOKING_GROUP_M", "Group M"));
        rows.push_back(YokingGroupEnum(YOKING_GROUP_N, integerCodeCounter++, "YOKING_GROUP_N", "Group N"));
        rows.push_back(YokingGroupEnum(YOKING_GROUP_O, integerCodeCounter++, "YOKING_GROUP_O", "Group O"));
        rows.push_back(YokingGroupEnum(YOKING_GROUP_P, integerCodeCounter++, "YOKING_GROUP_P", "Group P"));
        rows.push_back(YokingGroupEnum(YOKING_GROUP_Q, integerCodeCounter++, "YOKING_GROUP_Q", "Group Q"));
        rows.push_back(YokingGroupEnum(YOKING_GROUP_R, integerCodeCounter++, "YOKING_GROUP_R", "Group R"));
        rows.push_back(YokingGroupEnum(YOKING_GROUP_S, integerCodeCounter++, "YOKING_GROUP_S", "Group S"));
        rows.push_back(YokingGroupEnum(YOKING_GROUP_T, integerCodeCounter++, "YOKING_GROUP_T", "Group T"));
        rows.push_back(YokingGroupEnum(YOKING_GROUP_U, integerCodeCounter++, "YOKING_GROUP_U", "Group U"));
        rows.push_back(YokingGroupEnum(YOKING_GROUP_V, integerCodeCounter++, "YOKING_GROUP_V", "Group V"));
        rows.push_back(YokingGroupEnum(YOKING_GROUP_W, integerCodeCounter++, "YOKING_GROUP_W", "Group W"));
        rows.push_back(YokingGroupEnum(YOKING_GROUP_X, integerCodeCounter++, "YOKING_GROUP_X", "Group X"));
        rows.push_back(YokingGroupEnum(YOKING_GROUP_Y, integerCodeCounter++, "YOKING_GROUP_Y", "Group Y"));
        rows.push_back(YokingGroupEnum(YOKING_GROUP_Z, integerCodeCounter++, "YOKING_GROUP_Z", "Group Z"));
        return rows;
    }();
    return table;
}

const YokingGroupEnum* YokingGroupEnum::findData(const Enum enumValue)
{
    return EnumLookupHelper::findRow(enumData(), &YokingGroupEnum::enumValue, enumValue);
}

AString YokingGroupEnum::toName(Enum enumValue)
{
    const YokingGroupEnum* row = findData(enumValue);
    return (row != nullptr) ? row->name : AString();
}

YokingGroupEnum::Enum YokingGroupEnum::fromName(const AString& name, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &YokingGroupEnum::enumValue, &YokingGroupEnum::name, name,
                                    YOKING_GROUP_OFF, isValidOut);
}

AString YokingGroupEnum::toGuiName(Enum enumValue)
{
    const YokingGroupEnum* row = findData(enumValue);
    return (row != nullptr) ? row->guiName : AString();
}

YokingGroupEnum::Enum YokingGroupEnum::fromGuiName(const AString& guiName, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &YokingGroupEnum::enumValue, &YokingGroupEnum::guiName, guiName,
                                    YOKING_GROUP_OFF, isValidOut);
}

int32_t YokingGroupEnum::toIntegerCode(Enum enumValue)
{
    const YokingGroupEnum* row = findData(enumValue);
    return (row != nullptr) ? row->integerCode : -1;
}

YokingGroupEnum::Enum YokingGroupEnum::fromIntegerCode(const int32_t integerCode, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &YokingGroupEnum::enumValue, &YokingGroupEnum::integerCode, integerCode,
                                    YOKING_GROUP_OFF, isValidOut);
}

void YokingGroupEnum::getAllEnums(std::vector<Enum>& allEnums)
{
    EnumLookupHelper::collectEnums(enumData(), &YokingGroupEnum::enumValue, allEnums);
}

void YokingGroupEnum::getAllNames(std::vector<AString>& allNames, const bool isSorted)
{
    EnumLookupHelper::collectTexts(enumData(), &YokingGroupEnum::name, allNames, isSorted);
}

void YokingGroupEnum::getAllGuiNames(std::vector<AString>& allGuiNames, const bool isSorted)
{
    EnumLookupHelper::collectTexts(enumData(), &YokingGroupEnum::guiName, allGuiNames, isSorted);
}
