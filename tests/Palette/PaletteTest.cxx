#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <map>
#include <memory>

#include "Palette.h"

using namespace pelio;

namespace {
// Colours by letter so tests can name them: A=red, B=green, C=blue, D=yellow, E=cyan, F=magenta.
void addPoint(Palette& p, float s, const char* name)
{
    static const std::map<std::string, std::array<float, 4>> colors = {
        {"A", {1, 0, 0, 1}}, {"B", {0, 1, 0, 1}}, {"C", {0, 0, 1, 1}},   {"D", {1, 1, 0, 1}},
        {"E", {0, 1, 1, 1}}, {"F", {1, 0, 1, 1}}, {"none", {0, 0, 0, 1}}};
    const auto& c = colors.at(name);
    p.addScalarAndColor(s, name, c[0], c[1], c[2], c[3]);
}

Palette makePalette(const std::vector<std::pair<float, const char*>>& pts)
{
    Palette p;
    p.setName("test");
    for (const auto& pt : pts) {
        addPoint(p, pt.first, pt.second);
    }
    return p;
}

std::vector<std::pair<float, AString>> pointsOf(const Palette& p)
{
    std::vector<std::pair<float, AString>> out;
    for (int32_t i = 0; i < p.getNumberOfScalarsAndColors(); i++) {
        out.emplace_back(p.getScalarAndColor(i)->getScalar(), p.getScalarAndColor(i)->getColorName());
    }
    return out;
}

std::array<float, 4> colorAt(const Palette& p, float s, bool interp)
{
    std::array<float, 4> rgba;
    p.getPaletteColor(s, interp, rgba.data());
    return rgba;
}
using RGBA = std::array<float, 4>;
} // namespace

TEST(Palette, LookupRules)
{
    Palette empty;
    EXPECT_EQ(colorAt(empty, 0.3f, true), (RGBA{0, 0, 0, 1}));

    Palette two = makePalette({{1.0f, "A"}, {-1.0f, "C"}});
    EXPECT_EQ(colorAt(two, 0.0f, false), (RGBA{0.5f, 0, 0.5f, 1}));
    EXPECT_EQ(colorAt(two, 0.0f, true), (RGBA{0.5f, 0, 0.5f, 1}));
    EXPECT_EQ(colorAt(two, 1.5f, true), (RGBA{1, 0, 0, 1}));
    EXPECT_EQ(colorAt(two, -3.0f, true), (RGBA{0, 0, 1, 1}));

    Palette three = makePalette({{1.0f, "A"}, {0.0f, "B"}, {-1.0f, "C"}});
    EXPECT_EQ(colorAt(three, 0.5f, false), (RGBA{1, 0, 0, 1}));
    EXPECT_EQ(colorAt(three, 0.5f, true), (RGBA{0.5f, 0.5f, 0, 1}));
    EXPECT_EQ(colorAt(three, 0.0f, true), (RGBA{0, 1, 0, 1}));
    EXPECT_EQ(colorAt(three, 0.0f, false), (RGBA{0, 1, 0, 1}));

    Palette withNone = makePalette({{1.0f, "A"}, {0.5f, "none"}, {0.0f, "B"}, {-1.0f, "C"}});
    EXPECT_EQ(colorAt(withNone, 0.25f, true), (RGBA{0, 0, 0, 0}));
    EXPECT_EQ(colorAt(withNone, 0.75f, true), (RGBA{1, 0, 0, 1})) << "none below stops blending";

    Palette sameScalar = makePalette({{1.0f, "A"}, {0.5f, "B"}, {0.5f, "C"}, {-1.0f, "D"}});
    EXPECT_EQ(colorAt(sameScalar, 0.5f, true), (RGBA{0, 0, 1, 1}));
}

TEST(Palette, BisectionMatchesLinearScan)
{
    // Above 50 points the interval is found by bisection; it must pick what a scan would.
    Palette big;
    Palette small;
    for (int i = 0; i < 101; i++) {
        const float s = 1.0f - i * 0.02f;
        const float g = i / 100.0f;
        big.addScalarAndColor(s, "x", 1.0f - g, g, 0.0f, 1.0f);
    }
    for (float s = -1.0f; s <= 1.0f; s += 0.0037f) {
        const RGBA c = colorAt(big, s, false);
        // scan reference
        int idx = 100;
        for (int i = 0; i < 100; i++) {
            if (big.getScalarAndColor(i)->getScalar() >= s && big.getScalarAndColor(i + 1)->getScalar() < s) {
                idx = i;
                break;
            }
        }
        if (s >= 1.0f) {
            idx = 0;
        }
        EXPECT_FLOAT_EQ(c[1], big.getScalarAndColor(idx)->getColor()[1]) << s;
    }
    (void)small;
}

