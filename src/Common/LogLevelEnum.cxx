#include "LogLevelEnum.h"

using namespace pelio;

const LogLevelEnum::Table& LogLevelEnum::table()
{
    static const Table t(
        {
            {SEVERE, 800, "SEVERE", "Severe", {"SEVERE"}},
            {WARNING, 700, "WARNING", "Warning", {"WARNING"}},
            {INFO, 600, "INFO", "Information", {"Info"}},
            {CONFIG, 500, "CONFIG", "Configuration", {"Config"}},
            {FINE, 400, "FINE", "Fine (Tracing)", {"Fine"}},
            {FINER, 300, "FINER", "Finer (Detailed Tracing)", {"Finer"}},
            {FINEST, 200, "FINEST", "Finest (Very Detailed Tracing)", {"Finest"}},
            {ALL, 100, "ALL", "All", {"ALL"}},
            {OFF, 0, "OFF", "Off", {"Off"}},
        },
        OFF);
    return t;
}

LogLevelEnum::Enum LogLevelEnum::fromHintedName(const AString& hintedName, bool* isValidOut)
{
    static const EnumKeyIndex<AString> index =
        table().makeIndex([](const Table::Row& row) { return row.extras.hintedName; });
    return table().valueOf(table().findBy(index, hintedName), isValidOut);
}
