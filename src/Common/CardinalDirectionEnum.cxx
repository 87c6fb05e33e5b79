#include "CardinalDirectionEnum.h"

#include "EnumLookupHelper.h"

using namespace pelio;

CardinalDirectionEnum::CardinalDirectionEnum(Enum enumValue, int32_t integerCode, const AString& name,
                                             const AString& guiName, const AString& guiShortName)
    : enumValue(enumValue), integerCode(integerCode), name(name), guiName(guiName), guiShortName(guiShortName)
{
}

CardinalDirectionEnum::~CardinalDirectionEnum() = default;

// Built once, on first use, by whichever thread gets there first.
const std::vector<CardinalDirectionEnum>& CardinalDirectionEnum::enumData()
{
    static const std::vector<CardinalDirectionEnum> table = [] {
        std::vector<CardinalDirectionEnum> rows;
        int32_t integerCodeCounter = 0;
        rows.push_back(CardinalDirectionEnum(AUTO, integerCodeCounter++, "AUTO", "Auto", "A"));
        rows.push_back(CardinalDirectionEnum(NORTH, integerCodeCounter++, "NORTH", "North", "N"));
        rows.push_back(CardinalDirectionEnum(NORTHEAST, integerCodeCounter++, "NORTHEAST", "Northeast", "NE"));
        rows.push_back(CardinalDirectionEnum(EAST, integerCodeCounter++, "EAST", "East", "E"));
        rows.push_back(CardinalDirectionEnum(SOUTHEAST, integerCodeCounter++, "SOUTHEAST", "Southeast", "SE"));
        rows.push_back(CardinalDirectionEnum(SOUTH, integerCodeCounter++, "SOUTH", "South", "S"));
        rows.push_back(CardinalDirectionEnum(SOUTHWEST, integerCodeCounter++, "SOUTHWEST", "Southwest", "SW"));
        rows.push_back(CardinalDirectionEnum(WEST, integerCodeCounter++, "WEST", "West", "W"));
        rows.push_back(CardinalDirectionEnum(NORTHWEST, integerCodeCounter++, "NORTHWEST", "Northwest", "NW"));
        return rows;
    }();
    return table;
}

const CardinalDirectionEnum* CardinalDirectionEnum::findData(const Enum enumValue)
{
    return EnumLookupHelper::findRow(enumData(), &CardinalDirectionEnum::enumValue, enumValue);
}

AString CardinalDirectionEnum::toName(Enum enumValue)
{
    const CardinalDirectionEnum* row = findData(enumValue);
    return (row != nullptr) ? row->name : AString();
}

CardinalDirectionEnum::Enum CardinalDirectionEnum::fromName(const AString& name, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &CardinalDirectionEnum::enumValue, &CardinalDirectionEnum::name, name,
                                    AUTO, isValidOut);
}

AString CardinalDirectionEnum::toGuiName(Enum enumValue)
{
    const CardinalDirectionEnum* row = findData(enumValue);
    return (row != nullptr) ? row->guiName : AString();
}

CardinalDirectionEnum::Enum CardinalDirectionEnum::fromGuiName(const AString& guiName, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &CardinalDirectionEnum::enumValue, &CardinalDirectionEnum::guiName,
                                    guiName, AUTO, isValidOut);
}

AString CardinalDirectionEnum::toGuiShortName(Enum enumValue)
{
    const CardinalDirectionEnum* row = findData(enumValue);
    return (row != nullptr) ? row->guiShortName : AString();
}

int32_t CardinalDirectionEnum::toIntegerCode(Enum enumValue)
{
    const CardinalDirectionEnum* row = findData(enumValue);
    return (row != nullptr) ? row->integerCode : -1;
}

CardinalDirectionEnum::Enum CardinalDirectionEnum::fromIntegerCode(const int32_t integerCode, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &CardinalDirectionEnum::enumValue, &CardinalDirectionEnum::integerCode,
                                    integerCode, AUTO, isValidOut);
}

void CardinalDirectionEnum::getAllNames(std::vector<AString>& allNames, const bool isSorted)
{
    EnumLookupHelper::collectTexts(enumData(), &CardinalDirectionEnum::name, allNames, isSorted);
}

void CardinalDirectionEnum::getAllGuiNames(std::vector<AString>& allGuiNames, const bool isSorted)
{
    EnumLookupHelper::collectTexts(enumData(), &CardinalDirectionEnum::guiName, allGuiNames, isSorted);
}

// The plain listing leaves out AUTO: most choosers want only real directions.
void CardinalDirectionEnum::getAllEnums(std::vector<Enum>& allEnums)
{
    getAllEnums(allEnums, std::set<Options>());
}

void CardinalDirectionEnum::getAllEnums(std::vector<Enum>& allEnums, const std::set<Options>& options)
{
    const bool includeAuto = (options.count(Options::OPTION_INCLUDE_AUTO) > 0);
    allEnums.clear();
    for (const CardinalDirectionEnum& row : enumData()) {
        if ((row.enumValue == AUTO) && !includeAuto) {
            continue;
        }
        allEnums.push_back(row.enumValue);
    }
}
