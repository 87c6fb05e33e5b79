#pragma once

#include "AString.h"
#include "NumericFormatModeEnum.h"
#include "PelioObject.h"

namespace pelio {

/// Formats numbers for scales and editors, sharing one notation across the labels of a scale.
class NumericTextFormatting : public PelioObject
{
public:
    virtual ~NumericTextFormatting();

    static AString formatValue(const float value);

    static void formatValuesIndividually(const float* values, AString* textsOut, const int32_t count);

    static void formatValueRange(const NumericFormatModeEnum::Enum mode, const int32_t numberOfDecimals,
                                 const float* values, AString* textsOut, const int32_t count);

    static void formatValueRange(const float* values, AString* textsOut, const int32_t count);

    static void formatValueRangeNegPos(const NumericFormatModeEnum::Enum mode, const int32_t numberOfDecimals,
                                       const float* negValues, AString* negTextsOut, const int32_t negCount,
                                       const float* posValues, AString* posTextsOut, const int32_t posCount);

    static void formatValueRangeNegativeAndPositive(const float values[4], AString textsOut[4]);

    static void getFormatAndPrecision(const float value, char& formatOut, int32_t& precisionOut);

    static AString formatNumberForDisplay(const NumericFormatModeEnum::Enum mode, const double value, const char format,
                                          const int32_t fieldWidth, const int32_t precision);

    static AString cleanZerosInValueText(const AString& text);

    static AString removeLeadingZeroFromExponent(const NumericFormatModeEnum::Enum mode, const AString& text);

    static void removeDotZeroIfAllIntegers(AString* textsOne, const int32_t countOne, AString* textsTwo,
                                           const int32_t countTwo);

private:
    NumericTextFormatting();
};

} // namespace pelio
