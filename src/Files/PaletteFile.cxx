#include "PaletteFile.h"

#include <cmath>
#include <initializer_list>
#include <limits>

#include "DataFileException.h"
#include "GiftiLabel.h"
#include "GiftiMetaData.h"
#include "Palette.h"
#include "PaletteColorMapping.h"
#include "PelioLogger.h"

using namespace pelio;

PaletteFile::PaletteFile() : PelioDataFile(DataFileTypeEnum::PALETTE), m_metadata(std::make_unique<GiftiMetaData>())
{
    addDefaultPalettes();
    clearModified();
}

PaletteFile::~PaletteFile()
{
    m_palettes.clear();
    m_labelTable.clear();
    m_metadata->clear();
}

AString PaletteFile::toString() const
{
    AString s;
    for (const auto& p : m_palettes) {
        s += p->toString() + "\n";
    }
    return s;
}

void PaletteFile::readFile(const AString& filename)
{
    clear();
    throw DataFileException(filename, "Reading of PaletteFile not implemented.");
}

void PaletteFile::writeFile(const AString& filename)
{
    throw DataFileException(filename, "Writing of PaletteFile not implemented.");
}

void PaletteFile::clearModified()
{
    PelioDataFile::clearModified();
    for (auto& p : m_palettes) {
        p->clearModified();
    }
    m_labelTable.clearModified();
}

bool PaletteFile::isModified() const
{
    if (PelioDataFile::isModified() || m_labelTable.isModified()) {
        return true;
    }
    for (const auto& p : m_palettes) {
        if (p->isModified()) {
            return true;
        }
    }
    return false;
}

void PaletteFile::clearAll()
{
    m_palettes.clear();
    m_labelTable.clear();
    m_metadata->clear(true);
}

void PaletteFile::clear()
{
    clearAll();
    addDefaultPalettes();
}

StructureEnum::Enum PaletteFile::getStructure() const
{
    return StructureEnum::INVALID;
}

void PaletteFile::setStructure(const StructureEnum::Enum /*structure*/) {}

GiftiMetaData* PaletteFile::getFileMetaData()
{
    return m_metadata.get();
}

const GiftiMetaData* PaletteFile::getFileMetaData() const
{
    return m_metadata.get();
}

bool PaletteFile::isEmpty() const
{
    return m_palettes.empty();
}

int32_t PaletteFile::addColor(const AString& name, const int32_t red, const int32_t green, const int32_t blue)
{
    return m_labelTable.addLabel(name, red, green, blue, static_cast<int32_t>(255));
}

int32_t PaletteFile::addColor(const AString& name, const int32_t rgb[3])
{
    return addColor(name, rgb[0], rgb[1], rgb[2]);
}

int32_t PaletteFile::addColor(const GiftiLabel& pc)
{
    return m_labelTable.addLabel(&pc, false);
}

const GiftiLabel* PaletteFile::getColor(const int32_t key) const
{
    return m_labelTable.getLabel(key);
}

const GiftiLabel* PaletteFile::getColorByName(const AString& colorName) const
{
    return m_labelTable.getLabel(colorName);
}

int32_t PaletteFile::getColorIndex(const AString& colorName) const
{
    return m_labelTable.getLabelKeyFromName(colorName);
}

void PaletteFile::addPaletteScalarAndColor(Palette* palette, const float scalar, const int32_t red, const int32_t green,
                                           const int32_t blue)
{
    const AString paletteName = palette->getName();
    if (paletteName.isEmpty()) {
        return;
    }
    const AString colorName = paletteName + "_" + AString::number(palette->getNumberOfScalarsAndColors());
    addColor(colorName, red, green, blue);
    palette->addScalarAndColor(scalar, colorName);
}

void PaletteFile::addPaletteScalarAndColorFloat(Palette* palette, const float scalar, const float red,
                                                const float green, const float blue)
{
    auto toByte = [](const float c) { return static_cast<int32_t>(static_cast<double>(c) * 255.0); };
    addPaletteScalarAndColor(palette, scalar, toByte(red), toByte(green), toByte(blue));
}

void PaletteFile::addPalette(const Palette* palette)
{
    auto copy = std::make_unique<Palette>(*palette);
    assignColorsToPalette(copy.get());
    m_palettes.push_back(std::move(copy));
    PelioDataFile::setModified();
}

void PaletteFile::assignColorsToPalette(Palette* palette)
{
    const int32_t numPoints = palette->getNumberOfScalarsAndColors();
    for (int32_t i = 0; i < numPoints; i++) {
        PaletteScalarAndColor* psc = palette->getScalarAndColor(i);
        const AString colorName = psc->getColorName();
        const GiftiLabel* color = getColorByName(colorName);
        if (color != nullptr) {
            float rgba[4];
            color->getColor(rgba);
            psc->setColor(rgba);
        } else {
            PelioLogSevere("Missing color \"" + colorName + "\" in palette \"" + palette->getName() + "\"");
        }
    }
}

Palette* PaletteFile::getPalette(const int32_t index) const
{
    return m_palettes[index].get();
}

Palette* PaletteFile::getPaletteByName(const AString& name) const
{
    for (const auto& p : m_palettes) {
        if (p->getName() == name) {
            return p.get();
        }
    }
    return nullptr;
}

void PaletteFile::removePalette(const int32_t index)
{
    m_palettes.erase(m_palettes.begin() + index);
    PelioDataFile::setModified();
}

