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
