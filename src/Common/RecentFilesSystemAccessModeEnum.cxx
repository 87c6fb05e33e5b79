#include "RecentFilesSystemAccessModeEnum.h"

#include "EnumLookupHelper.h"

using namespace pelio;

RecentFilesSystemAccessModeEnum::RecentFilesSystemAccessModeEnum(Enum enumValue, int32_t integerCode,
                                                                 const AString& name, const AString& guiName)
    : enumValue(enumValue), integerCode(integerCode), name(name), guiName(guiName)
{
}

RecentFilesSystemAccessModeEnum::~RecentFilesSystemAccessModeEnum() = default;

// Built once, on first use, by whichever thread gets there first.
const std::vector<RecentFilesSystemAccessModeEnum>& RecentFilesSystemAccessModeEnum::enumData()
{
    static const std::vector<RecentFilesSystemAccessModeEnum> table = [] {
        std::vector<RecentFilesSystemAccessModeEnum> rows;
        int32_t integerCodeCounter = 0;
        rows.push_back(RecentFilesSystemAccessModeEnum(ON, integerCodeCounter++, "ON", "On"));
        rows.push_back(RecentFilesSystemAccessModeEnum(OFF, integerCodeCounter++, "OFF", "Off"));
        return rows;
    }();
    return table;
}

const RecentFilesSystemAccessModeEnum* RecentFilesSystemAccessModeEnum::findData(const Enum enumValue)
{
    return EnumLookupHelper::findRow(enumData(), &RecentFilesSystemAccessModeEnum::enumValue, enumValue);
}

AString RecentFilesSystemAccessModeEnum::toName(Enum enumValue)
{
    const RecentFilesSystemAccessModeEnum* row = findData(enumValue);
    return (row != nullptr) ? row->name : AString();
}

RecentFilesSystemAccessModeEnum::Enum RecentFilesSystemAccessModeEnum::fromName(const AString& name, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &RecentFilesSystemAccessModeEnum::enumValue,
                                    &RecentFilesSystemAccessModeEnum::name, name, ON, isValidOut);
}

AString RecentFilesSystemAccessModeEnum::toGuiName(Enum enumValue)
{
    const RecentFilesSystemAccessModeEnum* row = findData(enumValue);
    return (row != nullptr) ? row->guiName : AString();
}

RecentFilesSystemAccessModeEnum::Enum RecentFilesSystemAccessModeEnum::fromGuiName(const AString& guiName,
                                                                                   bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &RecentFilesSystemAccessModeEnum::enumValue,
                                    &RecentFilesSystemAccessModeEnum::guiName, guiName, ON, isValidOut);
}

int32_t RecentFilesSystemAccessModeEnum::toIntegerCode(Enum enumValue)
{
    const RecentFilesSystemAccessModeEnum* row = findData(enumValue);
    return (row != nullptr) ? row->integerCode : -1;
}

RecentFilesSystemAccessModeEnum::Enum RecentFilesSystemAccessModeEnum::fromIntegerCode(const int32_t integerCode,
                                                                                       bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &RecentFilesSystemAccessModeEnum::enumValue,
                                    &RecentFilesSystemAccessModeEnum::integerCode, integerCode, ON, isValidOut);
}

void RecentFilesSystemAccessModeEnum::getAllEnums(std::vector<Enum>& allEnums)
{
    EnumLookupHelper::collectEnums(enumData(), &RecentFilesSystemAccessModeEnum::enumValue, allEnums);
}

void RecentFilesSystemAccessModeEnum::getAllNames(std::vector<AString>& allNames, const bool isSorted)
{
    EnumLookupHelper::collectTexts(enumData(), &RecentFilesSystemAccessModeEnum::name, allNames, isSorted);
}

void RecentFilesSystemAccessModeEnum::getAllGuiNames(std::vector<AString>& allGuiNames, const bool isSorted)
{
    EnumLookupHelper::collectTexts(enumData(), &RecentFilesSystemAccessModeEnum::guiName, allGuiNames, isSorted);
}
