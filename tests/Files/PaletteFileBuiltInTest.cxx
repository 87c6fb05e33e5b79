#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "GiftiLabel.h"
#include "Palette.h"
#include "PaletteFile.h"
#include "TestLogCapture.h"

using namespace pelio;

namespace {
/// Names and point counts of the built-in palettes, in the order the file holds them.
const std::vector<std::pair<const char*, int>> kBuiltIns = {{"ROY-BIG-BL", 18},
                                                            {"halvex_style", 20},
                                                            {"Gray_Interp_Positive", 2},
                                                            {"Gray_Interp", 2},
                                                            {"PSYCH-FIXED", 12},
                                                            {"RBGYR20", 20},
                                                            {"RBGYR20P", 21},
                                                            {"RYGBR4_positive", 6},
                                                            {"RGRBR_mirror90_pos", 10},
                                                            {"Orange-Yellow", 5},
                                                            {"POS_NEG_ZERO", 6},
                                                            {"red-yellow", 2},
                                                            {"blue-lightblue", 2},
                                                            {"FSL", 6},
                                                            {"power_surf", 18},
                                                            {"black-red", 3},
                                                            {"black-green", 3},
                                                            {"black-blue", 3},
                                                            {"black-red-positive", 2},
                                                            {"black-green-positive", 2},
                                                            {"black-blue-positive", 2},
                                                            {"blue-black-green", 3},
                                                            {"blue-black-red", 3},
                                                            {"red-black-green", 3},
                                                            {"fsl_red", 2},
                                                            {"fsl_green", 2},
                                                            {"fsl_blue", 2},
                                                            {"fsl_yellow", 2},
                                                            {"RedWhiteBlue", 5},
                                                            {"cool-warm", 33},
                                                            {"spectral", 11},
                                                            {"RY-BC-BL", 5},
                                                            {"magma", 34},
                                                            {"JET256", 6},
                                                            {"PSYCH", 9},
                                                            {"PSYCH-NO-NONE", 8},
                                                            {"ROY-BIG", 18},
                                                            {"clear_brain", 20},
                                                            {"vask", 21},
                                                            {"dumor4_clrmid", 21},
                                                            {"dumor6_clrmid", 21},
                                                            {"HSB8_clrmid", 21},
                                                            {"POS_NEG", 3},
                                                            {"Special-RGB-Volume", 3}};

void expectLabel(const PaletteFile& file, const int32_t key, const char* name, const int r, const int g, const int b)
{
    SCOPED_TRACE(name);
    const GiftiLabel* label = file.getColor(key);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getName(), AString(name));
    EXPECT_FLOAT_EQ(label->getRed(), r / 255.0f);
    EXPECT_FLOAT_EQ(label->getGreen(), g / 255.0f);
    EXPECT_FLOAT_EQ(label->getBlue(), b / 255.0f);
    EXPECT_FLOAT_EQ(label->getAlpha(), 1.0f);
}
} // namespace

TEST(PaletteFileBuiltIn, HoldsThePalettesInOrderUnmodified)
{
    PaletteFile file;
    EXPECT_FALSE(file.isModified());
    EXPECT_FALSE(file.isEmpty());
    ASSERT_EQ(file.getNumberOfPalettes(), static_cast<int32_t>(kBuiltIns.size()));
    for (int32_t i = 0; i < file.getNumberOfPalettes(); i++) {
        SCOPED_TRACE(kBuiltIns[i].first);
        const Palette* p = file.getPalette(i);
        EXPECT_EQ(p->getName(), AString(kBuiltIns[i].first));
        EXPECT_EQ(p->getNumberOfScalarsAndColors(), kBuiltIns[i].second);
        EXPECT_FALSE(p->isModified());
    }
    EXPECT_EQ(file.getPalette(0)->getName(), Palette::ROY_BIG_BL_PALETTE_NAME);
    EXPECT_EQ(file.getPaletteByName("ROY-BIG-BL"), file.getPalette(0));
    EXPECT_EQ(file.getPaletteByName("roy-big-bl"), nullptr);
}

