#include "LabelViewModeEnum.h"

using namespace pelio;

const LabelViewModeEnum::Table& LabelViewModeEnum::table()
{
    static const Table t = Table::counted({
        {HIERARCHY, "HIERARCHY", "Hierarchy"},
        {LIST, "LIST", "List"},
    });
    return t;
}
