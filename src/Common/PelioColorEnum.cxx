#include "PelioColorEnum.h"

#include <algorithm>

using namespace pelio;

namespace {
// Shown for values outside the table, so drawing code never reads past it.
const float INVALID_RGBA[4] = {0.0f, 0.0f, 0.0f, 1.0f};
} // namespace

// NONE carries black and CUSTOM white only as placeholders.
const PelioColorEnum::Table& PelioColorEnum::table()
{
    static const Table t = Table::counted(
        {
            {NONE, "NONE", "None", {{0.0f, 0.0f, 0.0f, 1.0f}}},
            {CUSTOM, "CUSTOM", "Custom", {{1.0f, 1.0f, 1.0f, 1.0f}}},
            {AQUA, "AQUA", "Aqua", {{0.0f, 1.0f, 1.0f, 1.0f}}},
            {BLACK, "BLACK", "Black", {{0.0f, 0.0f, 0.0f, 1.0f}}},
            {BLUE, "BLUE", "Blue", {{0.0f, 0.0f, 1.0f, 1.0f}}},
            {FUCHSIA, "FUCHSIA", "Fuchsia", {{1.0f, 0.0f, 1.0f, 1.0f}}},
            {GRAY, "GRAY", "Gray", {{0.5f, 0.5f, 0.5f, 1.0f}}},
            {GREEN, "GREEN", "Green", {{0.0f, 0.5f, 0.0f, 1.0f}}},
            {LIME, "LIME", "Lime", {{0.0f, 1.0f, 0.0f, 1.0f}}},
            {MAROON, "MAROON", "Maroon", {{0.5f, 0.0f, 0.0f, 1.0f}}},
            {NAVY, "NAVY", "Navy", {{0.0f, 0.0f, 0.5f, 1.0f}}},
            {OLIVE, "OLIVE", "Olive", {{0.5f, 0.5f, 0.0f, 1.0f}}},
            {PURPLE, "PURPLE", "Purple", {{0.5f, 0.0f, 0.5f, 1.0f}}},
            {RED, "RED", "Red", {{1.0f, 0.0f, 0.0f, 1.0f}}},
            {SILVER, "SILVER", "Silver", {{0.75f, 0.75f, 0.75f, 1.0f}}},
            {TEAL, "TEAL", "Teal", {{0.0f, 0.5f, 0.5f, 1.0f}}},
            {WHITE, "WHITE", "White", {{1.0f, 1.0f, 1.0f, 1.0f}}},
            {YELLOW, "YELLOW", "Yellow", {{1.0f, 1.0f, 0.0f, 1.0f}}},
        },
        BLACK);
    return t;
}

const float* PelioColorEnum::toRGBA(Enum enumValue)
{
    const Table::Row* row = table().find(enumValue);
    return (row != nullptr) ? row->extras.rgba : INVALID_RGBA;
}

void PelioColorEnum::toRGBAFloat(Enum enumValue, float rgbaOut[4])
{
    const float* rgba = toRGBA(enumValue);
    std::copy(rgba, rgba + 4, rgbaOut);
}

void PelioColorEnum::toRGBAByte(Enum enumValue, uint8_t rgbaOut[4])
{
    const float* rgba = toRGBA(enumValue);
    for (int i = 0; i < 4; ++i) {
        // Truncation, not rounding: 0.5 gives 127.
        const double scaled = static_cast<double>(rgba[i]) * 255.0;
        rgbaOut[i] = static_cast<uint8_t>(std::clamp(static_cast<int>(scaled), 0, 255));
    }
}

void PelioColorEnum::getColorAndOptionalEnums(std::vector<Enum>& colorEnums, const int64_t colorOptions)
{
    const bool includeCustom = ((colorOptions & OPTION_INCLUDE_CUSTOM_COLOR) != 0);
    const bool includeNone = ((colorOptions & OPTION_INCLUDE_NONE_COLOR) != 0);
    colorEnums.clear();
    for (const Table::Row& row : table().rows()) {
        if ((row.value == NONE) && !includeNone) {
            continue;
        }
        if ((row.value == CUSTOM) && !includeCustom) {
            continue;
        }
        colorEnums.push_back(row.value);
    }
}

void PelioColorEnum::getColorEnums(std::vector<Enum>& colorEnums)
{
    getColorAndOptionalEnums(colorEnums, OPTION_NO_OPTIONS);
}

void PelioColorEnum::getColorEnumsNoBlackOrWhite(std::vector<Enum>& colorEnums)
{
    getColorEnums(colorEnums);
    colorEnums.erase(
        std::remove_if(colorEnums.begin(), colorEnums.end(), [](Enum e) { return (e == BLACK) || (e == WHITE); }),
        colorEnums.end());
}