TEST(PaletteFileBuiltIn, ColourTableKeysFollowEntryOrder)
{
    PaletteFile file;
    GiftiLabelTable* table = file.getLabelTable();
    EXPECT_EQ(table->getNumberOfLabels(), 299);
    const std::set<int32_t> keys = table->getKeys();
    EXPECT_EQ(*keys.begin(), 0);
    EXPECT_EQ(*keys.rbegin(), 298);
    EXPECT_EQ(table->getLabelName(0), AString("???"));

    expectLabel(file, 1, "none", 255, 255, 255);
    expectLabel(file, 4, "_orange", 255, 105, 0);
    expectLabel(file, 5, "_RGB_255_255_0", 255, 255, 0);
    expectLabel(file, 20, "_RGB_0_255_255", 0, 255, 255);
    expectLabel(file, 34, "_blue_halvex7", 127, 127, 204);
    expectLabel(file, 44, "_pcyan", 0, 255, 255);
    expectLabel(file, 45, "_rbgyr20_01", 204, 16, 51);
    expectLabel(file, 64, "_rbgyr20_20", 255, 0, 0);
    expectLabel(file, 80, "pos_neg_red", 255, 0, 0);
    expectLabel(file, 103, "_ps_1000", 63, 63, 63);
    expectLabel(file, 113, "blue-black-green_0", 0, 255, 0);
    expectLabel(file, 118, "blue-black-red_2", 0, 0, 255);
    expectLabel(file, 121, "red-black-green_2", 255, 0, 0);
    expectLabel(file, 135, "cool-warm-0", 59, 76, 192);
    expectLabel(file, 167, "cool-warm-32", 180, 4, 38);
    expectLabel(file, 178, "spectral-10", 94, 79, 162);
    expectLabel(file, 184, "magma-black", 0, 0, 0);
    expectLabel(file, 216, "magma-32", 252, 253, 191);
    expectLabel(file, 222, "_J8", 127, 0, 0);
    expectLabel(file, 242, "_Turquoise", 0, 204, 204);
    expectLabel(file, 243, "_rbgyr20_21", 157, 34, 193);
    expectLabel(file, 295, "_rbgyr20_73", 98, 49, 201);
    expectLabel(file, 298, "RGB_Volume_BLUE", 0, 0, 255);
}

TEST(PaletteFileBuiltIn, EveryPaletteDescendsFromOneWithItsTableColours)
{
    PaletteFile file;
    std::set<AString> usedColorNames;
    for (int32_t i = 0; i < file.getNumberOfPalettes(); i++) {
        const Palette* p = file.getPalette(i);
        SCOPED_TRACE(p->getName());
        ASSERT_GT(p->getNumberOfScalarsAndColors(), 0);
        EXPECT_EQ(p->getScalarAndColor(0)->getScalar(), 1.0f);
        for (int32_t j = 0; j < p->getNumberOfScalarsAndColors(); j++) {
            const PaletteScalarAndColor* psc = p->getScalarAndColor(j);
            EXPECT_GE(psc->getScalar(), -1.0f);
            if (j > 0) {
                EXPECT_LT(psc->getScalar(), p->getScalarAndColor(j - 1)->getScalar());
            }
            const GiftiLabel* color = file.getColorByName(psc->getColorName());
            ASSERT_NE(color, nullptr) << psc->getColorName().toStdString();
            float rgba[4];
            color->getColor(rgba);
            for (int k = 0; k < 4; k++) {
                EXPECT_EQ(psc->getColor()[k], rgba[k]);
            }
            EXPECT_EQ(psc->getColor()[3], 1.0f);
            usedColorNames.insert(psc->getColorName());
        }
    }
    // Entered but used by no palette.
    EXPECT_EQ(usedColorNames.count("_rbgyr20_21"), 0u);
    EXPECT_EQ(usedColorNames.count("_rbgyr20_22"), 0u);
    EXPECT_NE(file.getColorByName("_rbgyr20_22"), nullptr);

    // Scalars are the single-precision values of the decimals.
    EXPECT_EQ(file.getPaletteByName("RBGYR20")->getScalarAndColor(1)->getScalar(), 0.9f);
    EXPECT_EQ(file.getPaletteByName("RBGYR20P")->getScalarAndColor(19)->getScalar(), 0.05f);
    EXPECT_EQ(file.getPaletteByName("PSYCH-FIXED")->getScalarAndColor(5)->getScalar(), 0.0000099f);
    EXPECT_EQ(file.getPaletteByName("Special-RGB-Volume")->getScalarAndColor(2)->getScalar(), -0.333f);
}

