#include "HemisphereEnum.h"

using namespace pelio;

const HemisphereEnum::Table& HemisphereEnum::table()
{
    static const Table t = Table::counted({
        {LEFT, "LEFT", "Left", {"L"}},
        {RIGHT, "RIGHT", "Right", {"R"}},
        {BOTH, "BOTH", "Both", {"B"}},
    });
    return t;
}

HemisphereEnum::Enum HemisphereEnum::fromGuiAbbreviatedName(const AString& text, bool* isValidOut)
{
    static const EnumKeyIndex<AString> index =
        table().makeIndex([](const Table::Row& row) { return row.extras.guiAbbreviatedName; });
    return table().valueOf(table().findBy(index, text), isValidOut);
}

// Users type hemisphere names in any case, so this one lookup ignores case.
HemisphereEnum::Enum HemisphereEnum::fromGuiName(const AString& guiName, bool* isValidOut)
{
    static const EnumKeyIndex<AString> index =
        table().makeIndex([](const Table::Row& row) { return AString(row.guiName.toLower()); });
    return table().valueOf(table().findBy(index, AString(guiName.toLower())), isValidOut);
}