void PaletteFile::setDefaultPaletteColorMapping(PaletteColorMapping* paletteColorMapping,
                                                const DataFileTypeEnum::Enum& dataFileType, const AString& fileNameIn,
                                                const AString& dataNameIn, const float* data,
                                                const int32_t numberOfDataElements)
{
    const AString fileName = fileNameIn.toLower();
    const AString dataName = dataNameIn.toLower();

    bool volumeKind = false;
    bool testNames = false;
    switch (dataFileType) {
    case DataFileTypeEnum::ANNOTATION:
    case DataFileTypeEnum::ANNOTATION_TEXT_SUBSTITUTION:
    case DataFileTypeEnum::BORDER:
    case DataFileTypeEnum::CONNECTIVITY_DENSE_LABEL:
    case DataFileTypeEnum::CONNECTIVITY_FIBER_ORIENTATIONS_TEMPORARY:
    case DataFileTypeEnum::CONNECTIVITY_FIBER_TRAJECTORY_TEMPORARY:
    case DataFileTypeEnum::CONNECTIVITY_FIBER_TRAJECTORY_MAPS:
    case DataFileTypeEnum::CZI_IMAGE_FILE:
    case DataFileTypeEnum::FOCI:
    case DataFileTypeEnum::HISTOLOGY_SLICES:
    case DataFileTypeEnum::IMAGE:
    case DataFileTypeEnum::LABEL:
    case DataFileTypeEnum::OME_ZARR_IMAGE_FILE:
    case DataFileTypeEnum::PALETTE:
    case DataFileTypeEnum::RGBA:
    case DataFileTypeEnum::SAMPLES:
    case DataFileTypeEnum::SCENE:
    case DataFileTypeEnum::SPECIFICATION:
    case DataFileTypeEnum::SURFACE:
    case DataFileTypeEnum::UNKNOWN:
        return;
    case DataFileTypeEnum::META_VOLUME:
    case DataFileTypeEnum::VOLUME:
        volumeKind = true;
        break;
    case DataFileTypeEnum::CONNECTIVITY_DENSE_SCALAR:
    case DataFileTypeEnum::METRIC:
        testNames = true;
        break;
    default:
        break;
    }

    bool anatomical = false;
    bool depth = false;
    if (testNames) {
        // The first word found decides; the data name is looked at before the file name.
        const AString* names[2] = {&dataName, &fileName};
        bool decided = false;
        for (const AString* name : names) {
            if (name->contains("curv")) {
                anatomical = true;
                decided = true;
            } else if (name->contains("depth")) {
                anatomical = true;
                depth = true;
                decided = true;
            } else if (name->contains("shape")) {
                anatomical = true;
                decided = true;
            }
            if (decided) {
                break;
            }
        }
    }

    float minValue = std::numeric_limits<float>::max();
    float maxValue = -std::numeric_limits<float>::max();
    for (int32_t i = 0; i < numberOfDataElements; i++) {
        const float value = data[i];
        if (std::isnan(value)) {
            continue;
        }
        if (value < minValue) {
            minValue = value;
        }
        if (value > maxValue) {
            maxValue = value;
        }
    }

    PaletteColorMapping* pcm = paletteColorMapping;
    if (volumeKind && (minValue >= 0.0f) && (maxValue <= 255.0f)) {
        pcm->setThresholdType(PaletteThresholdTypeEnum::THRESHOLD_TYPE_OFF);
        pcm->setSelectedPaletteName(Palette::GRAY_INTERP_POSITIVE_PALETTE_NAME);
        pcm->setInterpolatePaletteFlag(true);
        pcm->setScaleMode(PaletteScaleModeEnum::MODE_AUTO_SCALE_PERCENTAGE);
        pcm->setAutoScalePercentageNegativeMaximum(98.0f);
        pcm->setAutoScalePercentageNegativeMinimum(2.0f);
        pcm->setAutoScalePercentagePositiveMinimum(2.0f);
        pcm->setAutoScalePercentagePositiveMaximum(98.0f);
    } else if (anatomical) {
        pcm->setThresholdType(PaletteThresholdTypeEnum::THRESHOLD_TYPE_OFF);
        pcm->setSelectedPaletteName(Palette::GRAY_INTERP_PALETTE_NAME);
        pcm->setInterpolatePaletteFlag(true);
        if (depth) {
            pcm->setScaleMode(PaletteScaleModeEnum::MODE_USER_SCALE);
            pcm->setUserScaleNegativeMaximum(-30.0f);
            pcm->setUserScaleNegativeMinimum(0.0f);
            pcm->setUserScalePositiveMinimum(0.0f);
            pcm->setUserScalePositiveMaximum(10.0f);
        } else {
            pcm->setScaleMode(PaletteScaleModeEnum::MODE_AUTO_SCALE_ABSOLUTE_PERCENTAGE);
            pcm->setAutoScalePercentageNegativeMaximum(98.0f);
            pcm->setAutoScalePercentageNegativeMinimum(2.0f);
            pcm->setAutoScalePercentagePositiveMinimum(2.0f);
            pcm->setAutoScalePercentagePositiveMaximum(98.0f);
        }
        pcm->setDisplayNegativeDataFlag(true);
        pcm->setDisplayPositiveDataFlag(true);
        pcm->setDisplayZeroDataFlag(true);
    } else {
        pcm->setThresholdType(PaletteThresholdTypeEnum::THRESHOLD_TYPE_OFF);
        pcm->setSelectedPaletteName(Palette::ROY_BIG_BL_PALETTE_NAME);
        pcm->setInterpolatePaletteFlag(true);
        pcm->setScaleMode(PaletteScaleModeEnum::MODE_AUTO_SCALE_ABSOLUTE_PERCENTAGE);
        pcm->setAutoScalePercentageNegativeMaximum(98.0f);
        pcm->setAutoScalePercentageNegativeMinimum(2.0f);
        pcm->setAutoScalePercentagePositiveMinimum(2.0f);
        pcm->setAutoScalePercentagePositiveMaximum(98.0f);
        pcm->setDisplayNegativeDataFlag(true);
        pcm->setDisplayPositiveDataFlag(true);
        pcm->setDisplayZeroDataFlag(false);
    }
    pcm->clearModified();
}

