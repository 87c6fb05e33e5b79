#include <gtest/gtest.h>

#include <memory>

#include "AnnotationColorBar.h"
#include "AnnotationColorBarNumericText.h"
#include "AnnotationColorBarSection.h"
#include "DeveloperFlagsEnum.h"
#include "EventListenerInterface.h"
#include "EventManager.h"
#include "EventPalettesGetOperations.h"
#include "FastStatistics.h"
#include "Palette.h"
#include "PaletteColorMapping.h"
#include "PaletteFile.h"

using namespace pelio;

namespace {
/// Answers palette lookups from a palette file with a few extra test palettes.
class PaletteFileOwner : public EventListenerInterface
{
public:
    PaletteFileOwner()
    {
        if (EventManager::get() == nullptr) {
            EventManager::createEventManager();
        }
        EventManager::get()->addEventListener(this, EventTypeEnum::EVENT_PALETTES_GET_OPERATION);
        m_file.addColor("t_red", 255, 0, 0);
        m_file.addColor("t_green", 0, 255, 0);
        m_file.addColor("t_blue", 0, 0, 255);
        m_file.addColor("t_white", 255, 255, 255);
        add("Steps", {{1.0f, "t_red"}, {0.5f, "t_green"}, {-0.5f, "t_blue"}, {-1.0f, "t_white"}});
        add("NoneMid", {{1.0f, "t_red"}, {0.5f, "none"}, {-1.0f, "t_blue"}});
        add("Twins", {{1.0f, "t_red"}, {0.5f, "t_green"}, {0.5f, "t_blue"}, {-1.0f, "t_white"}});
    }
    ~PaletteFileOwner() override { EventManager::get()->removeAllEventsFromListener(this); }
    void receiveEvent(Event* event) override
    {
        auto* e = static_cast<EventPalettesGetOperations*>(event);
        e->setEventProcessed();
        const Palette* p = m_file.getPaletteByName(e->getPaletteName());
        if (p != nullptr) {
            e->addPalette(p);
        }
    }
    void add(const AString& name, std::initializer_list<std::pair<float, const char*>> points)
    {
        Palette p;
        p.setName(name);
        for (const auto& pt : points) {
            p.addScalarAndColor(pt.first, pt.second);
        }
        m_file.addPalette(&p);
    }
    PaletteFile m_file;
};

struct Rgba
{
    float c[4];
};

struct Expected
{
    float start;
    float end;
    Rgba startRGBA;
    Rgba endRGBA;
};

const Rgba RED{{1, 0, 0, 1}};
const Rgba GREEN{{0, 1, 0, 1}};
const Rgba BLUE{{0, 0, 1, 1}};
const Rgba WHITE{{1, 1, 1, 1}};
const Rgba BLACK{{0, 0, 0, 1}};
const Rgba GRAY{{0.5f, 0.5f, 0.5f, 1}};

void expectSections(const AnnotationColorBar& bar, const std::vector<Expected>& expected)
{
    ASSERT_EQ(bar.getNumberOfSections(), static_cast<int32_t>(expected.size()));
    for (size_t i = 0; i < expected.size(); i++) {
        SCOPED_TRACE("section " + std::to_string(i));
        const AnnotationColorBarSection* s = bar.getSection(static_cast<int32_t>(i));
        EXPECT_NEAR(s->getStartScalar(), expected[i].start, 1e-6f);
        EXPECT_NEAR(s->getEndScalar(), expected[i].end, 1e-6f);
        for (int k = 0; k < 4; k++) {
            EXPECT_NEAR(s->getStartRGBA()[k], expected[i].startRGBA.c[k], 1e-6f) << "start component " << k;
            EXPECT_NEAR(s->getEndRGBA()[k], expected[i].endRGBA.c[k], 1e-6f) << "end component " << k;
        }
    }
}

struct Label
{
    float position;
    const char* text;
    AnnotationTextAlignHorizontalEnum::Enum alignment;
};

void expectLabels(const AnnotationColorBar& bar, const std::vector<Label>& expected)
{
    ASSERT_EQ(bar.getNumberOfNumericText(), static_cast<int32_t>(expected.size()));
    for (size_t i = 0; i < expected.size(); i++) {
        SCOPED_TRACE("label " + std::to_string(i));
        const AnnotationColorBarNumericText* nt = bar.getNumericText(static_cast<int32_t>(i));
        EXPECT_FLOAT_EQ(nt->getScalar(), expected[i].position);
        EXPECT_EQ(nt->getNumericText(), AString(expected[i].text));
        EXPECT_EQ(nt->getHorizontalAlignment(), expected[i].alignment);
        EXPECT_TRUE(nt->isDrawTickMarkAtScalar());
    }
}

class PaletteColorBarTest : public ::testing::Test
{
protected:
    PaletteColorBarTest() : m_statistics(m_data.data(), static_cast<int64_t>(m_data.size()))
    {
        m_mapping.setScaleMode(PaletteScaleModeEnum::MODE_USER_SCALE);
        m_mapping.setUserScaleNegativeMaximum(-10.0f);
        m_mapping.setUserScaleNegativeMinimum(0.0f);
        m_mapping.setUserScalePositiveMinimum(0.0f);
        m_mapping.setUserScalePositiveMaximum(10.0f);
        m_mapping.setDisplayPositiveDataFlag(true);
        m_mapping.setDisplayNegativeDataFlag(true);
        m_mapping.setDisplayZeroDataFlag(true);
        m_mapping.setInterpolatePaletteFlag(false);
        m_mapping.setInvertedMode(PaletteInvertModeEnum::OFF);
        m_mapping.setThresholdType(PaletteThresholdTypeEnum::THRESHOLD_TYPE_OFF);
        m_mapping.setColorBarValuesMode(PaletteColorBarValuesModeEnum::DATA);
        m_mapping.setColorBarNumericSubdivisionCount(0);
    }
    void setup() { m_mapping.setupAnnotationColorBar(&m_statistics, &m_bar); }

