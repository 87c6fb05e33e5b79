#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "Palette.h"
#include "PaletteNew.h"
#include "PelioException.h"

using namespace pelio;
using SC = PaletteNew::ScalarColor;

namespace {

const float kZero[3] = {0.0f, 1.0f, 0.0f};

std::unique_ptr<PaletteNew> makeStandard()
{
    // Positive: red 0.2 at 0 to 1.0 at 1 via 0.5; negative: blue 1 at -1 to 0.4 at 0
    auto p = std::make_unique<PaletteNew>(
        std::vector<SC>{SC(0.0f, 0.2f, 0.0f, 0.0f), SC(0.5f, 0.6f, 0.0f, 0.0f), SC(1.0f, 1.0f, 0.0f, 0.0f)}, kZero,
        std::vector<SC>{SC(-1.0f, 0.0f, 0.0f, 1.0f), SC(0.0f, 0.0f, 0.0f, 0.4f)});
    p->setName("Standard");
    return p;
}

void expectColor(const PaletteNew& p, float position, float r, float g, float b)
{
    float rgba[4];
    p.getPaletteColor(position, false, rgba);
    EXPECT_NEAR(rgba[0], r, 1e-6f) << "position " << position;
    EXPECT_NEAR(rgba[1], g, 1e-6f) << "position " << position;
    EXPECT_NEAR(rgba[2], b, 1e-6f) << "position " << position;
    EXPECT_EQ(rgba[3], 1.0f);
}

void expectPoints(const std::vector<SC>& got, const std::vector<SC>& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_FLOAT_EQ(got[i].scalar, want[i].scalar) << i;
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(got[i].color[c], want[i].color[c], 1e-6f) << i << "/" << c;
        }
    }
}

} // namespace

TEST(PaletteNew, ColorLookupAtSignBoundariesAndEnds)
{
    auto p = makeStandard();
    // 1e-5 in single precision lies just below 1e-5 in double precision
    expectColor(*p, 1.0e-5f, 0.0f, 1.0f, 0.0f);
    expectColor(*p, std::nextafter(1.0e-5f, 1.0f), 0.2f + 0.8f * std::nextafter(1.0e-5f, 1.0f), 0.0f, 0.0f);
    expectColor(*p, std::numeric_limits<float>::quiet_NaN(), 0.0f, 1.0f, 0.0f);
    expectColor(*p, 0.25f, 0.4f, 0.0f, 0.0f);
    expectColor(*p, 0.75f, 0.8f, 0.0f, 0.0f);
    expectColor(*p, 1.0f, 1.0f, 0.0f, 0.0f);
    expectColor(*p, 7.0f, 1.0f, 0.0f, 0.0f);
    expectColor(*p, -1.0f, 0.0f, 0.0f, 1.0f);
    expectColor(*p, -0.5f, 0.0f, 0.0f, 0.7f);
    expectColor(*p, -1.01f, 0.0f, 0.0f, 1.0f);
}

TEST(PaletteNew, ExtrapolatesJustBelowRangeButKeepsStoredColorsBeyond)
{
    // Colours outside 0..1 pass unchanged beyond the ends but are limited when interpolated
    auto p =
        std::make_unique<PaletteNew>(std::vector<SC>{SC(0.0f, 0.0f, 0.0f, 0.0f), SC(1.0f, 1.5f, 0.5f, 0.0f)}, kZero,
                                     std::vector<SC>{SC(-1.0f, 0.0f, 0.5f, 0.0f), SC(0.0f, 2.0f, 1.0f, 0.0f)});
    expectColor(*p, 2.0f, 1.5f, 0.5f, 0.0f);
    expectColor(*p, 0.9f, 1.0f, 0.45f, 0.0f);
    // -1.001 is less than 1/256 of the span below -1: extrapolated from the first segment, limited to 0..1
    float rgb[3];
    p->getNegativeColor(-1.001f, rgb);
    EXPECT_NEAR(rgb[1], 0.4995f, 1e-5f);
    EXPECT_EQ(rgb[0], 0.0f);
    p->getNegativeColor(-1.01f, rgb);
    EXPECT_EQ(rgb[1], 0.5f);
}