namespace {
struct NamedRgb
{
    const char* name;
    int32_t red;
    int32_t green;
    int32_t blue;
};

struct Point
{
    float scalar;
    const char* colorName;
};

/// Components in entry order for colours named prefix + index.
struct Rgb
{
    int32_t red;
    int32_t green;
    int32_t blue;
};

AString twoDigits(const int32_t n)
{
    return AString::number(n).rightJustified(2, '0');
}
} // namespace

void PaletteFile::addDefaultPalettes()
{
    const bool modifiedStatus = isModified();

    auto addColors = [this](std::initializer_list<NamedRgb> colors) {
        for (const NamedRgb& c : colors) {
            addColor(c.name, c.red, c.green, c.blue);
        }
    };
    auto addNumberedColors = [this](const AString& prefix, const int32_t firstNumber, const bool twoDigitNumbers,
                                    std::initializer_list<Rgb> colors) {
        int32_t n = firstNumber;
        for (const Rgb& c : colors) {
            addColor(prefix + (twoDigitNumbers ? twoDigits(n) : AString::number(n)), c.red, c.green, c.blue);
            n++;
        }
    };
    // A block is skipped, its colours too, when the file already holds its guard palette.
    auto blockNeeded = [this](const AString& guardName) { return getPaletteByName(guardName) == nullptr; };
    auto buildPalette = [this](const AString& name, std::initializer_list<Point> points) {
        Palette palette;
        palette.setName(name);
        for (const Point& p : points) {
            palette.addScalarAndColor(p.scalar, p.colorName);
        }
        addPalette(&palette);
    };
    auto buildPaletteFromLists = [this](const AString& name, const std::vector<float>& scalars,
                                        const std::vector<AString>& colorNames) {
        Palette palette;
        palette.setName(name);
        for (size_t i = 0; i < scalars.size(); i++) {
            palette.addScalarAndColor(scalars[i], colorNames[i]);
        }
        addPalette(&palette);
    };
    // Points given by colour value at the scalars 1, 0 and -1; each colour is named after the palette.
    auto buildPaletteFromValues = [this](const AString& name, std::initializer_list<Rgb> points) {
        Palette palette;
        palette.setName(name);
        float scalar = 1.0f;
        for (const Rgb& p : points) {
            addPaletteScalarAndColor(&palette, scalar, p.red, p.green, p.blue);
            scalar -= 1.0f;
        }
        addPalette(&palette);
    };

    addColors({{"none", 255, 255, 255}, {"_yellow", 255, 255, 0}, {"_black", 0, 0, 0}, {"_orange", 255, 105, 0}});

    if (blockNeeded(Palette::ROY_BIG_BL_PALETTE_NAME)) {
        addColors({{"_RGB_255_255_0", 255, 255, 0},
                   {"_RGB_255_200_0", 255, 200, 0},
                   {"_RGB_255_120_0", 255, 120, 0},
                   {"_RGB_255_0_0", 255, 0, 0},
                   {"_RGB_200_0_0", 200, 0, 0},
                   {"_RGB_150_0_0", 150, 0, 0},
                   {"_RGB_100_0_0", 100, 0, 0},
                   {"_RGB_60_0_0", 60, 0, 0},
                   {"_RGB_0_0_80", 0, 0, 80},
                   {"_RGB_0_0_170", 0, 0, 170},
                   {"_RGB_75_0_125", 75, 0, 125},
                   {"_RGB_125_0_160", 125, 0, 160},
                   {"_RGB_75_125_0", 75, 125, 0},
                   {"_RGB_0_200_0", 0, 200, 0},
                   {"_RGB_0_255_0", 0, 255, 0},
                   {"_RGB_0_255_255", 0, 255, 255}});
        buildPalette(Palette::ROY_BIG_BL_PALETTE_NAME, {{1.0f, "_RGB_255_255_0"},
                                                        {0.875f, "_RGB_255_200_0"},
                                                        {0.75f, "_RGB_255_120_0"},
                                                        {0.625f, "_RGB_255_0_0"},
                                                        {0.5f, "_RGB_200_0_0"},
                                                        {0.375f, "_RGB_150_0_0"},
                                                        {0.25f, "_RGB_100_0_0"},
                                                        {0.125f, "_RGB_60_0_0"},
                                                        {0.0f, "_black"},
                                                        {-0.125f, "_RGB_0_0_80"},
                                                        {-0.25f, "_RGB_0_0_170"},
                                                        {-0.375f, "_RGB_75_0_125"},
                                                        {-0.5f, "_RGB_125_0_160"},
                                                        {-0.625f, "_RGB_75_125_0"},
                                                        {-0.75f, "_RGB_0_200_0"},
                                                        {-0.875f, "_RGB_0_255_0"},
                                                        {-0.99f, "_RGB_0_255_255"},
                                                        {-1.0f, "_RGB_0_255_255"}});
    }

    addColors({{"_oran-yell", 255, 153, 0},
               {"_red", 255, 0, 0},
               {"_cyan", 0, 255, 255},
               {"_green", 0, 255, 0},
               {"_limegreen", 16, 176, 16},
               {"_violet", 226, 81, 226},
               {"_hotpink", 255, 56, 141},
               {"_white", 255, 255, 255},
               {"_gry-dd", 221, 221, 221},
               {"_gry-bb", 187, 187, 187},
               {"_purple2", 102, 0, 51},
               {"_blue_halvex11", 51, 51, 76},
               {"_blue_halvex9", 76, 76, 127},
               {"_blue_halvex7", 127, 127, 204}});

    if (blockNeeded("halvex_style")) {
        buildPalette("halvex_style",
                     {{1.0f, "_red"},           {0.9f, "_orange"},     {0.8f, "_oran-yell"},    {0.7f, "_yellow"},
                      {0.6f, "_limegreen"},     {0.5f, "_green"},      {0.4f, "_blue_halvex7"}, {0.3f, "_blue_halvex9"},
                      {0.2f, "_blue_halvex11"}, {0.1f, "_purple2"},    {0.0f, "_black"},        {-0.1f, "_cyan"},
                      {-0.2f, "_green"},        {-0.3f, "_limegreen"}, {-0.4f, "_violet"},      {-0.5f, "_hotpink"},
                      {-0.6f, "_white"},        {-0.7f, "_gry-dd"},    {-0.8f, "_gry-bb"},      {-0.9f, "_black"}});
    }

    if (blockNeeded(Palette::GRAY_INTERP_PALETTE_NAME)) {
        addColors({{"_white_gray_interp", 255, 255, 255}, {"_black_gray_interp", 0, 0, 0}});
        buildPalette(Palette::GRAY_INTERP_POSITIVE_PALETTE_NAME,
                     {{1.0f, "_white_gray_interp"}, {0.0f, "_black_gray_interp"}});
        buildPalette(Palette::GRAY_INTERP_PALETTE_NAME, {{1.0f, "_white_gray_interp"}, {-1.0f, "_black_gray_interp"}});
    }

    if (blockNeeded("PSYCH-FIXED")) {
        addColors({{"_pyell-oran", 255, 204, 0},
                   {"_poran-red", 255, 68, 0},
                   {"_pred", 255, 0, 0},
                   {"_pblue", 0, 68, 255},
                   {"_pltblue1", 0, 105, 255},
                   {"_pltblue2", 0, 153, 255},
                   {"_pbluecyan", 0, 204, 255},
                   {"_pcyan", 0, 255, 255}});
        buildPalette("PSYCH-FIXED", {{1.0f, "_yellow"},
                                     {0.75f, "_pyell-oran"},
                                     {0.5f, "_orange"},
                                     {0.25f, "_poran-red"},
                                     {0.00001f, "_pred"},
                                     {0.0000099f, "_black"},
                                     {-0.0000099f, "_black"},
                                     {-0.00001f, "_pblue"},
                                     {-0.25f, "_pltblue1"},
                                     {-0.5f, "_pltblue2"},
                                     {-0.75f, "_pbluecyan"},
                                     {-1.0f, "_pcyan"}});
    }

    addNumberedColors("_rbgyr20_", 1, true,
                      {{204, 16, 51}, {153, 32, 102}, {102, 49, 153}, {52, 65, 204}, {0, 81, 255},
                       {0, 116, 204}, {0, 151, 153},  {0, 185, 102},  {0, 220, 51},  {0, 255, 0},
                       {51, 255, 0},  {102, 255, 0},  {153, 255, 0},  {204, 255, 0}, {255, 255, 0},
                       {255, 204, 0}, {255, 153, 0},  {255, 102, 0},  {255, 51, 0},  {255, 0, 0}});

    if (blockNeeded("RBGYR20")) {
        std::vector<AString> colorNames;
        for (int32_t i = 1; i <= 20; i++) {
            colorNames.push_back("_rbgyr20_" + twoDigits(i));
        }
        buildPaletteFromLists("RBGYR20", {1.0f, 0.9f,  0.8f,  0.7f,  0.6f,  0.5f,  0.4f,  0.3f,  0.2f,  0.1f,
                                          0.0f, -0.1f, -0.2f, -0.3f, -0.4f, -0.5f, -0.6f, -0.7f, -0.8f, -0.9f},
                              colorNames);
        std::vector<float> positiveScalars = {1.0f,  0.95f, 0.9f,  0.85f, 0.8f,  0.75f, 0.7f,
                                              0.65f, 0.6f,  0.55f, 0.5f,  0.45f, 0.4f,  0.35f,
                                              0.3f,  0.25f, 0.2f,  0.15f, 0.1f,  0.05f, 0.0f};
        colorNames.push_back("none");
        buildPaletteFromLists("RBGYR20P", positiveScalars, colorNames);
    }

    if (blockNeeded("RYGBR4_positive")) {
        addColors(
            {{"rygbr4_0", 255, 0, 0}, {"rygbr4_1", 255, 255, 0}, {"rygbr4_2", 0, 180, 0}, {"rygbr4_3", 0, 0, 255}});
        buildPalette("RYGBR4_positive", {{1.0f, "rygbr4_0"},
                                         {0.75f, "rygbr4_3"},
                                         {0.5f, "rygbr4_2"},
                                         {0.25f, "rygbr4_1"},
                                         {0.0f, "rygbr4_0"},
                                         {-1.0f, "rygbr4_0"}});
    }

    if (blockNeeded("RGRBR_mirror90_pos")) {
        addColors({{"rgrbr_m9_p_red", 220, 0, 0},
                   {"rgrbr_m9_p_yellow", 255, 255, 0},
                   {"rgrbr_m9_p_green", 0, 180, 0},
                   {"rgrbr_m9_p_blue", 0, 0, 255},
                   {"rgrbr_m9_p_purple", 255, 100, 255}});
        buildPalette("RGRBR_mirror90_pos", {{1.0f, "rgrbr_m9_p_red"},
                                            {0.875f, "rgrbr_m9_p_purple"},
                                            {0.75f, "rgrbr_m9_p_blue"},
                                            {0.625f, "rgrbr_m9_p_purple"},
                                            {0.5f, "rgrbr_m9_p_red"},
                                            {0.375f, "rgrbr_m9_p_yellow"},
                                            {0.25f, "rgrbr_m9_p_green"},
                                            {0.125f, "rgrbr_m9_p_yellow"},
                                            {0.0f, "rgrbr_m9_p_red"},
                                            {-1.0f, "rgrbr_m9_p_red"}});
    }

    if (blockNeeded("Orange-Yellow")) {
        addColors({{"_oy1", 0, 0, 0},
                   {"_oy2", 130, 2, 0},
                   {"_oy3", 254, 130, 2},
                   {"_oy4", 254, 254, 126},
                   {"_oy5", 254, 254, 254}});
        buildPalette("Orange-Yellow",
                     {{1.0f, "_oy5"}, {0.5f, "_oy4"}, {0.0f, "_oy3"}, {-0.5f, "_oy2"}, {-1.0f, "_oy1"}});
    }

    if (blockNeeded("POS_NEG_ZERO")) {
        addColors({{"pos_neg_blue", 0, 0, 255}, {"pos_neg_red", 255, 0, 0}});
        buildPalette("POS_NEG_ZERO", {{1.0f, "pos_neg_red"},
                                      {0.00001f, "pos_neg_red"},
                                      {0.0000099f, "_black"},
                                      {-0.0000099f, "_black"},
                                      {-0.00001f, "pos_neg_blue"},
                                      {-1.0f, "pos_neg_blue"}});
    }

    if (blockNeeded("red-yellow")) {
        addColors({{"_red_yellow_interp_red", 255, 0, 0},
                   {"_red_yellow_interp_yellow", 255, 255, 0},
                   {"_blue_lightblue_interp_blue", 0, 0, 255},
                   {"_blue_lightblue_interp_lightblue", 0, 255, 255},
                   {"_fslview_zero", 0, 0, 0}});
        buildPalette("red-yellow", {{1.0f, "_red_yellow_interp_yellow"}, {0.0f, "_red_yellow_interp_red"}});
        buildPalette("blue-lightblue",
                     {{1.0f, "_blue_lightblue_interp_lightblue"}, {0.0f, "_blue_lightblue_interp_blue"}});
        buildPalette("FSL", {{1.0f, "_red_yellow_interp_yellow"},
                             {0.00001f, "_red_yellow_interp_red"},
                             {0.0000099f, "_fslview_zero"},
                             {-0.0000099f, "_fslview_zero"},
                             {-0.00001f, "_blue_lightblue_interp_blue"},
                             {-1.0f, "_blue_lightblue_interp_lightblue"}});
    }

    if (blockNeeded("power_surf")) {
        addColors({{"_ps_0", 255, 0, 0},
                   {"_ps_059", 0, 0, 153},
                   {"_ps_118", 255, 255, 0},
                   {"_ps_176", 255, 178, 102},
                   {"_ps_235", 0, 204, 0},
                   {"_ps_294", 255, 153, 255},
                   {"_ps_353", 0, 153, 153},
                   {"_ps_412", 0, 0, 0},
                   {"_ps_471", 76, 0, 153},
                   {"_ps_529", 51, 255, 255},
                   {"_ps_588", 255, 127, 0},
                   {"_ps_647", 153, 51, 255},
                   {"_ps_706", 0, 51, 102},
                   {"_ps_765", 51, 255, 51},
                   {"_ps_824", 0, 0, 255},
                   {"_ps_882", 255, 255, 204},
                   {"_ps_941", 0, 102, 0},
                   {"_ps_1000", 63, 63, 63}});
        buildPalette("power_surf", {{1.0f, "_ps_1000"},
                                    {0.941f, "_ps_941"},
                                    {0.882f, "_ps_882"},
                                    {0.824f, "_ps_824"},
                                    {0.765f, "_ps_765"},
                                    {0.706f, "_ps_706"},
                                    {0.647f, "_ps_647"},
                                    {0.588f, "_ps_588"},
                                    {0.529f, "_ps_529"},
                                    {0.471f, "_ps_471"},
                                    {0.412f, "_ps_412"},
                                    {0.353f, "_ps_353"},
                                    {0.294f, "_ps_294"},
                                    {0.235f, "_ps_235"},
                                    {0.176f, "_ps_176"},
                                    {0.118f, "_ps_118"},
                                    {0.059f, "_ps_059"},
                                    {0.0f, "_ps_0"}});
    }

    if (blockNeeded("black-red")) {
        addColors({{"black-red_0", 0, 0, 0},
                   {"black-red_05", 127, 0, 0},
                   {"black-red_1", 255, 0, 0},
                   {"black-green_0", 0, 0, 0},
                   {"black-green_05", 0, 127, 0},
                   {"black-green_1", 0, 255, 0},
                   {"black-blue_0", 0, 0, 0},
                   {"black-blue_05", 0, 0, 127},
                   {"black-blue_1", 0, 0, 255}});
        buildPalette("black-red", {{1.0f, "black-red_1"}, {0.0f, "black-red_05"}, {-1.0f, "black-red_0"}});
        buildPalette("black-green", {{1.0f, "black-green_1"}, {0.0f, "black-green_05"}, {-1.0f, "black-green_0"}});
        buildPalette("black-blue", {{1.0f, "black-blue_1"}, {0.0f, "black-blue_05"}, {-1.0f, "black-blue_0"}});
        buildPalette("black-red-positive", {{1.0f, "black-red_1"}, {0.0f, "black-red_0"}});
        buildPalette("black-green-positive", {{1.0f, "black-green_1"}, {0.0f, "black-green_0"}});
        buildPalette("black-blue-positive", {{1.0f, "black-blue_1"}, {0.0f, "black-blue_0"}});
    }

    if (blockNeeded("blue-black-green")) {
        buildPaletteFromValues("blue-black-green", {{0, 255, 0}, {0, 0, 0}, {0, 0, 255}});
    }
    if (blockNeeded("blue-black-red")) {
        buildPaletteFromValues("blue-black-red", {{255, 0, 0}, {0, 0, 0}, {0, 0, 255}});
    }
    if (blockNeeded("red-black-green")) {
        buildPaletteFromValues("red-black-green", {{0, 255, 0}, {0, 0, 0}, {255, 0, 0}});
    }

    if (blockNeeded("fsl_red")) {
        addColors({{"fsl_red_0", 100, 0, 0}, {"fsl_red_1", 255, 0, 0}});
        buildPalette("fsl_red", {{1.0f, "fsl_red_1"}, {0.0f, "fsl_red_0"}});
    }
    if (blockNeeded("fsl_green")) {
        addColors({{"fsl_green_0", 0, 100, 0}, {"fsl_green_1", 0, 255, 0}});
        buildPalette("fsl_green", {{1.0f, "fsl_green_1"}, {0.0f, "fsl_green_0"}});
    }
    if (blockNeeded("fsl_blue")) {
        addColors({{"fsl_blue_0", 0, 0, 100}, {"fsl_blue_1", 0, 0, 255}});
        buildPalette("fsl_blue", {{1.0f, "fsl_blue_1"}, {0.0f, "fsl_blue_0"}});
    }
    if (blockNeeded("fsl_yellow")) {
        addColors({{"fsl_yellow_0", 100, 100, 0}, {"fsl_yellow_1", 255, 255, 0}});
        buildPalette("fsl_yellow", {{1.0f, "fsl_yellow_1"}, {0.0f, "fsl_yellow_0"}});
    }

    if (blockNeeded("RedWhiteBlue")) {
        addColors({{"rwbBlue", 0, 0, 255},
                   {"rwbBlueMiddle", 127, 127, 255},
                   {"rwbWhite", 255, 255, 255},
                   {"rwbRedMiddle", 255, 127, 127},
                   {"rwbRed", 255, 0, 0}});
        buildPalette("RedWhiteBlue", {{1.0f, "rwbRed"},
                                      {0.5f, "rwbRedMiddle"},
                                      {0.0f, "rwbWhite"},
                                      {-0.5f, "rwbBlueMiddle"},
                                      {-1.0f, "rwbBlue"}});
    }

    if (blockNeeded("cool-warm")) {
        addNumberedColors("cool-warm-", 0, false,
                          {{59, 76, 192},   {68, 90, 204},   {77, 104, 215},  {87, 117, 225},  {98, 130, 234},
                           {108, 142, 241}, {119, 154, 247}, {130, 165, 251}, {141, 176, 254}, {152, 185, 255},
                           {163, 194, 255}, {174, 201, 253}, {184, 208, 249}, {194, 213, 244}, {204, 217, 238},
                           {213, 219, 230}, {221, 221, 221}, {229, 216, 209}, {236, 211, 197}, {241, 204, 185},
                           {245, 196, 173}, {247, 187, 160}, {247, 177, 148}, {247, 166, 135}, {244, 154, 123},
                           {241, 141, 111}, {236, 127, 99},  {229, 112, 88},  {222, 96, 77},   {213, 80, 66},
                           {203, 62, 56},   {192, 40, 47},   {180, 4, 38}});
        std::vector<float> scalars;
        std::vector<AString> colorNames;
        for (int32_t i = 0; i <= 32; i++) {
            // Steps of 1/16 are exact in single precision.
            scalars.push_back(1.0f - 0.0625f * static_cast<float>(i));
            colorNames.push_back("cool-warm-" + AString::number(32 - i));
        }
        buildPaletteFromLists("cool-warm", scalars, colorNames);
    }

    if (blockNeeded("spectral")) {
        addNumberedColors("spectral-", 0, false,
                          {{158, 1, 66},
                           {213, 62, 79},
                           {244, 109, 67},
                           {253, 174, 97},
                           {254, 224, 139},
                           {255, 255, 191},
                           {230, 245, 152},
                           {171, 221, 164},
                           {102, 194, 165},
                           {50, 136, 189},
                           {94, 79, 162}});
        buildPalette("spectral", {{1.0f, "spectral-0"},
                                  {0.8f, "spectral-1"},
                                  {0.6f, "spectral-2"},
                                  {0.4f, "spectral-3"},
                                  {0.2f, "spectral-4"},
                                  {0.0f, "spectral-5"},
                                  {-0.2f, "spectral-6"},
                                  {-0.4f, "spectral-7"},
                                  {-0.6f, "spectral-8"},
                                  {-0.8f, "spectral-9"},
                                  {-1.0f, "spectral-10"}});
    }

    if (blockNeeded("RY-BC-BL")) {
        addColors({{"rybcbl-y", 255, 255, 0},
                   {"rybcbl-r", 255, 0, 0},
                   {"rybcbl-bl", 0, 0, 0},
                   {"rybcbl-b", 0, 0, 255},
                   {"rybcbl-c", 0, 255, 255}});
        buildPalette(
            "RY-BC-BL",
            {{1.0f, "rybcbl-y"}, {0.5f, "rybcbl-r"}, {0.0f, "rybcbl-bl"}, {-0.5f, "rybcbl-b"}, {-1.0f, "rybcbl-c"}});
    }

    if (blockNeeded("magma")) {
        addColors({{"magma-black", 0, 0, 0}});
        addNumberedColors("magma-", 1, false,
                          {{3, 3, 15},      {9, 7, 32},      {18, 13, 49},    {28, 16, 68},    {39, 18, 88},
                           {52, 16, 105},   {66, 15, 117},   {79, 18, 123},   {92, 22, 127},   {104, 28, 129},
                           {117, 33, 129},  {129, 37, 129},  {142, 42, 129},  {155, 46, 127},  {168, 50, 125},
                           {181, 54, 122},  {194, 59, 117},  {207, 64, 112},  {219, 71, 106},  {229, 80, 100},
                           {238, 91, 94},   {244, 105, 92},  {249, 120, 93},  {251, 135, 97},  {253, 150, 104},
                           {254, 165, 113}, {254, 180, 123}, {254, 194, 135}, {254, 209, 148}, {253, 224, 161},
                           {252, 238, 176}, {252, 253, 191}});
        std::vector<float> scalars;
        std::vector<AString> colorNames;
        for (int32_t i = 0; i < 32; i++) {
            // Steps of 1/32 are exact in single precision.
            scalars.push_back(1.0f - 0.03125f * static_cast<float>(i));
            colorNames.push_back("magma-" + AString::number(32 - i));
        }
        scalars.push_back(0.0f);
        colorNames.push_back("magma-black");
        scalars.push_back(-1.0f);
        colorNames.push_back("magma-black");
        buildPaletteFromLists("magma", scalars, colorNames);
    }

    if (blockNeeded("JET256")) {
        addColors({{"_J0", 0, 0, 127},
                   {"_J1", 0, 0, 255},
                   {"_J3", 0, 255, 255},
                   {"_J5", 255, 255, 0},
                   {"_J7", 255, 0, 0},
                   {"_J8", 127, 0, 0}});
        buildPalette(
            "JET256",
            {{1.0f, "_J8"}, {0.875f, "_J7"}, {0.625f, "_J5"}, {0.375f, "_J3"}, {0.125f, "_J1"}, {0.0f, "_J0"}});
    }

    if (blockNeeded("PSYCH")) {
        buildPalette("PSYCH", {{1.0f, "_yellow"},
                               {0.75f, "_pyell-oran"},
                               {0.5f, "_orange"},
                               {0.25f, "_poran-red"},
                               {0.05f, "none"},
                               {-0.05f, "_pblue"},
                               {-0.25f, "_pltblue1"},
                               {-0.5f, "_pltblue2"},
                               {-0.75f, "_pbluecyan"}});
    }

    if (blockNeeded("PSYCH-NO-NONE")) {
        buildPalette("PSYCH-NO-NONE", {{1.0f, "_yellow"},
                                       {0.75f, "_pyell-oran"},
                                       {0.5f, "_orange"},
                                       {0.25f, "_poran-red"},
                                       {0.0f, "_pblue"},
                                       {-0.25f, "_pltblue1"},
                                       {-0.5f, "_pltblue2"},
                                       {-0.75f, "_pbluecyan"}});
    }

    if (blockNeeded("ROY-BIG")) {
        buildPalette("ROY-BIG", {{1.0f, "_RGB_255_255_0"},
                                 {0.875f, "_RGB_255_200_0"},
                                 {0.75f, "_RGB_255_120_0"},
                                 {0.625f, "_RGB_255_0_0"},
                                 {0.5f, "_RGB_200_0_0"},
                                 {0.375f, "_RGB_150_0_0"},
                                 {0.25f, "_RGB_100_0_0"},
                                 {0.125f, "_RGB_60_0_0"},
                                 {0.0f, "none"},
                                 {-0.125f, "_RGB_0_0_80"},
                                 {-0.25f, "_RGB_0_0_170"},
                                 {-0.375f, "_RGB_75_0_125"},
                                 {-0.5f, "_RGB_125_0_160"},
                                 {-0.625f, "_RGB_75_125_0"},
                                 {-0.75f, "_RGB_0_200_0"},
                                 {-0.875f, "_RGB_0_255_0"},
                                 {-0.99f, "_RGB_0_255_255"},
                                 {-1.0f, "_RGB_0_255_255"}});
    }

    if (blockNeeded("clear_brain")) {
        buildPalette("clear_brain",
                     {{1.0f, "_red"},           {0.9f, "_orange"},     {0.8f, "_oran-yell"},    {0.7f, "_yellow"},
                      {0.6f, "_limegreen"},     {0.5f, "_green"},      {0.4f, "_blue_halvex7"}, {0.3f, "_blue_halvex9"},
                      {0.2f, "_blue_halvex11"}, {0.1f, "_purple2"},    {0.0f, "none"},          {-0.1f, "_cyan"},
                      {-0.2f, "_green"},        {-0.3f, "_limegreen"}, {-0.4f, "_violet"},      {-0.5f, "_hotpink"},
                      {-0.6f, "_white"},        {-0.7f, "_gry-dd"},    {-0.8f, "_gry-bb"},      {-0.9f, "_black"}});
    }

    if (blockNeeded("vask")) {
        addColors({{"_Bright_Yellow", 238, 238, 85},
                   {"_Mustard", 221, 221, 102},
                   {"_Brown_Mustard", 221, 153, 0},
                   {"_Bright_Red", 255, 0, 0},
                   {"_Fire_Engine_Red", 221, 0, 0},
                   {"_Brick", 187, 0, 0},
                   {"_Beet", 153, 0, 0},
                   {"_Beaujolais", 119, 0, 0},
                   {"_Burgundy", 85, 0, 0},
                   {"_Thrombin", 17, 0, 0},
                   {"_Deep_Green", 0, 17, 0},
                   {"_British_Racing_Green", 0, 85, 0},
                   {"_Kelp", 0, 119, 0},
                   {"_Lime", 0, 153, 0},
                   {"_Mint", 0, 187, 0},
                   {"_Brussell_Sprout", 0, 221, 0},
                   {"_Bright_Green", 0, 255, 0},
                   {"_Periwinkle", 102, 102, 187},
                   {"_Azure", 136, 136, 238},
                   {"_Turquoise", 0, 204, 204}});
        buildPalette("vask", {{1.0f, "_Bright_Yellow"},
                              {0.9f, "_Mustard"},
                              {0.8f, "_Brown_Mustard"},
                              {0.7f, "_Bright_Red"},
                              {0.6f, "_Fire_Engine_Red"},
                              {0.5f, "_Brick"},
                              {0.4f, "_Beet"},
                              {0.3f, "_Beaujolais"},
                              {0.2f, "_Burgundy"},
                              {0.1f, "_Thrombin"},
                              {0.0f, "none"},
                              {-0.1f, "_Deep_Green"},
                              {-0.2f, "_British_Racing_Green"},
                              {-0.3f, "_Kelp"},
                              {-0.4f, "_Lime"},
                              {-0.5f, "_Mint"},
                              {-0.6f, "_Brussell_Sprout"},
                              {-0.7f, "_Bright_Green"},
                              {-0.8f, "_Periwinkle"},
                              {-0.9f, "_Azure"},
                              {-1.0f, "_Turquoise"}});
    }

    addNumberedColors("_rbgyr20_", 21, true,
                      {{157, 34, 193}, {129, 6, 165}, {255, 236, 0}, {255, 214, 0}, {255, 188, 0}, {255, 156, 0},
                       {255, 124, 0},  {255, 92, 0},  {255, 61, 0},  {255, 35, 0},  {0, 237, 18},  {0, 213, 42},
                       {0, 185, 70},   {0, 155, 100}, {0, 123, 132}, {0, 91, 164},  {0, 68, 187},  {0, 36, 219},
                       {0, 0, 255},    {255, 241, 0}, {255, 220, 0}, {255, 203, 0}, {255, 194, 0}, {255, 174, 0},
                       {255, 159, 0},  {255, 134, 0}, {255, 89, 0},  {0, 255, 45},  {0, 255, 101}, {0, 255, 165},
                       {0, 255, 221},  {0, 255, 255}, {0, 233, 255}, {0, 173, 255}, {0, 105, 255}, {255, 0, 185},
                       {255, 0, 99},   {255, 5, 0},   {255, 50, 0},  {255, 112, 0}, {255, 164, 0}, {255, 186, 0},
                       {255, 211, 0},  {66, 33, 219}, {16, 8, 246},  {0, 19, 255},  {0, 91, 255},  {0, 179, 255},
                       {0, 252, 255},  {0, 255, 205}, {0, 255, 116}, {255, 0, 249}, {98, 49, 201}});

    // The three palettes below share one layout: ten positive steps, none at zero, ten negative steps.
    const std::vector<float> tenthScalars = {1.0f,  0.9f,  0.8f,  0.7f,  0.6f,  0.5f,  0.4f,  0.3f,  0.2f,  0.1f, 0.0f,
                                             -0.1f, -0.2f, -0.3f, -0.4f, -0.5f, -0.6f, -0.7f, -0.8f, -0.9f, -1.0f};
    auto rbgyrNames = [](std::initializer_list<int32_t> numbers) {
        std::vector<AString> names;
        for (const int32_t n : numbers) {
            names.push_back((n == 0) ? AString("none") : AString("_rbgyr20_" + twoDigits(n)));
        }
        return names;
    };
    if (blockNeeded("dumor4_clrmid")) {
        buildPaletteFromLists("dumor4_clrmid", tenthScalars, rbgyrNames({20, 30, 29, 28, 27, 26, 25, 24, 23, 15, 0,
                                                                         10, 31, 32, 33, 34, 35, 36, 37, 38, 39}));
    }
    if (blockNeeded("dumor6_clrmid")) {
        buildPaletteFromLists("dumor6_clrmid", tenthScalars, rbgyrNames({20, 47, 46, 45, 44, 43, 42, 41, 40, 15, 0,
                                                                         10, 48, 49, 50, 51, 52, 53, 54, 55, 39}));
    }
    if (blockNeeded("HSB8_clrmid")) {
        buildPaletteFromLists("HSB8_clrmid", tenthScalars, rbgyrNames({15, 63, 62, 61, 60, 59, 58, 57, 56, 72, 0,
                                                                       73, 64, 65, 66, 67, 68, 69, 70, 71, 10}));
    }
    if (blockNeeded("POS_NEG")) {
        buildPalette("POS_NEG", {{1.0f, "pos_neg_red"}, {0.0001f, "none"}, {-0.0001f, "pos_neg_blue"}});
    }

    if (blockNeeded(Palette::SPECIAL_RGB_VOLUME_PALETTE_NAME)) {
        addColors({{"RGB_Volume_RED", 255, 0, 0}, {"RGB_Volume_GREEN", 0, 255, 0}, {"RGB_Volume_BLUE", 0, 0, 255}});
        buildPalette(Palette::SPECIAL_RGB_VOLUME_PALETTE_NAME,
                     {{1.0f, "RGB_Volume_BLUE"}, {0.333f, "RGB_Volume_GREEN"}, {-0.333f, "RGB_Volume_RED"}});
    }

    if (!modifiedStatus) {
        clearModified();
    }
}