    PaletteFileOwner m_owner;
    std::vector<float> m_data = {-8.0f, -4.0f, -1.0f, 0.0f, 2.0f, 5.0f, 9.0f};
    FastStatistics m_statistics;
    PaletteColorMapping m_mapping;
    AnnotationColorBar m_bar{AnnotationAttributesDefaultTypeEnum::NORMAL};
};
} // namespace

TEST_F(PaletteColorBarTest, SolidBandsBetweenNeighbouringPoints)
{
    m_mapping.setSelectedPaletteName("Steps");
    setup();
    // Nothing above the first point or below the last; the segment across zero splits in two.
    expectSections(m_bar, {{0.5f, 1.0f, RED, RED},
                           {0.0f, 0.5f, GREEN, GREEN},
                           {-0.5f, 0.0f, GREEN, GREEN},
                           {-1.0f, -0.5f, BLUE, BLUE},
                           {0.0f, 0.0f, GREEN, GREEN}});

    m_mapping.setDisplayNegativeDataFlag(false);
    setup();
    expectSections(m_bar, {{0.5f, 1.0f, RED, RED}, {0.0f, 0.5f, GREEN, GREEN}, {0.0f, 0.0f, GREEN, GREEN}});
}

TEST_F(PaletteColorBarTest, BlendedBandsTakeColoursAtTheirEnds)
{
    m_mapping.setSelectedPaletteName("Steps");
    m_mapping.setInterpolatePaletteFlag(true);
    setup();
    const Rgba mid{{0.0f, 0.5f, 0.5f, 1}};
    expectSections(m_bar, {{0.5f, 1.0f, GREEN, RED},
                           {0.0f, 0.5f, mid, GREEN},
                           {-0.5f, 0.0f, BLUE, mid},
                           {-1.0f, -0.5f, WHITE, BLUE},
                           {0.0f, 0.0f, mid, mid}});

    // Equal neighbouring scalars add nothing between them.
    m_mapping.setSelectedPaletteName("Twins");
    m_mapping.setInterpolatePaletteFlag(false);
    m_mapping.setDisplayZeroDataFlag(false);
    setup();
    expectSections(
        m_bar,
        {{0.5f, 1.0f, RED, RED}, {0.0f, 0.5f, BLUE, BLUE}, {-1.0f, 0.0f, BLUE, BLUE}, {0.0f, 0.0f, BLACK, BLACK}});
}

TEST_F(PaletteColorBarTest, TwoPointPaletteAlwaysBlends)
{
    m_mapping.setSelectedPaletteName("Gray_Interp");
    m_mapping.setInterpolatePaletteFlag(false);
    setup();
    expectSections(m_bar, {{0.0f, 1.0f, GRAY, WHITE}, {-1.0f, 0.0f, BLACK, GRAY}, {0.0f, 0.0f, GRAY, GRAY}});
}

