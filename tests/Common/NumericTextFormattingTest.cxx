#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "LogManager.h"
#include "NumericTextFormatting.h"
#include "PelioLogger.h"

using namespace pelio;

namespace {

std::vector<AString> range(NumericFormatModeEnum::Enum mode, int decimals, const std::vector<float>& values)
{
    std::vector<AString> texts(values.size(), "old");
    NumericTextFormatting::formatValueRange(mode, decimals, values.data(), texts.data(),
                                            static_cast<int32_t>(values.size()));
    return texts;
}

std::vector<AString> texts(std::initializer_list<const char*> list)
{
    std::vector<AString> result;
    for (const char* s : list) {
        result.push_back(s);
    }
    return result;
}

const float NaNf = std::numeric_limits<float>::quiet_NaN();
const double INF = std::numeric_limits<double>::infinity();

} // namespace

TEST(NumericFormatModeEnum, Lookups)
{
    bool valid = true;
    EXPECT_EQ(NumericFormatModeEnum::fromName("Decimal", &valid), NumericFormatModeEnum::AUTO);
    EXPECT_FALSE(valid);
    EXPECT_EQ(NumericFormatModeEnum::fromName("SCIENTIFIC", &valid), NumericFormatModeEnum::SCIENTIFIC);
    EXPECT_TRUE(valid);
    EXPECT_EQ(NumericFormatModeEnum::fromGuiName("Decimal", &valid), NumericFormatModeEnum::DECIMAL);
    EXPECT_TRUE(valid);
    EXPECT_EQ(NumericFormatModeEnum::toIntegerCode(NumericFormatModeEnum::SCIENTIFIC), 2);
    EXPECT_EQ(NumericFormatModeEnum::fromIntegerCode(1, &valid), NumericFormatModeEnum::DECIMAL);
    EXPECT_TRUE(valid);
    EXPECT_EQ(NumericFormatModeEnum::fromIntegerCode(-1, &valid), NumericFormatModeEnum::AUTO);
    EXPECT_FALSE(valid);
    std::vector<AString> names(5);
    NumericFormatModeEnum::getAllGuiNames(names, true);
    EXPECT_EQ(names, texts({"Auto", "Decimal", "Scientific"}));
}

TEST(NumericTextFormatting, FormatValue)
{
    struct Case
    {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {0.0f, "0"},
        {1.5f, "1.5"},
        {2.0f, "2.0"},
        {150.0f, "150"},
        {-0.25f, "-0.25"},
        {12000.0f, "1.2e+4"},
        {0.005f, "5.0e-3"},
        {0.01f, "1.0e-2"},
        {0.02f, "0.02"},
        {9.999f, "10.0"},
        {-12345.0f, "-1.235e+4"},
        {NaNf, "NaN"},
        {1.0e-20f, "1.0e-20"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumericTextFormatting::formatValue(c.value).toStdString(), c.text) << c.value;
    }
    char format = ' ';
    int32_t precision = -1;
    NumericTextFormatting::getFormatAndPrecision(0.01f, format, precision);
    EXPECT_EQ(format, 'e');
    EXPECT_EQ(precision, 3);
    NumericTextFormatting::getFormatAndPrecision(-50.0f, format, precision);
    EXPECT_EQ(format, 'f');
    EXPECT_EQ(precision, 1);
}

TEST(NumericTextFormatting, RangesShareOneFormat)
{
    EXPECT_EQ(range(NumericFormatModeEnum::AUTO, 0, {0, 0.5f, 1}), texts({"0", "0.5", "1.0"}));
    EXPECT_EQ(range(NumericFormatModeEnum::DECIMAL, 2, {0, 1000}), texts({"0.00", "1000.00"}));
    EXPECT_EQ(range(NumericFormatModeEnum::SCIENTIFIC, 2, {0, 1500}), texts({"0", "1.50e+3"}));
    EXPECT_EQ(range(NumericFormatModeEnum::AUTO, 0, {NaNf, 1, 2, 3}), texts({"NaN", "0", "0", "NaN"}));
    EXPECT_EQ(range(NumericFormatModeEnum::AUTO, 0, {0, 50000}), texts({"0", "5.0e+4"}));

    if (PelioLogger::logger == nullptr) {
        LogManager::createLogManager();
    }
    testing::internal::CaptureStderr();
    const std::vector<AString> one = range(NumericFormatModeEnum::AUTO, 0, {5});
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(one, texts({""}));
    EXPECT_NE(log.find("SEVERE: NumericTextFormatting::formatValueRange requires at least two values."),
              std::string::npos)
        << log;
}

