#include "KyQMacroMouseEventTypeEnum.h"

using namespace pelio;

const KyQMacroMouseEventTypeEnum::Table& KyQMacroMouseEventTypeEnum::table()
{
    static const Table t = Table::counted({
        {BUTTON_PRESS, "BUTTON_PRESS", "Button-Press"},
        {BUTTON_RELEASE, "BUTTON_RELEASE", "Button-Release"},
        {DOUBLE_CLICKED, "DOUBLE_CLICKED", "Double-Clicked"},
        {MOVE, "MOVE", "Move"},
    });
    return t;
}
