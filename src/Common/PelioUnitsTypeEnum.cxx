#include "PelioUnitsTypeEnum.h"

#include "EnumLookupHelper.h"

using namespace pelio;

PelioUnitsTypeEnum::PelioUnitsTypeEnum(Enum enumValue, int32_t integerCode, const AString& name, const AString& guiName)
    : enumValue(enumValue), integerCode(integerCode), name(name), guiName(guiName)
{
}

PelioUnitsTypeEnum::~PelioUnitsTypeEnum() = default;

// Built once, on first use, by whichever thread gets there first.
const std::vector<PelioUnitsTypeEnum>& PelioUnitsTypeEnum::enumData()
{
    static const std::vector<PelioUnitsTypeEnum> table = [] {
        std::vector<PelioUnitsTypeEnum> rows;
        int32_t integerCodeCounter = 0;
        rows.push_back(PelioUnitsTypeEnum(NONE, integerCodeCounter++, "NONE", "None"));
        rows.push_back(PelioUnitsTypeEnum(HERTZ, integerCodeCounter++, "HERTZ", "Hertz"));
        rows.push_back(PelioUnitsTypeEnum(METERS, integerCodeCounter++, "METERS", "Meters"));
        rows.push_back(
            PelioUnitsTypeEnum(PARTS_PER_MILLION, integerCodeCounter++, "PARTS_PER_MILLION", "Parts Per Million"));
        rows.push_back(PelioUnitsTypeEnum(RADIANS, integerCodeCounter++, "RADIANS", "Radians"));
        rows.push_back(PelioUnitsTypeEnum(SECONDS, integerCodeCounter++, "SECONDS", "Seconds"));
        return rows;
    }();
    return table;
}

const PelioUnitsTypeEnum* PelioUnitsTypeEnum::findData(const Enum enumValue)
{
    return EnumLookupHelper::findRow(enumData(), &PelioUnitsTypeEnum::enumValue, enumValue);
}

AString PelioUnitsTypeEnum::toName(Enum enumValue)
{
    const PelioUnitsTypeEnum* row = findData(enumValue);
    return (row != nullptr) ? row->name : AString();
}

PelioUnitsTypeEnum::Enum PelioUnitsTypeEnum::fromName(const AString& name, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &PelioUnitsTypeEnum::enumValue, &PelioUnitsTypeEnum::name, name, NONE,
                                    isValidOut);
}

AString PelioUnitsTypeEnum::toGuiName(Enum enumValue)
{
    const PelioUnitsTypeEnum* row = findData(enumValue);
    return (row != nullptr) ? row->guiName : AString();
}

PelioUnitsTypeEnum::Enum PelioUnitsTypeEnum::fromGuiName(const AString& guiName, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &PelioUnitsTypeEnum::enumValue, &PelioUnitsTypeEnum::guiName, guiName,
                                    NONE, isValidOut);
}

int32_t PelioUnitsTypeEnum::toIntegerCode(Enum enumValue)
{
    const PelioUnitsTypeEnum* row = findData(enumValue);
    return (row != nullptr) ? row->integerCode : -1;
}

PelioUnitsTypeEnum::Enum PelioUnitsTypeEnum::fromIntegerCode(const int32_t integerCode, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &PelioUnitsTypeEnum::enumValue, &PelioUnitsTypeEnum::integerCode,
                                    integerCode, NONE, isValidOut);
}

void PelioUnitsTypeEnum::getAllEnums(std::vector<Enum>& allEnums)
{
    EnumLookupHelper::collectEnums(enumData(), &PelioUnitsTypeEnum::enumValue, allEnums);
}

void PelioUnitsTypeEnum::getAllNames(std::vector<AString>& allNames, const bool isSorted)
{
    EnumLookupHelper::collectTexts(enumData(), &PelioUnitsTypeEnum::name, allNames, isSorted);
}

void PelioUnitsTypeEnum::getAllGuiNames(std::vector<AString>& allGuiNames, const bool isSorted)
{
    EnumLookupHelper::collectTexts(enumData(), &PelioUnitsTypeEnum::guiName, allGuiNames, isSorted);
}
