#include "PaletteThresholdOutlineDrawingModeEnum.h"

using namespace pelio;

const PaletteThresholdOutlineDrawingModeEnum::Table& PaletteThresholdOutlineDrawingModeEnum::table()
{
    static const Table t = Table::counted({
        {OFF, "OFF", "Off"},
        {OUTLINE, "OUTLINE", "Outline Only"},
        {OUTLINE_AND_DATA, "OUTLINE_AND_DATA", "Outline Around Data"},
    });
    return t;
}