TEST_F(PaletteColorBarTest, NonePointsGiveBackgroundOrSolidBands)
{
    m_mapping.setSelectedPaletteName("NoneMid");
    m_mapping.setInterpolatePaletteFlag(true);
    setup();
    const Rgba none{{0, 0, 0, 0}};
    // Above the none point: solid red. Below it: background at both ends.
    expectSections(
        m_bar,
        {{0.5f, 1.0f, RED, RED}, {0.0f, 0.5f, BLACK, BLACK}, {-1.0f, 0.0f, BLACK, BLACK}, {0.0f, 0.0f, none, none}});
}

TEST_F(PaletteColorBarTest, InvertModesMoveTheBands)
{
    m_mapping.setSelectedPaletteName("Steps");
    m_mapping.setInvertedMode(PaletteInvertModeEnum::POSITIVE_WITH_NEGATIVE);
    m_mapping.setDisplayNegativeDataFlag(false);
    m_mapping.setDisplayZeroDataFlag(false);
    setup();
    // The palette's negative half, placed between 0 and 1.
    expectSections(m_bar, {{0.0f, 0.5f, GREEN, GREEN}, {0.5f, 1.0f, BLUE, BLUE}, {0.0f, 0.0f, BLACK, BLACK}});

    m_mapping.setSelectedPaletteName("Gray_Interp");
    m_mapping.setInvertedMode(PaletteInvertModeEnum::POSITIVE_NEGATIVE_SEPARATE);
    m_mapping.setDisplayNegativeDataFlag(true);
    setup();
    expectSections(m_bar, {{0.00001f, 1.0f, WHITE, GRAY}, {-1.0f, -0.00001f, GRAY, BLACK}, {0.0f, 0.0f, BLACK, BLACK}});
}

TEST_F(PaletteColorBarTest, ThresholdBandsAndZeroLines)
{
    m_mapping.setSelectedPaletteName("Steps");
    m_mapping.setThresholdType(PaletteThresholdTypeEnum::THRESHOLD_TYPE_NORMAL);
    m_mapping.setThresholdNormalMinimum(-2.0f);
    m_mapping.setThresholdNormalMaximum(3.0f);
    m_mapping.setDisplayZeroDataFlag(false);
    // Bands follow the data, not the inverted palette.
    m_mapping.setInvertedMode(PaletteInvertModeEnum::POSITIVE_WITH_NEGATIVE);

    float mapped[2];
    {
        PaletteColorMapping plain(m_mapping);
        plain.setInvertedMode(PaletteInvertModeEnum::OFF);
        const float thresholds[2] = {-2.0f, 3.0f};
        plain.mapDataToPaletteNormalizedValues(&m_statistics, thresholds, mapped, 2);
    }
    EXPECT_NEAR(mapped[0], -0.2f, 1e-4f);
    EXPECT_NEAR(mapped[1], 0.3f, 1e-4f);

    m_mapping.setThresholdTest(PaletteThresholdTestEnum::THRESHOLD_TEST_SHOW_INSIDE);
    setup();
    int32_t n = m_bar.getNumberOfSections();
    ASSERT_GE(n, 3);
    const AnnotationColorBarSection* s = m_bar.getSection(n - 3);
    EXPECT_EQ(s->getStartScalar(), -1.0f);
    EXPECT_EQ(s->getEndScalar(), mapped[0]);
    s = m_bar.getSection(n - 2);
    EXPECT_EQ(s->getStartScalar(), mapped[1]);
    EXPECT_EQ(s->getEndScalar(), 1.0f);
    s = m_bar.getSection(n - 1);
    EXPECT_EQ(s->getStartScalar(), 0.0f);
    EXPECT_EQ(s->getEndScalar(), 0.0f);
    EXPECT_EQ(s->getStartRGBA()[3], 1.0f);
    EXPECT_EQ(s->getStartRGBA()[0], 0.0f);

    m_mapping.setThresholdTest(PaletteThresholdTestEnum::THRESHOLD_TEST_SHOW_OUTSIDE);
    setup();
    n = m_bar.getNumberOfSections();
    s = m_bar.getSection(n - 2);
    EXPECT_EQ(s->getStartScalar(), mapped[0]);
    EXPECT_EQ(s->getEndScalar(), mapped[1]);
    EXPECT_EQ(s->getStartRGBA()[0], 0.0f);

    const int32_t withBand = n;
    m_mapping.setThresholdType(PaletteThresholdTypeEnum::THRESHOLD_TYPE_FILE);
    setup();
    EXPECT_EQ(m_bar.getNumberOfSections(), withBand - 1);
}