TEST(NumericTextFormatting, NegativeAndPositiveRanges)
{
    const float neg[] = {-10, -5, 0};
    const float pos[] = {0, 5, 10};
    AString negTexts[3];
    AString posTexts[3];
    NumericTextFormatting::formatValueRangeNegPos(NumericFormatModeEnum::AUTO, 0, neg, negTexts, 3, pos, posTexts, 3);
    EXPECT_EQ(std::vector<AString>(negTexts, negTexts + 3), texts({"-10", "-5", "0"}));
    EXPECT_EQ(std::vector<AString>(posTexts, posTexts + 3), texts({"0", "5", "10"}));

    const float posFraction[] = {0, 2.5f, 10};
    NumericTextFormatting::formatValueRangeNegPos(NumericFormatModeEnum::AUTO, 0, neg, negTexts, 3, posFraction,
                                                  posTexts, 3);
    EXPECT_EQ(std::vector<AString>(negTexts, negTexts + 3), texts({"-10.0", "-5.0", "0"}));
    EXPECT_EQ(std::vector<AString>(posTexts, posTexts + 3), texts({"0", "2.5", "10.0"}));

    // Decimal mode keeps its zeros.
    NumericTextFormatting::formatValueRangeNegPos(NumericFormatModeEnum::DECIMAL, 1, neg, negTexts, 3, pos, posTexts,
                                                  3);
    EXPECT_EQ(std::vector<AString>(posTexts, posTexts + 3), texts({"0.0", "5.0", "10.0"}));

    const float four[] = {-2, -1, 1, 2};
    AString fourTexts[4];
    NumericTextFormatting::formatValueRangeNegativeAndPositive(four, fourTexts);
    EXPECT_EQ(std::vector<AString>(fourTexts, fourTexts + 4), texts({"-2.0", "-1.0", "1.0", "2.0"}));
}

TEST(NumericTextFormatting, SingleNumbersAndCleanUps)
{
    using NTF = NumericTextFormatting;
    EXPECT_EQ(NTF::formatNumberForDisplay(NumericFormatModeEnum::AUTO, -INF, 'f', 0, 2), "-Inf");
    EXPECT_EQ(NTF::formatNumberForDisplay(NumericFormatModeEnum::AUTO, INF, 'f', 0, 2), "Inf");
    EXPECT_EQ(NTF::formatNumberForDisplay(NumericFormatModeEnum::DECIMAL, 1e300, 'f', 0, 2), "Inf");
    EXPECT_EQ(NTF::formatNumberForDisplay(NumericFormatModeEnum::AUTO, -0.0, 'f', 0, 2), "0");
    EXPECT_EQ(NTF::formatNumberForDisplay(NumericFormatModeEnum::DECIMAL, -1.5, 'f', 6, 1), "-   1.5");
    EXPECT_EQ(NTF::formatNumberForDisplay(NumericFormatModeEnum::SCIENTIFIC, -0.00125, 'e', 0, 2), "-1.25e-3");

    struct Case
    {
        const char* in;
        const char* out;
    };
    const Case cleanCases[] = {
        {"1.500", "1.5"}, {"2.000", "2.0"}, {".500", ".500"},    {"-0.00", "0"},   {"0.0", "0"},
        {"-0", "0"},      {"100", "100"},   {"10.010", "10.01"}, {" 3.0 ", "3.0"},
    };
    for (const Case& c : cleanCases) {
        EXPECT_EQ(NTF::cleanZerosInValueText(c.in).toStdString(), c.out) << c.in;
    }
    const Case exponentCases[] = {
        {"1.500e+03", "1.500e+3"}, {"2.0e-00", "2.0e-0"}, {"0.000e+00", "0"}, {"e+05", "e+05"}, {"150", "150"},
    };
    for (const Case& c : exponentCases) {
        EXPECT_EQ(NTF::removeLeadingZeroFromExponent(NumericFormatModeEnum::SCIENTIFIC, c.in).toStdString(), c.out)
            << c.in;
    }
    EXPECT_EQ(NTF::removeLeadingZeroFromExponent(NumericFormatModeEnum::AUTO, "1.500e+03"), "1.5e+3");

    AString first[] = {"5.0", "", "10.00"};
    AString second[] = {"7", "2.000"};
    NTF::removeDotZeroIfAllIntegers(first, 3, second, 2);
    EXPECT_EQ(std::vector<AString>(first, first + 3), texts({"5", "", "10"}));
    EXPECT_EQ(std::vector<AString>(second, second + 2), texts({"7", "2"}));
    AString withExponent[] = {"5.0", "1.0e+4"};
    NTF::removeDotZeroIfAllIntegers(withExponent, 2, second, 0);
    EXPECT_EQ(std::vector<AString>(withExponent, withExponent + 2), texts({"5.0", "1.0e+4"}));
}