TEST(PaletteNew, RangeOfOneOrManyPoints)
{
    PaletteNew::PaletteRange single({SC(0.3f, 0.1f, 0.2f, 0.3f)});
    for (float s : {-5.0f, 0.3f, 9.0f}) {
        float rgb[3];
        single.getPaletteColor(s, rgb);
        EXPECT_FLOAT_EQ(rgb[0], 0.1f);
        EXPECT_FLOAT_EQ(rgb[2], 0.3f);
    }
    // Unevenly spaced points exercise the slice table and the search between its entries
    std::vector<SC> points;
    for (int i = 0; i <= 40; ++i) {
        const float s = static_cast<float>(i * i) / 1600.0f;
        points.emplace_back(s, s, 1.0f - s, (i % 2 == 0) ? 1.0f : 0.0f);
    }
    PaletteNew::PaletteRange range(points);
    for (int j = 0; j <= 1000; ++j) {
        const float s = static_cast<float>(j) / 1000.0f;
        size_t k = 0;
        while (k + 2 < points.size() && points[k + 1].scalar <= s) {
            ++k;
        }
        const float t = (s - points[k].scalar) / (points[k + 1].scalar - points[k].scalar);
        float rgb[3];
        range.getPaletteColor(s, rgb);
        EXPECT_NEAR(rgb[0], s, 1e-5f) << s;
        EXPECT_NEAR(rgb[2], points[k].color[2] * (1 - t) + points[k + 1].color[2] * t, 1e-5f) << s;
    }
}

TEST(PaletteNew, RefusesUnsortedOrEmptyPointLists)
{
    const std::vector<std::vector<SC>> bad = {
        {SC(0.0f, 0, 0, 0), SC(0.5f, 0, 0, 0), SC(0.5f, 0, 0, 0)},
        {SC(0.6f, 0, 0, 0), SC(0.4f, 0, 0, 0)},
        {},
    };
    const std::vector<SC> good = {SC(-1.0f, 0, 0, 0), SC(0.0f, 0, 0, 0)};
    for (const auto& points : bad) {
        try {
            PaletteNew p(points, kZero, good);
            FAIL() << "accepted a bad list";
        } catch (const PelioException& e) {
            EXPECT_EQ(e.whatString(), "palette ranges must use unique, ascending-sorted scalars");
        }
    }
    // Only the negative list refused: the positive range is already replaced, the rest is unchanged
    auto p = makeStandard();
    const float newZero[3] = {0.5f, 0.5f, 0.5f};
    EXPECT_THROW(p->updateRanges({SC(0.0f, 0, 0, 0), SC(1.0f, 0, 0, 0)}, newZero, bad[1]), PelioException);
    EXPECT_EQ(p->getPositiveMappings().size(), 2u);
    EXPECT_EQ(p->getNegativeMappings().size(), 2u);
    float zero[3];
    p->getZeroColor(zero);
    EXPECT_EQ(zero[0], 0.0f);
}

TEST(PaletteNew, InvertedPaletteMirrorsAboutZero)
{
    const SC A(0.0f, 0.1f, 0.0f, 0.0f), B(1.0f, 0.2f, 0.0f, 0.0f), C(-1.0f, 0.3f, 0.0f, 0.0f),
        D(0.0f, 0.4f, 0.0f, 0.0f);
    PaletteNew p({A, B}, kZero, {C, D});
    p.setName("Mirror");
    const PaletteNew* inv = p.getInvertedPalette();
    ASSERT_NE(inv, nullptr);
    EXPECT_EQ(inv->getName(), "Mirror");
    expectPoints(inv->getPositiveMappings(), {SC(0.0f, 0.4f, 0, 0), SC(1.0f, 0.3f, 0, 0)});
    expectPoints(inv->getNegativeMappings(), {SC(-1.0f, 0.2f, 0, 0), SC(0.0f, 0.1f, 0, 0)});
    for (float pos : {-0.9f, -0.3f, 0.2f, 0.75f}) {
        float a[4], b[4];
        p.getPaletteColor(pos, true, a);
        inv->getPaletteColor(-pos, true, b);
        EXPECT_NEAR(a[0], b[0], 1e-6f) << pos;
    }
    EXPECT_EQ(p.getNoneSeparateInvertedPalette(), inv);
    EXPECT_EQ(p.getInvertedPalette(), inv);
    EXPECT_EQ(p.getSignSeparateInvertedPalette(), nullptr);
    EXPECT_EQ(p.castToPalette(), nullptr);
    EXPECT_EQ(p.castToPaletteNew(), &p);
    EXPECT_EQ(p.getPaletteDesignType(), PaletteDesignTypeEnum::PALETTE_DESIGN_NEW);
}

TEST(PaletteNew, LegacyFormListsPointsFromTopDown)
{
    auto p = makeStandard();
    const Palette* legacy = p->getAsPalette();
    ASSERT_NE(legacy, nullptr);
    EXPECT_EQ(legacy->getName(), "Standard");
    const std::vector<std::pair<float, const char*>> want = {
        {1.0f, "PosColor_1.000000"}, {0.5f, "PosColor_0.500000"},      {1.0e-5f, "PosColor_0.000010"},
        {0.0f, "ZeroColor"},         {-1.0e-5f, "NegColor_-0.000010"}, {-1.0f, "NegColor_-1.000000"},
    };
    ASSERT_EQ(legacy->getNumberOfScalarsAndColors(), static_cast<int32_t>(want.size()));
    for (size_t i = 0; i < want.size(); ++i) {
        const PaletteScalarAndColor* psc = legacy->getScalarAndColor(static_cast<int32_t>(i));
        EXPECT_FLOAT_EQ(psc->getScalar(), want[i].first) << i;
        EXPECT_EQ(psc->getColorName(), want[i].second) << i;
    }
    EXPECT_EQ(p->getAsPalette(), legacy);
    p->setName("Renamed");
    EXPECT_EQ(p->getAsPalette()->getName(), "Renamed");
}

