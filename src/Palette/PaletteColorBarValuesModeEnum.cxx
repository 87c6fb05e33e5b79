#include "PaletteColorBarValuesModeEnum.h"

using namespace pelio;

const PaletteColorBarValuesModeEnum::Table& PaletteColorBarValuesModeEnum::table()
{
    static const Table t = Table::counted(
        {
            {NONE, "NONE", "None"},
            {DATA, "DATA", "Data"},
            {PERCENTILE, "PERCENTILE", "Percentile"},
            {SIGN_ONLY, "SIGN_ONLY", "Sign Only"},
        },
        DATA);
    return t;
}

PaletteColorBarValuesModeEnum::Enum PaletteColorBarValuesModeEnum::getDefaultValue()
{
    return DATA;
}
