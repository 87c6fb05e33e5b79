#include <gtest/gtest.h>

#include <thread>

#include "PaletteColorBarValuesModeEnum.h"
#include "PaletteEnums.h"
#include "PaletteHistogramRangeModeEnum.h"
#include "PaletteInvertModeEnum.h"
#include "PaletteNormalizationModeEnum.h"
#include "PaletteThresholdOutlineDrawingModeEnum.h"
#include "PaletteThresholdRangeModeEnum.h"

using namespace pelio;

namespace {
// Every row round-trips by name, GUI name and code, and codes follow table order.
template <typename E> void checkRoundTrips(const std::vector<const char*>& expectedNames)
{
    std::vector<typename E::Enum> all;
    E::getAllEnums(all);
    ASSERT_EQ(all.size(), expectedNames.size());
    for (size_t i = 0; i < all.size(); i++) {
        const auto v = all[i];
        EXPECT_EQ(static_cast<int>(v), static_cast<int>(i));
        EXPECT_EQ(E::toIntegerCode(v), static_cast<int32_t>(i));
        EXPECT_EQ(E::toName(v), AString(expectedNames[i]));
        bool ok = false;
        EXPECT_EQ(E::fromName(E::toName(v), &ok), v);
        EXPECT_TRUE(ok);
        ok = false;
        EXPECT_EQ(E::fromGuiName(E::toGuiName(v), &ok), v);
        EXPECT_TRUE(ok);
        ok = false;
        EXPECT_EQ(E::fromIntegerCode(static_cast<int32_t>(i), &ok), v);
        EXPECT_TRUE(ok);
    }
}

template <typename E> void checkFallback(const typename E::Enum expected)
{
    bool ok = true;
    EXPECT_EQ(E::fromName("", &ok), expected);
    EXPECT_FALSE(ok);
    ok = true;
    EXPECT_EQ(E::fromGuiName("no such", &ok), expected);
    EXPECT_FALSE(ok);
    ok = true;
    EXPECT_EQ(E::fromIntegerCode(99, &ok), expected);
    EXPECT_FALSE(ok);
    EXPECT_EQ(E::fromName("x"), expected); // null flag pointer is allowed
}
} // namespace

TEST(PaletteEnums, RowsRoundTripInTableOrder)
{
    checkRoundTrips<PaletteColorBarValuesModeEnum>({"NONE", "DATA", "PERCENTILE", "SIGN_ONLY"});
    checkRoundTrips<PaletteScaleModeEnum>(
        {"MODE_AUTO_SCALE", "MODE_AUTO_SCALE_ABSOLUTE_PERCENTAGE", "MODE_AUTO_SCALE_PERCENTAGE", "MODE_USER_SCALE"});
    checkRoundTrips<PaletteThresholdTestEnum>({"THRESHOLD_TEST_SHOW_OUTSIDE", "THRESHOLD_TEST_SHOW_INSIDE"});
    checkRoundTrips<PaletteThresholdTypeEnum>({"THRESHOLD_TYPE_OFF", "THRESHOLD_TYPE_NORMAL", "THRESHOLD_TYPE_FILE"});
    checkRoundTrips<PaletteHistogramRangeModeEnum>(
        {"PALETTE_HISTOGRAM_RANGE_ALL", "PALETTE_HISTOGRAM_RANGE_MATCH_PALETTE"});
    checkRoundTrips<PaletteInvertModeEnum>({"OFF", "POSITIVE_WITH_NEGATIVE", "POSITIVE_NEGATIVE_SEPARATE"});
    checkRoundTrips<PaletteNormalizationModeEnum>({"NORMALIZATION_ALL_MAP_DATA", "NORMALIZATION_SELECTED_MAP_DATA"});
    checkRoundTrips<PaletteThresholdOutlineDrawingModeEnum>({"OFF", "OUTLINE", "OUTLINE_AND_DATA"});
    checkRoundTrips<PaletteThresholdRangeModeEnum>({"PALETTE_THRESHOLD_RANGE_MODE_FILE",
                                                    "PALETTE_THRESHOLD_RANGE_MODE_MAP",
                                                    "PALETTE_THRESHOLD_RANGE_MODE_UNLIMITED"});
    EXPECT_EQ(PaletteThresholdTestEnum::toGuiName(PaletteThresholdTestEnum::THRESHOLD_TEST_SHOW_INSIDE),
              AString("Show Data Below Threshold"));
    EXPECT_EQ(PaletteThresholdTypeEnum::toGuiName(PaletteThresholdTypeEnum::THRESHOLD_TYPE_NORMAL), AString("Self"));
}

TEST(PaletteEnums, FailedLookupsGiveFallback)
{
    checkFallback<PaletteColorBarValuesModeEnum>(PaletteColorBarValuesModeEnum::DATA);
    checkFallback<PaletteThresholdRangeModeEnum>(PaletteThresholdRangeModeEnum::PALETTE_THRESHOLD_RANGE_MODE_MAP);
    checkFallback<PaletteScaleModeEnum>(PaletteScaleModeEnum::MODE_AUTO_SCALE);
    checkFallback<PaletteInvertModeEnum>(PaletteInvertModeEnum::OFF);
    checkFallback<PaletteThresholdTypeEnum>(PaletteThresholdTypeEnum::THRESHOLD_TYPE_OFF);
    EXPECT_EQ(PaletteColorBarValuesModeEnum::getDefaultValue(), PaletteColorBarValuesModeEnum::DATA);
}

