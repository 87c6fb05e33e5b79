#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "EventListenerInterface.h"
#include "EventManager.h"
#include "EventPalettesGetOperations.h"
#include "Palette.h"
#include "PaletteColorMapping.h"
#include "PaletteColorMappingSaxReader.h"
#include "TestLogCapture.h"
#include "XmlException.h"

using namespace pelio;

namespace {
/// Answers palette lookups by name from a small set of palettes.
class PaletteOwner : public EventListenerInterface
{
public:
    PaletteOwner()
    {
        if (EventManager::get() == nullptr) {
            EventManager::createEventManager();
        }
        EventManager::get()->addEventListener(this, EventTypeEnum::EVENT_PALETTES_GET_OPERATION);
    }
    ~PaletteOwner() override { EventManager::get()->removeAllEventsFromListener(this); }
    void receiveEvent(Event* event) override
    {
        auto* e = static_cast<EventPalettesGetOperations*>(event);
        e->setEventProcessed();
        for (const auto& p : m_palettes) {
            if (e->getOperation() == EventPalettesGetOperations::Operation::GET_ALL_PALETTES ||
                p->getName() == e->getPaletteName()) {
                e->addPalette(p.get());
            }
        }
    }
    Palette* add(const AString& name)
    {
        m_palettes.push_back(std::make_unique<Palette>());
        m_palettes.back()->setName(name);
        m_palettes.back()->addScalarAndColor(1.0f, "a", 1, 0, 0, 1);
        m_palettes.back()->addScalarAndColor(-1.0f, "b", 0, 0, 1, 1);
        return m_palettes.back().get();
    }
    std::vector<std::unique_ptr<Palette>> m_palettes;
};

/// Every setting changed away from its default.
PaletteColorMapping makeChangedMapping()
{
    PaletteColorMapping m;
    m.setScaleMode(PaletteScaleModeEnum::MODE_USER_SCALE);
    m.setAutoScalePercentageNegativeMaximum(97.5f);
    m.setAutoScalePercentageNegativeMinimum(3.25f);
    m.setAutoScalePercentagePositiveMinimum(4.5f);
    m.setAutoScalePercentagePositiveMaximum(96.0f);
    m.setAutoScaleAbsolutePercentageMinimum(1.5f);
    m.setAutoScaleAbsolutePercentageMaximum(99.5f);
    m.setUserScaleNegativeMaximum(-250.125f);
    m.setUserScaleNegativeMinimum(-1.5f);
    m.setUserScalePositiveMinimum(2.25f);
    m.setUserScalePositiveMaximum(300.5f);
    m.setSelectedPaletteName("a&b<c>\"d'e");
    m.setInterpolatePaletteFlag(false);
    m.setInvertedMode(PaletteInvertModeEnum::POSITIVE_NEGATIVE_SEPARATE);
    m.setDisplayPositiveDataFlag(false);
    m.setDisplayZeroDataFlag(true);
    m.setDisplayNegativeDataFlag(false);
    m.setThresholdType(PaletteThresholdTypeEnum::THRESHOLD_TYPE_FILE);
    m.setThresholdTest(PaletteThresholdTestEnum::THRESHOLD_TEST_SHOW_OUTSIDE);
    m.setThresholdRangeMode(PaletteThresholdRangeModeEnum::PALETTE_THRESHOLD_RANGE_MODE_UNLIMITED);
    m.setThresholdNormalMinimum(-2.5f);
    m.setThresholdNormalMaximum(3.5f);
    m.setThresholdMappedMinimum(-4.5f);
    m.setThresholdMappedMaximum(5.5f);
    m.setThresholdMappedAverageAreaMinimum(-6.5f);
    m.setThresholdMappedAverageAreaMaximum(7.5f);
    m.setThresholdDataName("x&y<z>\"w");
    m.setShowThresholdFailureInGreen(true);
    m.setThresholdNegMinPosMaxLinked(true);
    m.setHistogramRangeMode(PaletteHistogramRangeModeEnum::PALETTE_HISTOGRAM_RANGE_MATCH_PALETTE);
    m.setHistogramBarsVisible(false);
    m.setHistogramEnvelopeVisible(true);
    m.setHistogramBarsColor(PelioColorEnum::BLUE);
    m.setHistogramEnvelopeColor(PelioColorEnum::GREEN);
    m.setHistogramEnvelopeLineWidthPercentage(1.25f);
    m.setHistogramNumberOfBuckets(64);
    m.setColorBarNumericFormatMode(NumericFormatModeEnum::SCIENTIFIC);
    m.setColorBarPrecisionDigits(4);
    m.setColorBarNumericSubdivisionCount(3);
    m.setColorBarValuesMode(PaletteColorBarValuesModeEnum::PERCENTILE);
    m.setColorBarShowTickMarksSelected(true);
    m.setThresholdOutlineDrawingMode(PaletteThresholdOutlineDrawingModeEnum::OUTLINE_AND_DATA);
    m.setThresholdOutlineDrawingColor(PelioColorEnum::BLACK);
    return m;
}

bool sameHistogramSettings(const PaletteColorMapping& a, const PaletteColorMapping& b)
{
    return a.getHistogramRangeMode() == b.getHistogramRangeMode() &&
           a.isHistogramBarsVisible() == b.isHistogramBarsVisible() &&
           a.isHistogramEnvelopeVisible() == b.isHistogramEnvelopeVisible() &&
           a.getHistogramBarsColor() == b.getHistogramBarsColor() &&
           a.getHistogramEnvelopeColor() == b.getHistogramEnvelopeColor() &&
           a.getHistogramEnvelopeLineWidthPercentage() == b.getHistogramEnvelopeLineWidthPercentage() &&
           a.getHistogramNumberOfBuckets() == b.getHistogramNumberOfBuckets();
}

AString wrap(const AString& children, const AString& rootAttributes = " Version=\"1\"")
{
    return "<PaletteColorMapping" + rootAttributes + ">" + children + "</PaletteColorMapping>";
}
} // namespace

