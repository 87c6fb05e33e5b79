#include "KyQMacroStandardItemTypeEnum.h"

using namespace pelio;

const KyQMacroStandardItemTypeEnum::Table& KyQMacroStandardItemTypeEnum::table()
{
    static const Table t({
        {INVALID, 1001, "INVALID", "Invalid"},
        {MACRO, 1002, "MACRO", "Macro"},
        {MACRO_COMMAND, 1003, "MACRO_COMMAND", "Macro Command"},
    });
    return t;
}