TEST(Palette, Inversions)
{
    using Pts = std::vector<std::pair<float, AString>>;
    Palette three = makePalette({{1.0f, "A"}, {0.0f, "B"}, {-1.0f, "C"}});
    EXPECT_EQ(pointsOf(*three.getInvertedPalette()), (Pts{{1.0f, "C"}, {0.0f, "B"}, {-1.0f, "A"}}));
    EXPECT_EQ(three.getInvertedPalette(), three.getInvertedPalette());
    EXPECT_FALSE(three.getInvertedPalette()->isModified());

    Palette five = makePalette({{1.0f, "A"}, {0.5f, "B"}, {0.0f, "C"}, {-0.5f, "D"}, {-1.0f, "E"}});
    EXPECT_EQ(pointsOf(*five.getSignSeparateInvertedPalette()),
              (Pts{{1.0f, "C"}, {0.5f, "B"}, {0.0f, "A"}, {0.0f, "E"}, {-0.5f, "D"}, {-1.0f, "C"}}));
    EXPECT_EQ(five.getSignSeparateInvertedPalette(), five.getSignSeparateInvertedPalette());

    Palette none = makePalette({{1.0f, "A"}, {0.5f, "B"}, {0.0f, "none"}, {-0.5f, "D"}, {-1.0f, "E"}});
    EXPECT_EQ(pointsOf(*none.getNoneSeparateInvertedPalette()),
              (Pts{{1.0f, "B"}, {0.5f, "A"}, {0.0f, "none"}, {-0.5f, "E"}, {-1.0f, "D"}}));

    Palette noneWithZero =
        makePalette({{1.0f, "A"}, {0.5f, "B"}, {0.0f, "none"}, {0.0f, "F"}, {-0.5f, "D"}, {-1.0f, "E"}});
    std::unique_ptr<Palette> sign(noneWithZero.createSignSeparateInvertedPalette());
    EXPECT_EQ(pointsOf(*noneWithZero.getNoneSeparateInvertedPalette()), pointsOf(*sign));

    Palette empty;
    empty.setName("e");
    EXPECT_EQ(empty.getSignSeparateInvertedPalette()->getNumberOfScalarsAndColors(), 0);
    EXPECT_EQ(empty.getSignSeparateInvertedPalette()->getName(), AString("e"));
}

TEST(Palette, ModificationAndCopies)
{
    Palette p;
    EXPECT_FALSE(p.isModified());
    p.setName("");
    EXPECT_FALSE(p.isModified());
    addPoint(p, 1.0f, "A");
    EXPECT_TRUE(p.isModified());
    Palette copy(p);
    EXPECT_FALSE(copy.isModified());
    EXPECT_EQ(copy.getNumberOfScalarsAndColors(), 1);
    EXPECT_NE(copy.getScalarAndColor(0), p.getScalarAndColor(0));
    copy.removeScalarAndColor(0);
    EXPECT_TRUE(copy.isModified());
    PaletteScalarAndColor pt(0.5f, "B");
    copy.insertScalarAndColor(pt, 0);
    EXPECT_EQ(copy.getScalarAndColor(0)->getScalar(), 0.5f);
    float mn, mx;
    Palette empty;
    empty.getMinMax(mn, mx);
    EXPECT_EQ(mn, std::numeric_limits<float>::max());
    EXPECT_EQ(mx, -std::numeric_limits<float>::max());

    PaletteScalarAndColor a(0.0f, "None");
    EXPECT_FALSE(a.isNoneColor());
    a.setColorName("none");
    EXPECT_TRUE(a.isNoneColor());
    EXPECT_TRUE(a.isModified());
    PaletteScalarAndColor b(a);
    EXPECT_FALSE(b.isModified());
    EXPECT_TRUE(b.isNoneColor());
    EXPECT_EQ(PaletteScalarAndColor(0.25f, "red", 1, 0, 0, 1).toString(),
              AString("[colorName=red, scale=0.25, rgba=1,0,0,1]"));
}

TEST(Palette, SortByName)
{
    Palette a, b, c;
    a.setName("beta");
    b.setName("Alpha");
    c.setName("gamma");
    std::vector<const PaletteBase*> v{&a, &b, &c};
    PaletteBase::sortByName(v);
    EXPECT_EQ(v[0]->getName(), AString("Alpha"));
    EXPECT_EQ(v[1]->getName(), AString("beta"));
    EXPECT_EQ(v[2]->getName(), AString("gamma"));
    EXPECT_EQ(v[0]->castToPalette(), &b);
    EXPECT_EQ(v[0]->castToPaletteNew(), nullptr);
    EXPECT_EQ(Palette::getDefaultPaletteName(), AString("ROY-BIG-BL"));
}
