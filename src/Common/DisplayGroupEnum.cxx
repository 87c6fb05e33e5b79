#include "DisplayGroupEnum.h"

using namespace pelio;

const DisplayGroupEnum::Table& DisplayGroupEnum::table()
{
    static const Table t = Table::counted(
        {
            {DISPLAY_GROUP_TAB, "DISPLAY_GROUP_TAB", "Tab"},
            {DISPLAY_GROUP_A, "DISPLAY_GROUP_A", "Group A"},
            {DISPLAY_GROUP_B, "DISPLAY_GROUP_B", "Group B"},
            {DISPLAY_GROUP_C, "DISPLAY_GROUP_C", "Group C"},
            {DISPLAY_GROUP_D, "DISPLAY_GROUP_D", "Group D"},
        },
        DISPLAY_GROUP_A);
    return t;
}

DisplayGroupEnum::Enum DisplayGroupEnum::getDefaultValue()
{
    return DISPLAY_GROUP_A;
}

void DisplayGroupEnum::getAllEnumsExceptTab(std::vector<Enum>& allEnums)
{
    allEnums.clear();
    for (const Table::Row& row : table().rows()) {
        if (row.value != DISPLAY_GROUP_TAB) {
            allEnums.push_back(row.value);
        }
    }
}