TEST(PaletteColorMapping, DefaultsCopyAndEquality)
{
    PaletteColorMapping a;
    EXPECT_EQ(a.getScaleMode(), PaletteScaleModeEnum::MODE_AUTO_SCALE_ABSOLUTE_PERCENTAGE);
    EXPECT_EQ(a.getSelectedPaletteName(), AString("ROY-BIG-BL"));
    EXPECT_EQ(a.getThresholdTest(), PaletteThresholdTestEnum::THRESHOLD_TEST_SHOW_INSIDE);
    EXPECT_EQ(a.getHistogramBarsColor(), PelioColorEnum::CUSTOM);
    EXPECT_EQ(a.getModifiedStatus(), ColorMappingModifiedStatus::STATUS_UNMODIFIED);
    EXPECT_FALSE(a.isThresholdingInitializedToDataRange());
    EXPECT_TRUE(a == PaletteColorMapping());

    const PaletteColorMapping changed = makeChangedMapping();
    EXPECT_TRUE(changed.isModified());
    EXPECT_FALSE(changed == a);
    PaletteColorMapping copied(changed);
    EXPECT_TRUE(copied == changed);
    EXPECT_TRUE(sameHistogramSettings(copied, changed));
    EXPECT_EQ(copied.getModifiedStatus(), ColorMappingModifiedStatus::STATUS_UNMODIFIED);
    EXPECT_TRUE(copied.isThresholdingInitializedToDataRange());
    PaletteColorMapping assigned;
    assigned = changed;
    EXPECT_TRUE(assigned == changed);
    EXPECT_FALSE(assigned.isModified());

    PaletteColorMapping partial;
    partial.copy(changed, false);
    EXPECT_TRUE(partial == changed);
    EXPECT_TRUE(sameHistogramSettings(partial, PaletteColorMapping()));
    EXPECT_TRUE(partial.isModified());
    partial.copy(changed, true);
    EXPECT_TRUE(sameHistogramSettings(partial, changed));

    PaletteColorMapping buckets;
    buckets.setHistogramNumberOfBuckets(7);
    EXPECT_TRUE(buckets == a) << "histogram settings take no part in equality";
    PaletteColorMapping nan;
    nan.setUserScalePositiveMaximum(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FALSE(nan == nan);
}

TEST(PaletteColorMapping, ModifiedStatus)
{
    PaletteColorMapping m;
    m.setUserScalePositiveMaximum(100.0f);
    m.setSelectedPaletteName("ROY-BIG-BL");
    EXPECT_EQ(m.getModifiedStatus(), ColorMappingModifiedStatus::STATUS_UNMODIFIED);
    m.setUserScalePositiveMaximum(std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(m.isModified());
    m.clearModified();
    m.setUserScalePositiveMaximum(std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(m.isModified()) << "NaN never equals the stored value";
    m.setSceneModified();
    EXPECT_FALSE(m.isModified());
    EXPECT_EQ(static_cast<int>(m.getModifiedStatus()), 1);
    m.clearModified();
    m.setThresholdingInitializedToDataRange(true);
    EXPECT_FALSE(m.isModified());
    m.setSelectedPaletteToGrayInterpolated();
    m.clearModified();
    m.setSelectedPaletteToGrayInterpolated();
    EXPECT_FALSE(m.isModified());
}

TEST(PaletteColorMapping, ThresholdsByType)
{
    PaletteColorMapping m;
    using T = PaletteThresholdTypeEnum;
    m.setThresholdMinimum(T::THRESHOLD_TYPE_OFF, 5.0f);
    EXPECT_EQ(m.getThresholdMinimum(T::THRESHOLD_TYPE_OFF), -1.0f);
    EXPECT_FALSE(m.isModified());
    m.setThresholdMinimum(T::THRESHOLD_TYPE_FILE, 5.0f);
    EXPECT_EQ(m.getThresholdNormalMinimum(), 5.0f);
    m.setThresholdMaximum(T::THRESHOLD_TYPE_MAPPED, 6.0f);
    EXPECT_EQ(m.getThresholdMappedMaximum(), 6.0f);
    m.setThresholdMaximum(T::THRESHOLD_TYPE_MAPPED_AVERAGE_AREA, 7.0f);
    EXPECT_EQ(m.getThresholdMaximum(T::THRESHOLD_TYPE_MAPPED_AVERAGE_AREA), 7.0f);
    EXPECT_EQ(m.getThresholdMaximum(static_cast<T::Enum>(5)), 0.0f);
}

TEST(PaletteColorMapping, PaletteLookupFallsBackOnce)
{
    PaletteOwner owner;
    Palette* roy = owner.add("ROY-BIG-BL");
    Palette* gray = owner.add("Gray_Interp");
    PaletteColorMapping m;
    m.setSelectedPaletteToGrayInterpolated();
    EXPECT_EQ(m.getPalette(), gray);

    TestLogCapture log;
    m.setSelectedPaletteName("No Such Palette");
    EXPECT_EQ(m.getPalette(), roy);
    PaletteColorMapping other;
    other.setSelectedPaletteName("No Such Palette");
    EXPECT_EQ(other.getPalette(), roy);
    EXPECT_EQ(log.count(LogLevelEnum::SEVERE, "Palette named No Such Palette is not a valid palette name."), 1);
    EXPECT_EQ(m.getSelectedPaletteName(), AString("No Such Palette"));
}

TEST(PaletteColorMappingXml, RoundTripOfEverySetting)
{
    const PaletteColorMapping original = makeChangedMapping();
    const AString xml = original.encodeInXML();
    const QStringList lines = xml.split('\n');
    ASSERT_EQ(lines.size(), 36) << xml.toStdString(); // 35 lines and the empty text after the last line feed
    EXPECT_EQ(lines[0], AString("<PaletteColorMapping Version=\"1\">"));
    const char* order[] = {"ScaleMode",
                           "AutoScalePercentageValues",
                           "AutoScaleAbsolutePercentageValues",
                           "UserScaleValues",
                           "PaletteName",
                           "InterpolatePalette",
                           "InvertPalette",
                           "DisplayPositiveData",
                           "DisplayZeroData",
                           "DisplayNegativeData",
                           "ThresholdTest",
                           "ThresholdType",
                           "ThresholdFailureInGreen",
                           "ThresholdNormalValues",
                           "ThresholdMappedValues",
                           "ThresholdMappedAvgAreaValues",
                           "ThresholdDataName",
                           "ThresholdRangeMode",
                           "ThresholdLowHighLinked",
                           "ThresholdOutlineDrawingMode",
                           "ThresholdOutlineDrawingColor",
                           "HistogramRangeMode",
                           "HistogramBarsVisible",
                           "HistogramEnvelopeVisible",
                           "HistogramBarsColor",
                           "HistogramEnvelopeColor",
                           "HistogramEnvelopeLineWidthPercentage",
                           "HistogramNumberOfBuckets",
                           "NumericFormatMode",
                           "PrecisionDigits",
                           "NumericSubivisions",
                           "ColorBarValuesMode",
                           "ShowTickMarksSelected"};
    for (int i = 0; i < 33; i++) {
        EXPECT_TRUE(lines[i + 1].startsWith("   <" + AString(order[i]) + ">")) << lines[i + 1].toStdString();
    }
    EXPECT_EQ(lines[34], AString("</PaletteColorMapping>"));
    EXPECT_TRUE(xml.contains("<PaletteName>a&amp;b&lt;c")) << xml.toStdString();

    PaletteColorMapping decoded;
    decoded.decodeFromStringXML(xml);
    EXPECT_TRUE(decoded == original) << decoded.encodeInXML().toStdString();
    EXPECT_TRUE(sameHistogramSettings(decoded, original));
    EXPECT_EQ(decoded.getSelectedPaletteName(), AString("a&b<c>\"d'e"));
    EXPECT_EQ(decoded.getThresholdDataName(), AString("x&y<z>\"w"));
    EXPECT_TRUE(decoded.isShowThresholdFailureInGreen());
    EXPECT_TRUE(decoded.isThresholdingInitializedToDataRange());
}

TEST(PaletteColorMappingXml, DefaultDocument)
{
    const AString xml = PaletteColorMapping().encodeInXML();
    EXPECT_TRUE(xml.contains(
        "   <AutoScalePercentageValues>98.000000 2.000000 2.000000 98.000000</AutoScalePercentageValues>\n"));
    EXPECT_TRUE(xml.contains("   <UserScaleValues>-100.000000 0.000000 0.000000 100.000000</UserScaleValues>\n"));
    EXPECT_TRUE(xml.contains("   <ThresholdDataName></ThresholdDataName>\n"));
    EXPECT_TRUE(xml.contains("   <HistogramEnvelopeLineWidthPercentage>0.5</HistogramEnvelopeLineWidthPercentage>\n"));
    EXPECT_TRUE(xml.endsWith("</PaletteColorMapping>\n"));
    PaletteColorMapping decoded;
    decoded.decodeFromStringXML(xml);
    EXPECT_EQ(decoded.getThresholdRangeMode(), PaletteThresholdRangeModeEnum::PALETTE_THRESHOLD_RANGE_MODE_FILE);
}

TEST(PaletteColorMappingXml, OlderNamesAndLenientElements)
{
    struct Case
    {
        const char* children;
        std::function<bool(const PaletteColorMapping&)> check;
    };
    using M = PaletteColorMapping;
    const std::vector<Case> cases = {
        {"<ThresholdTest>THRESHOLD_TEST_SHOW_ABOVE</ThresholdTest>",
         [](const M& m) { return m.getThresholdTest() == PaletteThresholdTestEnum::THRESHOLD_TEST_SHOW_OUTSIDE; }},
        {"<ThresholdTest>THRESHOLD_TEST_SHOW_BELOW</ThresholdTest>",
         [](const M& m) { return m.getThresholdTest() == PaletteThresholdTestEnum::THRESHOLD_TEST_SHOW_INSIDE; }},
        {"<InvertPalette>true</InvertPalette>",
         [](const M& m) { return m.getInvertedMode() == PaletteInvertModeEnum::POSITIVE_WITH_NEGATIVE; }},
        {"<InvertPalette>POSITIVE_NEGATIVE_SEPARATE NONE</InvertPalette>",
         [](const M& m) { return m.getInvertedMode() == PaletteInvertModeEnum::POSITIVE_NEGATIVE_SEPARATE; }},
        {"<InvertPalette>false</InvertPalette>",
         [](const M& m) { return m.getInvertedMode() == PaletteInvertModeEnum::OFF; }},
        {"<HistogramColor>RED</HistogramColor>",
         [](const M& m) { return m.getHistogramBarsColor() == PelioColorEnum::RED; }},
        {"<AutoScalePercentageValues>1 2 3 4 5</AutoScalePercentageValues>",
         [](const M& m) {
             return m.getAutoScalePercentageNegativeMaximum() == 1.0f &&
                    m.getAutoScalePercentagePositiveMaximum() == 4.0f;
         }},
        {"<AutoScaleAbsolutePercentageValues>5</AutoScaleAbsolutePercentageValues>",
         [](const M& m) { return m.getAutoScaleAbsolutePercentageMinimum() == 2.0f; }},
        {"<NumericSubdivisions>5</NumericSubdivisions><NumericSubivisions>4</NumericSubivisions>",
         [](const M& m) { return m.getColorBarNumericSubdivisionCount() == 4; }},
        {"<HistogramNumberOfBuckets>abc</HistogramNumberOfBuckets><PrecisionDigits>-3</PrecisionDigits>",
         [](const M& m) { return m.getHistogramNumberOfBuckets() == 0 && m.getColorBarPrecisionDigits() == -3; }},
        {"<ThresholdType>THRESHOLD_TYPE_OFF</ThresholdType>"
         "<ThresholdRangeMode>PALETTE_THRESHOLD_RANGE_MODE_UNLIMITED</ThresholdRangeMode>",
         [](const M& m) {
             return m.getThresholdRangeMode() == PaletteThresholdRangeModeEnum::PALETTE_THRESHOLD_RANGE_MODE_FILE;
         }},
        {"<ThresholdType>THRESHOLD_TYPE_NORMAL</ThresholdType>"
         "<ThresholdRangeMode>PALETTE_THRESHOLD_RANGE_MODE_UNLIMITED</ThresholdRangeMode>",
         [](const M& m) {
             return m.getThresholdRangeMode() == PaletteThresholdRangeModeEnum::PALETTE_THRESHOLD_RANGE_MODE_UNLIMITED;
         }},
        {"<ThresholdOutlineDrawingColor>PLAID</ThresholdOutlineDrawingColor><PrecisionDigits>5</PrecisionDigits>",
         [](const M& m) {
             return m.getThresholdOutlineDrawingColor() == PelioColorEnum::WHITE && m.getColorBarPrecisionDigits() == 5;
         }},
    };
    for (const Case& c : cases) {
        PaletteColorMapping m;
        m.setInvertedMode(PaletteInvertModeEnum::POSITIVE_NEGATIVE_SEPARATE);
        EXPECT_NO_THROW(m.decodeFromStringXML(wrap(c.children))) << c.children;
        EXPECT_TRUE(c.check(m)) << c.children;
    }
    // No invert element: off, whatever the mapping held.
    PaletteColorMapping m;
    m.setInvertedMode(PaletteInvertModeEnum::POSITIVE_NEGATIVE_SEPARATE);
    m.decodeFromStringXML(wrap(""));
    EXPECT_EQ(m.getInvertedMode(), PaletteInvertModeEnum::OFF);
    for (const char* root : {"", " Version=\"0\"", " Version=\"-5\""}) {
        EXPECT_NO_THROW(PaletteColorMapping().decodeFromStringXML(wrap("", root))) << root;
    }
}

TEST(PaletteColorMappingXml, TextConversions)
{
    for (const char* t : {"1", "T", "t", "TRUE", "True", "true"}) {
        EXPECT_TRUE(PaletteColorMappingSaxReader::toBool(t)) << t;
    }
    for (const char* t : {"yes", "FALSE", " true", ""}) {
        EXPECT_FALSE(PaletteColorMappingSaxReader::toBool(t)) << t;
    }
    EXPECT_EQ(PaletteColorMappingSaxReader::toFloatVector(" 1.5  -2e1 x 4"), (std::vector<float>{1.5f, -20.0f}));
    EXPECT_TRUE(PaletteColorMappingSaxReader::toFloatVector("  ").empty());
    EXPECT_EQ(PaletteColorMappingSaxReader::toFloatVector("1 x").size(), 1u);
}

TEST(PaletteColorMappingXml, FailuresKeepEarlierSettings)
{
    struct Case
    {
        AString xml;
        const char* expectedText;
    };
    const std::vector<Case> cases = {
        {wrap("<AutoScalePercentageValues>1 2 3</AutoScalePercentageValues>"),
         "PaletteColorMappingXmlElements::auto scale percenter does not contain four values."},
        {wrap("<UserScaleValues>1 2 3</UserScaleValues>"), "does not contain four values."},
        {wrap("<ThresholdNormalValues>1 x</ThresholdNormalValues>"),
         "PaletteColorMappingXmlElements::threshild mapped normal does not contain two values."},
        {wrap("<ThresholdNormalValues></ThresholdNormalValues>"), "does not contain two values."},
        {wrap("<PrecisionDigits>7</PrecisionDigits><ThresholdType>BOGUS</ThresholdType>"
              "<ColorBarValuesMode>NONE</ColorBarValuesMode>"),
         "Invalid PaletteColorMapping::thresholdType: BOGUS"},
        {wrap("<ScaleMode>X</ScaleMode>"), "Invalid PaletteColorMapping::scaleMode: X"},
        {wrap("<HistogramEnvelopeColor>X</HistogramEnvelopeColor>"), "Invalid PelioColorEnum::Enum: X"},
        {wrap("", " Version=\"2\""), "Version of PaletteColorMapping (2) is greater than version(s) supported (1)."},
        {"<Palette></Palette>", "Root element is \"Palette\" but should be PaletteColorMapping"},
        {"<PaletteColorMapping><ScaleMode>", ""},
    };
    for (const Case& c : cases) {
        PaletteColorMapping m;
        try {
            m.decodeFromStringXML(c.xml);
            ADD_FAILURE() << "no exception for " << c.xml.toStdString();
        } catch (const XmlException& e) {
            const AString text = e.whatString();
            EXPECT_TRUE(text.startsWith("Parse Error while reading PaletteColorMapping XML")) << text.toStdString();
            EXPECT_TRUE(text.contains(c.expectedText)) << text.toStdString();
        }
        EXPECT_EQ(m.getUserScalePositiveMaximum(), 100.0f);
        EXPECT_EQ(m.getAutoScalePercentageNegativeMaximum(), 98.0f);
        EXPECT_EQ(m.getColorBarValuesMode(), PaletteColorBarValuesModeEnum::DATA) << "later elements not applied";
        if (c.xml.contains("PrecisionDigits")) {
            EXPECT_EQ(m.getColorBarPrecisionDigits(), 7) << "earlier elements stay applied";
        }
    }
}

TEST(PaletteColorMappingXml, WarningsAndFineRecords)
{
    TestLogCapture log;
    PaletteColorMapping m;
    m.decodeFromStringXML(wrap("<InvertPalette>yes</InvertPalette><Mystery>9</Mystery>"
                               "<ThresholdOutlineDrawingMode>ODD</ThresholdOutlineDrawingMode>"));
    EXPECT_EQ(log.count(LogLevelEnum::WARNING, "Invalid PaletteInvertModeEnum::Enum value \"yes\""), 1);
    EXPECT_EQ(log.count(LogLevelEnum::FINE,
                        "Unrecognized (perhaps new) palette color mapping element ignored \"Mystery\" with content: 9"),
              1);
    EXPECT_EQ(log.count(LogLevelEnum::WARNING,
                        "XML Parser Warning: Invalid PaletteThresholdOutlineDrawingModeEnum::Enum ODD"),
              1);
}
