#include "VolumeToImageMappingModeEnum.h"

using namespace pelio;

const VolumeToImageMappingModeEnum::Table& VolumeToImageMappingModeEnum::table()
{
    static const Table t = Table::counted({
        {NORMAL, "NORMAL", "Normal"},
        {AVERAGE_INTENSITY, "AVERAGE_INTENSITY", "Average Intensity"},
        {MAXIMUM_INTENSITY, "MAXIMUM_INTENSITY", "Maximum Intensity"},
        {MINIMUM_INTENSITY, "MINIMUM_INTENSITY", "Minimum Intensity"},
    });
    return t;
}