TEST(PaletteNew, CreateFromLegacyPaletteFillsMissingEnds)
{
    Palette legacy;
    legacy.addScalarAndColor(1.0f, "a", 1.0f, 0.0f, 0.0f, 1.0f);
    legacy.addScalarAndColor(0.5f, "b", 0.0f, 1.0f, 0.0f, 1.0f);
    legacy.addScalarAndColor(0.0f, "c", 0.0f, 0.0f, 1.0f, 1.0f);
    legacy.addScalarAndColor(-1.0f, "d", 1.0f, 1.0f, 0.0f, 1.0f);
    float at0[4];
    legacy.getPaletteColor(0.0f, true, at0);

    AString report;
    std::unique_ptr<PaletteNew> p(PaletteNew::createFromPalette(&legacy, report));
    EXPECT_EQ(report, "Added positive 0.0.\nAdded negative 0.0.");
    expectPoints(p->getPositiveMappings(), {SC(0.0f, at0[0], at0[1], at0[2]), SC(0.5f, 0, 1, 0), SC(1.0f, 1, 0, 0)});
    expectPoints(p->getNegativeMappings(), {SC(-1.0f, 1, 1, 0), SC(0.0f, at0[0], at0[1], at0[2])});
    float zero[3];
    p->getZeroColor(zero);
    EXPECT_EQ(zero[2], 1.0f);
    EXPECT_TRUE(p->getName().isEmpty());

    Palette empty;
    float e0[4];
    empty.getPaletteColor(0.0f, true, e0);
    std::unique_ptr<PaletteNew> q(PaletteNew::createFromPalette(&empty, report));
    EXPECT_EQ(report, "Added positive range.\nAdded negative range.\nAdded 0.0.");
    expectPoints(q->getPositiveMappings(), {SC(0.0f, 0, 0, 0), SC(1.0f, 1, 0, 0)});
    expectPoints(q->getNegativeMappings(), {SC(-1.0f, 0, 0, 1), SC(0.0f, 0, 0, 0)});
    q->getZeroColor(zero);
    EXPECT_FLOAT_EQ(zero[0], e0[0]);

    // Points out of descending order cannot form ascending ranges
    Palette unsorted;
    unsorted.addScalarAndColor(0.2f, "a", 1.0f, 0.0f, 0.0f, 1.0f);
    unsorted.addScalarAndColor(0.8f, "b", 1.0f, 0.0f, 0.0f, 1.0f);
    EXPECT_THROW(PaletteNew::createFromPalette(&unsorted, report), PelioException);
}

TEST(PaletteNew, CopyKeepsContentAndTextForm)
{
    auto p = makeStandard();
    const PaletteNew* inv = p->getInvertedPalette();
    PaletteNew copy(*p);
    EXPECT_EQ(copy.getName(), "Standard");
    EXPECT_NE(copy.getInvertedPalette(), inv);
    expectPoints(copy.getPositiveMappings(), p->getPositiveMappings());
    EXPECT_EQ(copy.toString(), "name=Standard\n"
                               "    1.00000 1,0,0\n"
                               "    0.50000 0.6,0,0\n"
                               "    0.00000 0.2,0,0\n"
                               "       zero 0,1,0\n"
                               "   0.00000 0,0,0.4\n"
                               "   -1.00000 0,0,1\n");
}

TEST(PaletteNew, PerceptualGradientOfUniformRamp)
{
    PaletteNew::PaletteRange flat({SC(0.0f, 0.5f, 0.5f, 0.5f), SC(1.0f, 0.5f, 0.5f, 0.5f)});
    for (float g : flat.getPerceptualGradient(11)) {
        EXPECT_EQ(g, 0.0f);
    }
    PaletteNew::PaletteRange ramp({SC(0.0f, 0.0f, 0.0f, 0.0f), SC(1.0f, 1.0f, 1.0f, 1.0f)});
    const std::vector<float> g = ramp.getPerceptualGradient(21);
    ASSERT_EQ(g.size(), 21u);
    for (float v : g) {
        EXPECT_GT(v, 0.0f);
        EXPECT_TRUE(std::isfinite(v));
    }
    EXPECT_THROW(ramp.getPerceptualGradient(-1), std::length_error);
}
