#include "PaletteEnums.h"

using namespace pelio;

const PaletteScaleModeEnum::Table& PaletteScaleModeEnum::table()
{
    static const Table t({
        {MODE_AUTO_SCALE, 0, "MODE_AUTO_SCALE", "Auto Scale"},
        {MODE_AUTO_SCALE_ABSOLUTE_PERCENTAGE, 1, "MODE_AUTO_SCALE_ABSOLUTE_PERCENTAGE",
         "Auto Scale - Absolute Percentage"},
        {MODE_AUTO_SCALE_PERCENTAGE, 2, "MODE_AUTO_SCALE_PERCENTAGE", "Auto Scale - Percentage"},
        {MODE_USER_SCALE, 3, "MODE_USER_SCALE", "User Scale"},
    });
    return t;
}

const PaletteThresholdTestEnum::Table& PaletteThresholdTestEnum::table()
{
    static const Table t({
        {THRESHOLD_TEST_SHOW_OUTSIDE, 0, "THRESHOLD_TEST_SHOW_OUTSIDE", "Show Data Outside Thresholds"},
        {THRESHOLD_TEST_SHOW_INSIDE, 1, "THRESHOLD_TEST_SHOW_INSIDE", "Show Data Below Threshold"},
    });
    return t;
}

PaletteThresholdTestEnum::Enum PaletteThresholdTestEnum::fromName(const AString& name, bool* isValidOut)
{
    // Older files used these names.
    if (name == "THRESHOLD_TEST_SHOW_ABOVE") {
        return table().fromName("THRESHOLD_TEST_SHOW_OUTSIDE", isValidOut);
    }
    if (name == "THRESHOLD_TEST_SHOW_BELOW") {
        return table().fromName("THRESHOLD_TEST_SHOW_INSIDE", isValidOut);
    }
    return table().fromName(name, isValidOut);
}

const bool PaletteThresholdTypeEnum::mappedThresholdsEnabled = false;

const PaletteThresholdTypeEnum::Table& PaletteThresholdTypeEnum::table()
{
    static const Table t({
        {THRESHOLD_TYPE_OFF, 0, "THRESHOLD_TYPE_OFF", "Off"},
        {THRESHOLD_TYPE_NORMAL, 1, "THRESHOLD_TYPE_NORMAL", "Self"},
        {THRESHOLD_TYPE_FILE, 2, "THRESHOLD_TYPE_FILE", "File"},
    });
    return t;
}

void PaletteThresholdTypeEnum::handleDisabledThresholdTypes(Enum& enumValue)
{
    switch (enumValue) {
    case THRESHOLD_TYPE_MAPPED:
    case THRESHOLD_TYPE_MAPPED_AVERAGE_AREA:
        enumValue = THRESHOLD_TYPE_NORMAL;
        break;
    default:
        break;
    }
}
