#include "RecentFilesSystemAccessModeEnum.h"

using namespace pelio;

const RecentFilesSystemAccessModeEnum::Table& RecentFilesSystemAccessModeEnum::table()
{
    static const Table t = Table::counted({
        {ON, "ON", "On"},
        {OFF, "OFF", "Off"},
    });
    return t;
}