TEST_F(PaletteColorBarTest, OnlyZeroShown)
{
    m_mapping.setSelectedPaletteName("ROY-BIG-BL");
    m_mapping.setDisplayPositiveDataFlag(false);
    m_mapping.setDisplayNegativeDataFlag(false);
    setup();
    // Zero line from the palette walk, then the zero-only layout.
    expectSections(m_bar, {{0.0f, 0.0f, BLACK, BLACK},
                           {-1.0f, 0.0f, BLACK, BLACK},
                           {0.0f, 1.0f, BLACK, BLACK},
                           {0.0f, 0.0f, BLACK, BLACK}});
    using A = AnnotationTextAlignHorizontalEnum;
    expectLabels(m_bar, {{0.0f, "", A::CENTER}, {0.5f, "0.0", A::CENTER}, {1.0f, "", A::CENTER}});
}

TEST_F(PaletteColorBarTest, NoPaletteLeavesNoSections)
{
    m_bar.addSection(0.0f, 1.0f, RED.c, RED.c);
    m_bar.addNumericText(0.5f, "keep", AnnotationTextAlignHorizontalEnum::CENTER, false);
    EventManager::get()->removeAllEventsFromListener(&m_owner);
    m_mapping.setSelectedPaletteName("Steps");
    setup();
    EXPECT_EQ(m_bar.getNumberOfSections(), 0);
    EXPECT_EQ(m_bar.getNumberOfNumericText(), 1);
}

TEST_F(PaletteColorBarTest, DataLabelsAcrossTheBar)
{
    using A = AnnotationTextAlignHorizontalEnum;
    m_mapping.setSelectedPaletteName("Steps");
    m_mapping.setColorBarShowTickMarksSelected(true);
    setup();
    expectLabels(m_bar, {{0.0f, "-10", A::LEFT}, {0.5f, "0", A::CENTER}, {1.0f, "10", A::RIGHT}});
    EXPECT_TRUE(m_bar.isShowTickMarksSelected());

    m_mapping.setColorBarNumericSubdivisionCount(1);
    setup();
    expectLabels(m_bar, {{0.0f, "-10", A::LEFT},
                         {0.25f, "-5", A::CENTER},
                         {0.5f, "0", A::CENTER},
                         {0.75f, "5", A::CENTER},
                         {1.0f, "10", A::RIGHT}});

    m_mapping.setColorBarNumericSubdivisionCount(2);
    m_mapping.setUserScalePositiveMaximum(9.0f);
    m_mapping.setDisplayNegativeDataFlag(false);
    setup();
    expectLabels(m_bar, {{0.0f, "0", A::LEFT},
                         {static_cast<float>(1.0 / 3.0), "3", A::CENTER},
                         {2.0f * static_cast<float>(1.0 / 3.0), "6", A::CENTER},
                         {1.0f, "9", A::RIGHT}});

    m_mapping.setColorBarShowTickMarksSelected(false);
    m_mapping.setColorBarValuesMode(PaletteColorBarValuesModeEnum::NONE);
    setup();
    EXPECT_EQ(m_bar.getNumberOfNumericText(), 0);
    EXPECT_GT(m_bar.getNumberOfSections(), 0);
    EXPECT_FALSE(m_bar.isShowTickMarksSelected());
}

TEST_F(PaletteColorBarTest, MiddleLabelJoinsDifferentNearValues)
{
    m_mapping.setSelectedPaletteName("Steps");
    m_mapping.setColorBarNumericFormatMode(NumericFormatModeEnum::DECIMAL);
    m_mapping.setColorBarPrecisionDigits(1);
    m_mapping.setUserScaleNegativeMinimum(-1.5f);
    m_mapping.setUserScalePositiveMinimum(2.0f);
    setup();
    ASSERT_EQ(m_bar.getNumberOfNumericText(), 3);
    EXPECT_EQ(m_bar.getNumericText(1)->getNumericText(), AString("-1.5/2.0"));
}

TEST_F(PaletteColorBarTest, PercentileLabelsEndInPercent)
{
    m_mapping.setSelectedPaletteName("Steps");
    m_mapping.setColorBarValuesMode(PaletteColorBarValuesModeEnum::PERCENTILE);
    m_mapping.setColorBarNumericSubdivisionCount(1);
    setup();
    ASSERT_EQ(m_bar.getNumberOfNumericText(), 5);
    for (int32_t i = 0; i < 5; i++) {
        EXPECT_TRUE(m_bar.getNumericText(i)->getNumericText().endsWith("%")) << i;
    }
    // Beyond the data on both sides: every value is at the top percentile.
    EXPECT_TRUE(m_bar.getNumericText(0)->getNumericText().startsWith("100"))
        << m_bar.getNumericText(0)->getNumericText().toStdString();
    EXPECT_TRUE(m_bar.getNumericText(4)->getNumericText().startsWith("100"));
    EXPECT_EQ(m_bar.getNumericText(2)->getNumericText(), AString("0%"));
}

