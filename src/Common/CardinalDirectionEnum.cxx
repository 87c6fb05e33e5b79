#include "CardinalDirectionEnum.h"

using namespace pelio;

const CardinalDirectionEnum::Table& CardinalDirectionEnum::table()
{
    static const Table t = Table::counted({
        {AUTO, "AUTO", "Auto", {"A"}},
        {NORTH, "NORTH", "North", {"N"}},
        {NORTHEAST, "NORTHEAST", "Northeast", {"NE"}},
        {EAST, "EAST", "East", {"E"}},
        {SOUTHEAST, "SOUTHEAST", "Southeast", {"SE"}},
        {SOUTH, "SOUTH", "South", {"S"}},
        {SOUTHWEST, "SOUTHWEST", "Southwest", {"SW"}},
        {WEST, "WEST", "West", {"W"}},
        {NORTHWEST, "NORTHWEST", "Northwest", {"NW"}},
    });
    return t;
}

// The plain listing leaves out AUTO: most choosers want only real directions.
void CardinalDirectionEnum::getAllEnums(std::vector<Enum>& allEnums)
{
    getAllEnums(allEnums, std::set<Options>());
}

void CardinalDirectionEnum::getAllEnums(std::vector<Enum>& allEnums, const std::set<Options>& options)
{
    const bool includeAuto = (options.count(Options::OPTION_INCLUDE_AUTO) > 0);
    allEnums.clear();
    for (const Table::Row& row : table().rows()) {
        if ((row.value == AUTO) && !includeAuto) {
            continue;
        }
        allEnums.push_back(row.value);
    }
}
