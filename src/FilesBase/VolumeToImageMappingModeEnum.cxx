#include "VolumeToImageMappingModeEnum.h"

#include "EnumLookupHelper.h"

using namespace pelio;

VolumeToImageMappingModeEnum::VolumeToImageMappingModeEnum(Enum enumValue, int32_t integerCode, const AString& name,
                                                           const AString& guiName)
    : enumValue(enumValue), integerCode(integerCode), name(name), guiName(guiName)
{
}

VolumeToImageMappingModeEnum::~VolumeToImageMappingModeEnum() = default;

// Built once, on first use, by whichever thread gets there first.
const std::vector<VolumeToImageMappingModeEnum>& VolumeToImageMappingModeEnum::enumData()
{
    static const std::vector<VolumeToImageMappingModeEnum> table = [] {
        std::vector<VolumeToImageMappingModeEnum> rows;
        int32_t integerCodeCounter = 0;
        rows.push_back(VolumeToImageMappingModeEnum(NORMAL, integerCodeCounter++, "NORMAL", "Normal"));
        rows.push_back(VolumeToImageMappingModeEnum(AVERAGE_INTENSITY, integerCodeCounter++, "AVERAGE_INTENSITY",
                                                    "Average Intensity"));
        rows.push_back(VolumeToImageMappingModeEnum(MAXIMUM_INTENSITY, integerCodeCounter++, "MAXIMUM_INTENSITY",
                                                    "Maximum Intensity"));
        rows.push_back(VolumeToImageMappingModeEnum(MINIMUM_INTENSITY, integerCodeCounter++, "MINIMUM_INTENSITY",
                                                    "Minimum Intensity"));
        return rows;
    }();
    return table;
}

const VolumeToImageMappingModeEnum* VolumeToImageMappingModeEnum::findData(Enum enumValue)
{
    return EnumLookupHelper::findRow(enumData(), &VolumeToImageMappingModeEnum::enumValue, enumValue);
}

AString VolumeToImageMappingModeEnum::toName(Enum enumValue)
{
    const VolumeToImageMappingModeEnum* row = findData(enumValue);
    return (row != nullptr) ? row->name : AString();
}

VolumeToImageMappingModeEnum::Enum VolumeToImageMappingModeEnum::fromName(const AString& name, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &VolumeToImageMappingModeEnum::enumValue,
                                    &VolumeToImageMappingModeEnum::name, name, NORMAL, isValidOut);
}

AString VolumeToImageMappingModeEnum::toGuiName(Enum enumValue)
{
    const VolumeToImageMappingModeEnum* row = findData(enumValue);
    return (row != nullptr) ? row->guiName : AString();
}

VolumeToImageMappingModeEnum::Enum VolumeToImageMappingModeEnum::fromGuiName(const AString& guiName, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &VolumeToImageMappingModeEnum::enumValue,
                                    &VolumeToImageMappingModeEnum::guiName, guiName, NORMAL, isValidOut);
}

int32_t VolumeToImageMappingModeEnum::toIntegerCode(Enum enumValue)
{
    const VolumeToImageMappingModeEnum* row = findData(enumValue);
    return (row != nullptr) ? row->integerCode : -1;
}

VolumeToImageMappingModeEnum::Enum VolumeToImageMappingModeEnum::fromIntegerCode(int32_t integerCode, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &VolumeToImageMappingModeEnum::enumValue,
                                    &VolumeToImageMappingModeEnum::integerCode, integerCode, NORMAL, isValidOut);
}

void VolumeToImageMappingModeEnum::getAllEnums(std::vector<Enum>& allEnums)
{
    EnumLookupHelper::collectEnums(enumData(), &VolumeToImageMappingModeEnum::enumValue, allEnums);
}

void VolumeToImageMappingModeEnum::getAllNames(std::vector<AString>& allNames, bool isSorted)
{
    EnumLookupHelper::collectTexts(enumData(), &VolumeToImageMappingModeEnum::name, allNames, isSorted);
}

void VolumeToImageMappingModeEnum::getAllGuiNames(std::vector<AString>& allGuiNames, bool isSorted)
{
    EnumLookupHelper::collectTexts(enumData(), &VolumeToImageMappingModeEnum::guiName, allGuiNames, isSorted);
}
