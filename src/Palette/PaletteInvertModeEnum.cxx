#include "PaletteInvertModeEnum.h"

using namespace pelio;

const PaletteInvertModeEnum::Table& PaletteInvertModeEnum::table()
{
    static const Table t = Table::counted({
        {OFF, "OFF", "Off"},
        {POSITIVE_WITH_NEGATIVE, "POSITIVE_WITH_NEGATIVE", "Swap Pos with Neg"},
        {POSITIVE_NEGATIVE_SEPARATE, "POSITIVE_NEGATIVE_SEPARATE", "Swap Pos/Neg Separate"},
    });
    return t;
}

PaletteInvertModeEnum::Enum PaletteInvertModeEnum::fromName(const AString& name, bool* isValidOut)
{
    // Older files used these names.
    if ((name == "POSITIVE_NEGATIVE_SEPARATE NONE") || (name == "POSITIVE_NEGATIVE_SEPARATE_NONE")) {
        return table().fromName("POSITIVE_NEGATIVE_SEPARATE", isValidOut);
    }
    return table().fromName(name, isValidOut);
}