TEST(PaletteFileBuiltIn, SampleColoursAtPositions)
{
    PaletteFile file;
    struct Case
    {
        const char* palette;
        float position;
        bool interpolate;
        float rgba[4];
    };
    const float c = 1.0f / 255.0f;
    const Case cases[] = {
        {"ROY-BIG-BL", 0.0f, false, {0, 0, 0, 1}},
        {"ROY-BIG-BL", 0.0f, true, {0, 0, 0, 1}},
        {"ROY-BIG-BL", 1.0f, false, {1, 1, 0, 1}},
        {"ROY-BIG-BL", 0.0625f, true, {30 * c, 0, 0, 1}},
        {"ROY-BIG-BL", -1.0f, false, {0, 1, 1, 1}},
        {"ROY-BIG", 0.0f, false, {0, 0, 0, 0}},
        {"ROY-BIG", -0.1f, true, {0, 0, 0, 0}},
        {"ROY-BIG", -0.125f, false, {0, 0, 80 * c, 1}},
        {"POS_NEG", 0.5f, true, {1, 0, 0, 1}},
        {"POS_NEG", 0.0001f, false, {0, 0, 0, 0}},
        {"POS_NEG", 0.0f, true, {0, 0, 0, 0}},
        {"POS_NEG", -0.0001f, false, {0, 0, 1, 1}},
        {"PSYCH", 0.05f, false, {0, 0, 0, 0}},
        {"PSYCH", -0.04f, true, {0, 0, 0, 0}},
        {"PSYCH", -0.05f, false, {0, 68 * c, 1, 1}},
        {"Gray_Interp", 0.0f, true, {0.5f, 0.5f, 0.5f, 1}},
        // Two points always blend.
        {"Gray_Interp", 0.0f, false, {0.5f, 0.5f, 0.5f, 1}},
        {"cool-warm", 0.0f, false, {221 * c, 221 * c, 221 * c, 1}},
        {"RBGYR20P", -0.5f, false, {0, 0, 0, 0}},
        {"JET256", -0.5f, true, {0, 0, 127 * c, 1}},
        {"magma", -0.5f, true, {0, 0, 0, 1}},
        {"Special-RGB-Volume", -1.0f, false, {1, 0, 0, 1}},
        {"blue-black-green", 1.0f, false, {0, 1, 0, 1}},
        {"vask", -1.0f, false, {0, 204 * c, 204 * c, 1}},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(std::string(tc.palette) + " at " + std::to_string(tc.position));
        const Palette* p = file.getPaletteByName(tc.palette);
        ASSERT_NE(p, nullptr);
        float rgba[4];
        p->getPaletteColor(tc.position, tc.interpolate, rgba);
        if (tc.rgba[3] == 0.0f) {
            EXPECT_EQ(rgba[3], 0.0f);
            continue;
        }
        for (int k = 0; k < 4; k++) {
            EXPECT_NEAR(rgba[k], tc.rgba[k], 1e-6f) << "component " << k;
        }
    }
}

TEST(PaletteFileBuiltIn, SecondBuildAddsNothingAndKeepsKeys)
{
    PaletteFile file;
    const int32_t keyBefore = file.getColorIndex("_rbgyr20_73");
    file.addDefaultPalettes();
    EXPECT_EQ(file.getNumberOfPalettes(), 44);
    EXPECT_EQ(file.getLabelTable()->getNumberOfLabels(), 299);
    EXPECT_EQ(file.getColorIndex("_rbgyr20_73"), keyBefore);
    EXPECT_EQ(file.getColorIndex("none"), 1);
    EXPECT_FALSE(file.isModified());
}

TEST(PaletteFileBuiltIn, SkippedBlockLeavesLaterPalettesMissingItsColours)
{
    PaletteFile file;
    file.clearAll();
    Palette stand;
    stand.setName("ROY-BIG-BL");
    stand.addScalarAndColor(1.0f, "_black");
    TestLogCapture log;
    file.addColor("_black", 0, 0, 0);
    file.addPalette(&stand);
    file.addDefaultPalettes();

    EXPECT_EQ(file.getNumberOfPalettes(), 44);
    EXPECT_EQ(file.getColorByName("_RGB_0_0_80"), nullptr);
    // ROY-BIG names seventeen points by the skipped block's colours.
    int severe = 0;
    for (const auto& r : log.records()) {
        if ((r.level == LogLevelEnum::SEVERE) && r.text.contains("in palette \"ROY-BIG\"")) {
            severe++;
        }
    }
    EXPECT_EQ(severe, 17);
    EXPECT_EQ(log.count(LogLevelEnum::SEVERE, "Missing color \"_RGB_0_0_80\" in palette \"ROY-BIG\""), 1);
    const Palette* royBig = file.getPaletteByName("ROY-BIG");
    ASSERT_NE(royBig, nullptr);
    float rgba[4];
    royBig->getPaletteColor(-0.125f, false, rgba);
    EXPECT_EQ(rgba[0], 1.0f);
    EXPECT_EQ(rgba[3], 1.0f);
}
