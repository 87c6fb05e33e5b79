#include "PaletteHistogramRangeModeEnum.h"

using namespace pelio;

const PaletteHistogramRangeModeEnum::Table& PaletteHistogramRangeModeEnum::table()
{
    static const Table t = Table::counted({
        {PALETTE_HISTOGRAM_RANGE_ALL, "PALETTE_HISTOGRAM_RANGE_ALL", "All"},
        {PALETTE_HISTOGRAM_RANGE_MATCH_PALETTE, "PALETTE_HISTOGRAM_RANGE_MATCH_PALETTE", "Palette"},
    });
    return t;
}