TEST(PaletteEnums, OlderNames)
{
    struct Case
    {
        const char* text;
        bool viaGui;
        PaletteThresholdTestEnum::Enum expected;
        bool valid;
    } cases[] = {
        {"THRESHOLD_TEST_SHOW_ABOVE", false, PaletteThresholdTestEnum::THRESHOLD_TEST_SHOW_OUTSIDE, true},
        {"THRESHOLD_TEST_SHOW_BELOW", false, PaletteThresholdTestEnum::THRESHOLD_TEST_SHOW_INSIDE, true},
        {"threshold_test_show_below", false, PaletteThresholdTestEnum::THRESHOLD_TEST_SHOW_OUTSIDE, false},
        {"THRESHOLD_TEST_SHOW_BELOW", true, PaletteThresholdTestEnum::THRESHOLD_TEST_SHOW_OUTSIDE, false},
    };
    for (const Case& c : cases) {
        bool ok = !c.valid;
        const auto v = c.viaGui ? PaletteThresholdTestEnum::fromGuiName(c.text, &ok)
                                : PaletteThresholdTestEnum::fromName(c.text, &ok);
        EXPECT_EQ(v, c.expected) << c.text;
        EXPECT_EQ(ok, c.valid) << c.text;
    }
    for (const char* text : {"POSITIVE_NEGATIVE_SEPARATE NONE", "POSITIVE_NEGATIVE_SEPARATE_NONE"}) {
        bool ok = false;
        EXPECT_EQ(PaletteInvertModeEnum::fromName(text, &ok), PaletteInvertModeEnum::POSITIVE_NEGATIVE_SEPARATE);
        EXPECT_TRUE(ok);
    }
}

TEST(PaletteEnums, DisabledThresholdTypes)
{
    for (int code : {3, 4}) {
        bool ok = true;
        EXPECT_EQ(PaletteThresholdTypeEnum::fromIntegerCode(code, &ok), PaletteThresholdTypeEnum::THRESHOLD_TYPE_OFF);
        EXPECT_FALSE(ok);
    }
    using T = PaletteThresholdTypeEnum;
    const std::pair<T::Enum, T::Enum> cases[] = {
        {T::THRESHOLD_TYPE_MAPPED, T::THRESHOLD_TYPE_NORMAL},
        {T::THRESHOLD_TYPE_MAPPED_AVERAGE_AREA, T::THRESHOLD_TYPE_NORMAL},
        {T::THRESHOLD_TYPE_OFF, T::THRESHOLD_TYPE_OFF},
        {T::THRESHOLD_TYPE_NORMAL, T::THRESHOLD_TYPE_NORMAL},
        {T::THRESHOLD_TYPE_FILE, T::THRESHOLD_TYPE_FILE},
    };
    for (auto c : cases) {
        T::handleDisabledThresholdTypes(c.first);
        EXPECT_EQ(c.first, c.second);
    }
    EXPECT_FALSE(T::mappedThresholdsEnabled);
}

TEST(PaletteEnums, NameListsSortAndReplace)
{
    std::vector<AString> names{"leftover"};
    PaletteInvertModeEnum::getAllNames(names, true);
    EXPECT_EQ(names, (std::vector<AString>{"OFF", "POSITIVE_NEGATIVE_SEPARATE", "POSITIVE_WITH_NEGATIVE"}));
    PaletteColorBarValuesModeEnum::getAllGuiNames(names, true);
    EXPECT_EQ(names, (std::vector<AString>{"Data", "None", "Percentile", "Sign Only"}));
    PaletteColorBarValuesModeEnum::getAllGuiNames(names, false);
    EXPECT_EQ(names, (std::vector<AString>{"None", "Data", "Percentile", "Sign Only"}));
}

TEST(PaletteEnums, NormalizationToolTip)
{
    const AString tip = PaletteNormalizationModeEnum::getEnumToolTopInHTML();
    EXPECT_TRUE(
        tip.startsWith("<HTML><BODY>Normalization controls how data values are mapped to the color palette.  "));
    EXPECT_TRUE(tip.contains("<br><br><B>All Maps In File</B><br>   Uses data from all maps"));
    EXPECT_TRUE(tip.contains("<br><br><B>Selected Map In File</B><br>   Uses data from the selected map"));
    EXPECT_TRUE(tip.contains("data values  in different"));
    EXPECT_TRUE(tip.endsWith("coloring.<br></BODY></HTML>"));
}

TEST(PaletteEnums, FirstUseFromManyThreads)
{
    std::vector<std::thread> threads;
    std::vector<int> results(8, -1);
    for (int i = 0; i < 8; i++) {
        threads.emplace_back(
            [&results, i]() { results[i] = PaletteThresholdOutlineDrawingModeEnum::fromName("OUTLINE_AND_DATA"); });
    }
    for (auto& t : threads) {
        t.join();
    }
    for (int r : results) {
        EXPECT_EQ(r, PaletteThresholdOutlineDrawingModeEnum::OUTLINE_AND_DATA);
    }
}
