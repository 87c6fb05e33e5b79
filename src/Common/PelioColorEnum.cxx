#include "PelioColorEnum.h"

#include <algorithm>

#include "EnumLookupHelper.h"

using namespace pelio;

namespace {
// Shown for values outside the table, so drawing code never reads past it.
const float INVALID_RGBA[4] = {0.0f, 0.0f, 0.0f, 1.0f};
} // namespace

PelioColorEnum::PelioColorEnum(Enum enumValue, int32_t integerCode, const AString& name, const AString& guiName,
                               float red, float green, float blue)
    : enumValue(enumValue), integerCode(integerCode), name(name), guiName(guiName), rgba{red, green, blue, 1.0f}
{
}

PelioColorEnum::~PelioColorEnum() = default;

// NONE carries black and CUSTOM white only as placeholders.
const std::vector<PelioColorEnum>& PelioColorEnum::enumData()
{
    static const std::vector<PelioColorEnum> table = [] {
        std::vector<PelioColorEnum> rows;
        int32_t integerCodeCounter = 0;
        auto add = [&](Enum e, const char* n, const char* g, float r, float gr, float b) {
            rows.push_back(PelioColorEnum(e, integerCodeCounter++, n, g, r, gr, b));
        };
        add(NONE, "NONE", "None", 0.0f, 0.0f, 0.0f);
        add(CUSTOM, "CUSTOM", "Custom", 1.0f, 1.0f, 1.0f);
        add(AQUA, "AQUA", "Aqua", 0.0f, 1.0f, 1.0f);
        add(BLACK, "BLACK", "Black", 0.0f, 0.0f, 0.0f);
        add(BLUE, "BLUE", "Blue", 0.0f, 0.0f, 1.0f);
        add(FUCHSIA, "FUCHSIA", "Fuchsia", 1.0f, 0.0f, 1.0f);
        add(GRAY, "GRAY", "Gray", 0.5f, 0.5f, 0.5f);
        add(GREEN, "GREEN", "Green", 0.0f, 0.5f, 0.0f);
        add(LIME, "LIME", "Lime", 0.0f, 1.0f, 0.0f);
        add(MAROON, "MAROON", "Maroon", 0.5f, 0.0f, 0.0f);
        add(NAVY, "NAVY", "Navy", 0.0f, 0.0f, 0.5f);
        add(OLIVE, "OLIVE", "Olive", 0.5f, 0.5f, 0.0f);
        add(PURPLE, "PURPLE", "Purple", 0.5f, 0.0f, 0.5f);
        add(RED, "RED", "Red", 1.0f, 0.0f, 0.0f);
        add(SILVER, "SILVER", "Silver", 0.75f, 0.75f, 0.75f);
        add(TEAL, "TEAL", "Teal", 0.0f, 0.5f, 0.5f);
        add(WHITE, "WHITE", "White", 1.0f, 1.0f, 1.0f);
        add(YELLOW, "YELLOW", "Yellow", 1.0f, 1.0f, 0.0f);
        return rows;
    }();
    return table;
}

const PelioColorEnum* PelioColorEnum::findData(const Enum enumValue)
{
    return EnumLookupHelper::findRow(enumData(), &PelioColorEnum::enumValue, enumValue);
}

AString PelioColorEnum::toName(Enum enumValue)
{
    const PelioColorEnum* row = findData(enumValue);
    return (row != nullptr) ? row->name : AString();
}

PelioColorEnum::Enum PelioColorEnum::fromName(const AString& name, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &PelioColorEnum::enumValue, &PelioColorEnum::name, name, BLACK,
                                    isValidOut);
}

AString PelioColorEnum::toGuiName(Enum enumValue)
{
    const PelioColorEnum* row = findData(enumValue);
    return (row != nullptr) ? row->guiName : AString();
}

PelioColorEnum::Enum PelioColorEnum::fromGuiName(const AString& guiName, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &PelioColorEnum::enumValue, &PelioColorEnum::guiName, guiName, BLACK,
                                    isValidOut);
}

int32_t PelioColorEnum::toIntegerCode(Enum enumValue)
{
    const PelioColorEnum* row = findData(enumValue);
    return (row != nullptr) ? row->integerCode : -1;
}

PelioColorEnum::Enum PelioColorEnum::fromIntegerCode(const int32_t integerCode, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &PelioColorEnum::enumValue, &PelioColorEnum::integerCode, integerCode,
                                    BLACK, isValidOut);
}

void PelioColorEnum::getAllEnums(std::vector<Enum>& allEnums)
{
    getColorEnums(allEnums);
}

const float* PelioColorEnum::toRGBA(Enum enumValue)
{
    const PelioColorEnum* row = findData(enumValue);
    return (row != nullptr) ? row->rgba : INVALID_RGBA;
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
    for (const PelioColorEnum& row : enumData()) {
        if ((row.enumValue == NONE) && !includeNone) {
            continue;
        }
        if ((row.enumValue == CUSTOM) && !includeCustom) {
            continue;
        }
        colorEnums.push_back(row.enumValue);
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
