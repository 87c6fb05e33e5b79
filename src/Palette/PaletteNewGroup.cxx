#include "PaletteNewGroup.h"

#include <algorithm>

using namespace pelio;

namespace {

AString quoted(const AString& text)
{
    return "\"" + text + "\"";
}

} // namespace

bool PaletteNewGroup::PaletteNewCompare::operator()(const std::unique_ptr<PaletteNew>& a,
                                                    const std::unique_ptr<PaletteNew>& b) const
{
    return QString::compare(a->getName(), b->getName(), Qt::CaseSensitive) < 0;
}

bool PaletteNewGroup::PaletteNewPointerCompare::operator()(const PaletteNew* a, const PaletteNew* b) const
{
    return QString::compare(a->getName(), b->getName(), Qt::CaseInsensitive) < 0;
}

PaletteNewGroup::PaletteNewGroup(const GroupType groupType) : m_groupType(groupType)
{
    switch (groupType) {
    case GroupType::STANDARD:
        m_groupName = "Standard";
        m_editableFlag = false;
        break;
    case GroupType::USER_CUSTOM:
        m_groupName = "User Custom";
        m_editableFlag = true;
        break;
    }
}

PaletteNewGroup::~PaletteNewGroup() = default;

AString PaletteNewGroup::toString() const
{
    return "PaletteNewGroup";
}

PaletteNewGroup::PaletteSet::iterator PaletteNewGroup::findPalette(const PaletteNew* palette)
{
    return std::find_if(m_palettes.begin(), m_palettes.end(),
                        [palette](const std::unique_ptr<PaletteNew>& p) { return p.get() == palette; });
}

FunctionResult PaletteNewGroup::addPalette(PaletteNew* palette)
{
    if (!m_editableFlag) {
        return FunctionResult("Adding palettes to " + m_groupName + " group not allowed", false);
    }
    const AString name = palette->getName();
    if (name.trimmed().isEmpty()) {
        return FunctionResult("Palette for adding  must have a name", false);
    }
    if (hasPaletteWithName(name)) {
        return FunctionResult("Palette with name " + quoted(name) + " already exists", false);
    }
    m_palettes.insert(std::unique_ptr<PaletteNew>(palette));
    return FunctionResult::ok();
}

FunctionResultValue<PaletteNew*> PaletteNewGroup::addNewPalette(const AString& name,
                                                                const int32_t numberOfPositiveControlPoints,
                                                                const int32_t numberOfNegativeControlPoints)
{
    AString errorMessage;
    if (name.isEmpty()) {
        errorMessage.appendWithNewLine("New palette name is empty");
    } else if (hasPaletteWithName(name)) {
        errorMessage.appendWithNewLine("A palette with name " + quoted(name) + " already exists");
    }
    if (numberOfPositiveControlPoints < 2) {
        errorMessage.appendWithNewLine("There must be at least two positive control points");
    }
    if (numberOfNegativeControlPoints < 2) {
        errorMessage.appendWithNewLine("There must be at least two negative control points");
    }
    if (!errorMessage.isEmpty()) {
        return FunctionResultValue<PaletteNew*>(nullptr, errorMessage, false);
    }

    const int32_t numPos = numberOfPositiveControlPoints;
    std::vector<PaletteNew::ScalarColor> positive;
    {
        const float scalarStep = static_cast<float>(1.0 / numPos);
        const float redStep = static_cast<float>(1.0 / (numPos + 3));
        float scalar = 0.0f;
        float red = 2.0f * redStep;
        for (int32_t i = 0; i < numPos; ++i) {
            if (i == numPos - 1) {
                positive.emplace_back(1.0f, 1.0f, 0.0f, 0.0f);
            } else {
                positive.emplace_back(scalar, red, 0.0f, 0.0f);
            }
            scalar += scalarStep;
            red += redStep;
        }
    }

    const int32_t numNeg = numberOfNegativeControlPoints;
    std::vector<PaletteNew::ScalarColor> negative;
    {
        const float scalarStep = static_cast<float>(1.0 / numNeg);
        const float blueStep = static_cast<float>(1.0 / (numNeg + 3));
        float scalar = -1.0f;
        float blue = 1.0f;
        for (int32_t j = 0; j < numNeg; ++j) {
            negative.emplace_back((j == numNeg - 1) ? 0.0f : scalar, 0.0f, 0.0f, blue);
            scalar += scalarStep;
            blue -= blueStep;
        }
    }

    const float zeroColor[3] = {0.0f, 1.0f, 0.0f};
    PaletteNew* palette = new PaletteNew(positive, zeroColor, negative);
    palette->setName(name);
    return FunctionResultValue<PaletteNew*>(palette, AString(), true);
}

