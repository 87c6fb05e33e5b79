#include "PelioUnitsTypeEnum.h"

using namespace pelio;

const PelioUnitsTypeEnum::Table& PelioUnitsTypeEnum::table()
{
    static const Table t = Table::counted({
        {NONE, "NONE", "None"},
        {HERTZ, "HERTZ", "Hertz"},
        {METERS, "METERS", "Meters"},
        {PARTS_PER_MILLION, "PARTS_PER_MILLION", "Parts Per Million"},
        {RADIANS, "RADIANS", "Radians"},
        {SECONDS, "SECONDS", "Seconds"},
    });
    return t;
}
