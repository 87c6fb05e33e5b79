#include "NumericFormatModeEnum.h"

using namespace pelio;

const NumericFormatModeEnum::Table& NumericFormatModeEnum::table()
{
    static const Table t = Table::counted({
        {AUTO, "AUTO", "Auto"},
        {DECIMAL, "DECIMAL", "Decimal"},
        {SCIENTIFIC, "SCIENTIFIC", "Scientific"},
    });
    return t;
}
