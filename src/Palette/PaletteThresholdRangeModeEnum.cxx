#include "PaletteThresholdRangeModeEnum.h"

using namespace pelio;

const PaletteThresholdRangeModeEnum::Table& PaletteThresholdRangeModeEnum::table()
{
    static const Table t = Table::counted(
        {
            {PALETTE_THRESHOLD_RANGE_MODE_FILE, "PALETTE_THRESHOLD_RANGE_MODE_FILE", "File"},
            {PALETTE_THRESHOLD_RANGE_MODE_MAP, "PALETTE_THRESHOLD_RANGE_MODE_MAP", "Map"},
            {PALETTE_THRESHOLD_RANGE_MODE_UNLIMITED, "PALETTE_THRESHOLD_RANGE_MODE_UNLIMITED", "Unlimited"},
        },
        PALETTE_THRESHOLD_RANGE_MODE_MAP);
    return t;
}
