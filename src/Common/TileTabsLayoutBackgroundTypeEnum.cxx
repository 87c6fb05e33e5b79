#include "TileTabsLayoutBackgroundTypeEnum.h"

using namespace pelio;

const TileTabsLayoutBackgroundTypeEnum::Table& TileTabsLayoutBackgroundTypeEnum::table()
{
    static const Table t = Table::counted({
        {OPAQUE_BG, "OPAQUE_BG", "Opaque"},
        {TRANSPARENT_BG, "TRANSPARENT_BG", "Transparent"},
    });
    return t;
}

TileTabsLayoutBackgroundTypeEnum::Enum TileTabsLayoutBackgroundTypeEnum::fromName(const AString& name, bool* isValidOut)
{
    // Older layouts and scenes wrote the names without the suffix.
    if (name == "OPAQUE") {
        return table().fromName("OPAQUE_BG", isValidOut);
    }
    if (name == "TRANSPARENT") {
        return table().fromName("TRANSPARENT_BG", isValidOut);
    }
    return table().fromName(name, isValidOut);
}