TEST_F(PaletteColorBarTest, SignOnlyLabels)
{
    using A = AnnotationTextAlignHorizontalEnum;
    const AString minus = AString("(") + QChar(0x2014) + ")";
    m_mapping.setSelectedPaletteName("Steps");
    m_mapping.setColorBarValuesMode(PaletteColorBarValuesModeEnum::SIGN_ONLY);
    struct Case
    {
        bool pos, neg, zero;
        std::vector<std::pair<float, AString>> labels;
        std::vector<A::Enum> alignments;
    };
    const Case cases[] = {
        {true, true, true, {{0.0f, minus}, {0.5f, "0"}, {1.0f, "(+)"}}, {A::LEFT, A::CENTER, A::RIGHT}},
        {true, false, false, {{0.0f, "0"}, {1.0f, "(+)"}}, {A::LEFT, A::RIGHT}},
        {false, true, true, {{0.0f, minus}, {1.0f, "0"}}, {A::LEFT, A::CENTER}},
        {false, false, true, {{0.5f, "0"}}, {A::CENTER}},
        {false, false, false, {}, {}},
    };
    for (const Case& tc : cases) {
        m_mapping.setDisplayPositiveDataFlag(tc.pos);
        m_mapping.setDisplayNegativeDataFlag(tc.neg);
        m_mapping.setDisplayZeroDataFlag(tc.zero);
        setup();
        ASSERT_EQ(m_bar.getNumberOfNumericText(), static_cast<int32_t>(tc.labels.size()));
        for (size_t i = 0; i < tc.labels.size(); i++) {
            const AnnotationColorBarNumericText* nt = m_bar.getNumericText(static_cast<int32_t>(i));
            EXPECT_EQ(nt->getScalar(), tc.labels[i].first);
            EXPECT_EQ(nt->getNumericText(), tc.labels[i].second);
            EXPECT_EQ(nt->getHorizontalAlignment(), tc.alignments[i]);
        }
    }
}

TEST(PaletteColorMappingZeroText, WhichTextsReadAsZero)
{
    const PaletteColorMapping m;
    for (const char* zero : {"", "-0.00", "+0", "0", "."}) {
        EXPECT_TRUE(m.isZeroNumericText(zero)) << zero;
    }
    for (const char* other : {"0.5", "1", "0e0", " 0"}) {
        EXPECT_FALSE(m.isZeroNumericText(other)) << other;
    }
}

TEST_F(PaletteColorBarTest, FlippedPaletteLayoutUnderDeveloperSwitch)
{
    struct FlagGuard
    {
        FlagGuard() { DeveloperFlagsEnum::setFlag(DeveloperFlagsEnum::DEVELOPER_FLAG_FLIP_PALETTE_NOT_DATA, true); }
        ~FlagGuard() { DeveloperFlagsEnum::setFlag(DeveloperFlagsEnum::DEVELOPER_FLAG_FLIP_PALETTE_NOT_DATA, false); }
    } guard;
    m_mapping.setSelectedPaletteName("Steps");
    setup();
    // One band per coloured point down to the next point; no zero line of its own.
    expectSections(m_bar, {{0.5f, 1.0f, RED, RED}, {-0.5f, 0.5f, GREEN, GREEN}, {-1.0f, -0.5f, BLUE, BLUE}});

    m_mapping.setInterpolatePaletteFlag(true);
    m_mapping.setDisplayNegativeDataFlag(false);
    setup();
    expectSections(m_bar, {{0.5f, 1.0f, GREEN, RED}, {0.0f, 0.5f, BLUE, GREEN}});

    // Only zero shown: the zero colour comes from the band that spans zero.
    m_mapping.setInterpolatePaletteFlag(false);
    m_mapping.setDisplayPositiveDataFlag(false);
    setup();
    expectSections(m_bar, {{-1.0f, 0.0f, BLACK, BLACK}, {0.0f, 1.0f, BLACK, BLACK}, {0.0f, 0.0f, GREEN, GREEN}});
}
