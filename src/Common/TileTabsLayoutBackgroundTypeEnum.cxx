#include "TileTabsLayoutBackgroundTypeEnum.h"

#include "EnumLookupHelper.h"

using namespace pelio;

TileTabsLayoutBackgroundTypeEnum::TileTabsLayoutBackgroundTypeEnum(Enum enumValue, int32_t integerCode,
                                                                   const AString& name, const AString& guiName)
    : enumValue(enumValue), integerCode(integerCode), name(name), guiName(guiName)
{
}

TileTabsLayoutBackgroundTypeEnum::~TileTabsLayoutBackgroundTypeEnum() = default;

// Built once, on first use, by whichever thread gets there first.
const std::vector<TileTabsLayoutBackgroundTypeEnum>& TileTabsLayoutBackgroundTypeEnum::enumData()
{
    static const std::vector<TileTabsLayoutBackgroundTypeEnum> table = [] {
        std::vector<TileTabsLayoutBackgroundTypeEnum> rows;
        int32_t integerCodeCounter = 0;
        rows.push_back(TileTabsLayoutBackgroundTypeEnum(OPAQUE_BG, integerCodeCounter++, "OPAQUE_BG", "Opaque"));
        rows.push_back(
            TileTabsLayoutBackgroundTypeEnum(TRANSPARENT_BG, integerCodeCounter++, "TRANSPARENT_BG", "Transparent"));
        return rows;
    }();
    return table;
}

const TileTabsLayoutBackgroundTypeEnum* TileTabsLayoutBackgroundTypeEnum::findData(const Enum enumValue)
{
    return EnumLookupHelper::findRow(enumData(), &TileTabsLayoutBackgroundTypeEnum::enumValue, enumValue);
}

AString TileTabsLayoutBackgroundTypeEnum::toName(Enum enumValue)
{
    const TileTabsLayoutBackgroundTypeEnum* row = findData(enumValue);
    return (row != nullptr) ? row->name : AString();
}

TileTabsLayoutBackgroundTypeEnum::Enum TileTabsLayoutBackgroundTypeEnum::fromName(const AString& name, bool* isValidOut)
{
    // Older layouts and scenes wrote the names without the suffix.
    if (name == "OPAQUE") {
        return fromName("OPAQUE_BG", isValidOut);
    }
    if (name == "TRANSPARENT") {
        return fromName("TRANSPARENT_BG", isValidOut);
    }
    return EnumLookupHelper::lookup(enumData(), &TileTabsLayoutBackgroundTypeEnum::enumValue,
                                    &TileTabsLayoutBackgroundTypeEnum::name, name, OPAQUE_BG, isValidOut);
}

AString TileTabsLayoutBackgroundTypeEnum::toGuiName(Enum enumValue)
{
    const TileTabsLayoutBackgroundTypeEnum* row = findData(enumValue);
    return (row != nullptr) ? row->guiName : AString();
}

TileTabsLayoutBackgroundTypeEnum::Enum TileTabsLayoutBackgroundTypeEnum::fromGuiName(const AString& guiName,
                                                                                     bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &TileTabsLayoutBackgroundTypeEnum::enumValue,
                                    &TileTabsLayoutBackgroundTypeEnum::guiName, guiName, OPAQUE_BG, isValidOut);
}

int32_t TileTabsLayoutBackgroundTypeEnum::toIntegerCode(Enum enumValue)
{
    const TileTabsLayoutBackgroundTypeEnum* row = findData(enumValue);
    return (row != nullptr) ? row->integerCode : -1;
}

TileTabsLayoutBackgroundTypeEnum::Enum TileTabsLayoutBackgroundTypeEnum::fromIntegerCode(const int32_t integerCode,
                                                                                         bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &TileTabsLayoutBackgroundTypeEnum::enumValue,
                                    &TileTabsLayoutBackgroundTypeEnum::integerCode, integerCode, OPAQUE_BG, isValidOut);
}

void TileTabsLayoutBackgroundTypeEnum::getAllEnums(std::vector<Enum>& allEnums)
{
    EnumLookupHelper::collectEnums(enumData(), &TileTabsLayoutBackgroundTypeEnum::enumValue, allEnums);
}

void TileTabsLayoutBackgroundTypeEnum::getAllNames(std::vector<AString>& allNames, const bool isSorted)
{
    EnumLookupHelper::collectTexts(enumData(), &TileTabsLayoutBackgroundTypeEnum::name, allNames, isSorted);
}

void TileTabsLayoutBackgroundTypeEnum::getAllGuiNames(std::vector<AString>& allGuiNames, const bool isSorted)
{
    EnumLookupHelper::collectTexts(enumData(), &TileTabsLayoutBackgroundTypeEnum::guiName, allGuiNames, isSorted);
}
