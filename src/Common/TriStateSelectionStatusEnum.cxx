#include "TriStateSelectionStatusEnum.h"

using namespace pelio;

const TriStateSelectionStatusEnum::Table& TriStateSelectionStatusEnum::table()
{
    static const Table t = Table::counted({
        {UNSELECTED, "UNSELECTED", "Unselected"},
        {PARTIALLY_SELECTED, "PARTIALLY_SELECTED", "Partially Selected"},
        {SELECTED, "SELECTED", "Selected"},
    });
    return t;
}
