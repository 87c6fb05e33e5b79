#include "ApplicationTypeEnum.h"

using namespace pelio;

const ApplicationTypeEnum::Table& ApplicationTypeEnum::table()
{
    static const Table t = Table::counted({
        {APPLICATION_TYPE_INVALID, "APPLICATION_TYPE_INVALID", "Invalid or Not Set"},
        {APPLICATION_TYPE_COMMAND_LINE, "APPLICATION_TYPE_COMMAND_LINE", "Command Line Application"},
        {APPLICATION_TYPE_GRAPHICAL_USER_INTERFACE, "APPLICATION_TYPE_GRAPHICAL_USER_INTERFACE",
         "Graphical User Interface Application"},
    });
    return t;
}