bool PaletteNewGroup::hasPaletteWithName(const AString& name) const
{
    return std::any_of(m_palettes.begin(), m_palettes.end(),
                       [&name](const std::unique_ptr<PaletteNew>& p) { return p->getName() == name; });
}

void PaletteNewGroup::getPalettes(std::vector<PaletteNew*>& palettesOut) const
{
    palettesOut.clear();
    for (const auto& p : m_palettes) {
        palettesOut.push_back(p.get());
    }
    std::sort(palettesOut.begin(), palettesOut.end(), PaletteNewPointerCompare());
}

void PaletteNewGroup::getPalettes(std::vector<const PaletteNew*>& palettesOut) const
{
    palettesOut.clear();
    for (const auto& p : m_palettes) {
        palettesOut.push_back(p.get());
    }
    std::sort(palettesOut.begin(), palettesOut.end(), PaletteNewPointerCompare());
}

FunctionResultValue<PaletteNew*> PaletteNewGroup::getPaletteWithName(const AString& name) const
{
    for (const auto& p : m_palettes) {
        if (p->getName() == name) {
            return FunctionResultValue<PaletteNew*>(p.get(), AString(), true);
        }
    }
    return FunctionResultValue<PaletteNew*>(nullptr, "Palette with name " + quoted(name) + " was not found.", false);
}

FunctionResult PaletteNewGroup::renamePalette(const PaletteNew* palette, const AString& newName)
{
    if (newName.trimmed().isEmpty()) {
        return FunctionResult("New palette name is empty", false);
    }
    if (hasPaletteWithName(newName)) {
        return FunctionResult("Palette with name " + quoted(newName) + " already exists", false);
    }
    auto iter = findPalette(palette);
    if (iter == m_palettes.end()) {
        return FunctionResult("Palette with name " + quoted(palette->getName()) + " was not found for renaming to " +
                                  quoted(newName),
                              false);
    }
    // The set is ordered by name, so the palette goes out and back in under its new name
    auto node = m_palettes.extract(iter);
    node.value()->setName(newName);
    m_palettes.insert(std::move(node));
    return FunctionResult::ok();
}

FunctionResult PaletteNewGroup::removePalette(const PaletteNew* palette)
{
    if (!m_editableFlag) {
        return FunctionResult("Removing palettes in " + m_groupName + " group not allowed", false);
    }
    auto iter = findPalette(palette);
    if (iter == m_palettes.end()) {
        return FunctionResult("Palette with name " + quoted(palette->getName()) + " was not found for removal", false);
    }
    m_palettes.erase(iter);
    return FunctionResult::ok();
}

FunctionResult PaletteNewGroup::updatePalette(const PaletteNew* palette,
                                              const std::vector<PaletteNew::ScalarColor>& positiveMapping,
                                              const std::vector<PaletteNew::ScalarColor>& negativeMapping,
                                              const PaletteNew::ScalarColor& zeroColor)
{
    if (!m_editableFlag) {
        return FunctionResult("Updating palette in " + m_groupName + " group not allowed", false);
    }
    auto iter = findPalette(palette);
    if (iter == m_palettes.end()) {
        return FunctionResult("Attempting to update mappings for a palette that does not exist.", false);
    }
    (*iter)->updateRanges(positiveMapping, zeroColor.color, negativeMapping);
    return FunctionResult::ok();
}

void PaletteNewGroup::addExamplePalettes()
{
    using SC = PaletteNew::ScalarColor;
    struct Example
    {
        const char* name;
        std::vector<SC> positive;
        std::vector<SC> negative;
        float zero[3];
    };
    const std::vector<Example> examples = {
        {"Psycho",
         {SC(0.0f, 0.4f, 0.0f, 0.0f), SC(0.3f, 0.7f, 0.0f, 0.0f), SC(1.0f, 0.1f, 0.0f, 0.0f)},
         {SC(-1.0f, 0.0f, 0.4f, 0.9f), SC(-0.6f, 0.7f, 0.0f, 0.7f), SC(0.0f, 0.1f, 0.0f, 0.3f)},
         {0.0f, 1.0f, 0.0f}},
        {"Roy",
         {SC(0.0f, 0.1f, 0.0f, 0.0f), SC(0.5f, 0.7f, 0.7f, 0.0f), SC(1.0f, 0.4f, 0.7f, 0.0f)},
         {SC(-1.0f, 0.0f, 0.5f, 0.9f), SC(-0.2f, 0.7f, 0.0f, 0.7f), SC(0.0f, 0.1f, 0.0f, 0.3f)},
         {0.5f, 1.0f, 0.0f}},
    };
    for (const Example& example : examples) {
        auto palette = std::make_unique<PaletteNew>(example.positive, example.zero, example.negative);
        palette->setName(example.name);
        if (addPalette(palette.get()).isOk()) {
            palette.release();
        }
    }
}
