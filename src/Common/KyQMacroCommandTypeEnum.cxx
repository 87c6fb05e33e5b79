#include "KyQMacroCommandTypeEnum.h"

using namespace pelio;

const KyQMacroCommandTypeEnum::Table& KyQMacroCommandTypeEnum::table()
{
    static const Table t = Table::counted({
        {CUSTOM_OPERATION, "CUSTOM_OPERATION", "CustomOperation"},
        {MOUSE, "MOUSE", "Mouse"},
        {WIDGET, "WIDGET", "Widget"},
    });
    return t;
}
