#include "NumericTextFormatting.h"

#include <cmath>

#include <QRegularExpression>

#include "PelioLogger.h"

using namespace pelio;

NumericTextFormatting::NumericTextFormatting() {}

NumericTextFormatting::~NumericTextFormatting() {}

void NumericTextFormatting::getFormatAndPrecision(const float value, char& formatOut, int32_t& precisionOut)
{
    const float magnitude = std::fabs(value);
    formatOut = 'e';
    precisionOut = 3;
    if (magnitude >= 10000.0f) {
        formatOut = 'e';
        precisionOut = 3;
    } else if (magnitude >= 100.0f) {
        formatOut = 'f';
        precisionOut = 0;
    } else if (magnitude >= 10.0f) {
        formatOut = 'f';
        precisionOut = 1;
    } else if (magnitude >= 1.0f) {
        formatOut = 'f';
        precisionOut = 2;
    } else if (static_cast<double>(magnitude) >= 0.01) {
        // Compared in double: the float nearest 0.01 lies just below it and goes scientific.
        formatOut = 'f';
        precisionOut = 3;
    }
}

AString NumericTextFormatting::formatValue(const float value)
{
    char format = 'f';
    int32_t precision = 0;
    getFormatAndPrecision(value, format, precision);
    return formatNumberForDisplay(NumericFormatModeEnum::AUTO, value, format, 0, precision);
}

void NumericTextFormatting::formatValuesIndividually(const float* values, AString* textsOut, const int32_t count)
{
    for (int32_t i = 0; i < count; ++i) {
        textsOut[i] = formatValue(values[i]);
    }
}

void NumericTextFormatting::formatValueRange(const NumericFormatModeEnum::Enum mode, const int32_t numberOfDecimals,
                                             const float* values, AString* textsOut, const int32_t count)
{
    for (int32_t i = 0; i < count; ++i) {
        textsOut[i] = AString();
    }
    if (count < 2) {
        PelioLogSevere("NumericTextFormatting::formatValueRange requires at least two values.");
        return;
    }
    const float span = values[count - 1] - values[0];
    if (std::isnan(span)) {
        for (int32_t i = 0; i < count; ++i) {
            textsOut[i] = "0";
        }
        textsOut[0] = "NaN";
        textsOut[count - 1] = "NaN";
        return;
    }
    char format = 'f';
    int32_t precision = numberOfDecimals;
    switch (mode) {
    case NumericFormatModeEnum::AUTO:
        getFormatAndPrecision(span, format, precision);
        break;
    case NumericFormatModeEnum::DECIMAL:
        format = 'f';
        break;
    case NumericFormatModeEnum::SCIENTIFIC:
        format = 'e';
        break;
    }
    for (int32_t i = 0; i < count; ++i) {
        textsOut[i] = formatNumberForDisplay(mode, values[i], format, 0, precision);
    }
}

void NumericTextFormatting::formatValueRange(const float* values, AString* textsOut, const int32_t count)
{
    formatValueRange(NumericFormatModeEnum::AUTO, 0, values, textsOut, count);
}

void NumericTextFormatting::formatValueRangeNegPos(const NumericFormatModeEnum::Enum mode,
                                                   const int32_t numberOfDecimals, const float* negValues,
                                                   AString* negTextsOut, const int32_t negCount, const float* posValues,
                                                   AString* posTextsOut, const int32_t posCount)
{
    if (negCount > 0) {
        formatValueRange(mode, numberOfDecimals, negValues, negTextsOut, negCount);
    }
    if (posCount > 0) {
        formatValueRange(mode, numberOfDecimals, posValues, posTextsOut, posCount);
    }
    if (mode == NumericFormatModeEnum::AUTO) {
        removeDotZeroIfAllIntegers(negTextsOut, negCount, posTextsOut, posCount);
    }
}

void NumericTextFormatting::formatValueRangeNegativeAndPositive(const float values[4], AString textsOut[4])
{
    formatValueRange(values, textsOut, 2);
    formatValueRange(values + 2, textsOut + 2, 2);
}

AString NumericTextFormatting::formatNumberForDisplay(const NumericFormatModeEnum::Enum mode, const double value,
                                                      const char format, const int32_t fieldWidth,
                                                      const int32_t precision)
{
    const float asFloat = static_cast<float>(value);
    if (std::isnan(asFloat)) {
        return "NaN";
    }
    if (std::isinf(asFloat)) {
        return (asFloat > 0.0f) ? "Inf" : "-Inf";
    }
    const double magnitude = (value < 0.0) ? -value : value;
    AString text = QString("%1").arg(magnitude, fieldWidth, format, precision, QChar(' '));
    text = removeLeadingZeroFromExponent(mode, text);
    if (value < 0.0) {
        text = "-" + text;
    }
    if (mode == NumericFormatModeEnum::AUTO && !text.contains('e')) {
        text = cleanZerosInValueText(text);
    }
    return text;
}

AString NumericTextFormatting::cleanZerosInValueText(const AString& text)
{
    AString result = text;
    const qsizetype dotIndex = result.indexOf('.');
    if (dotIndex > 0) {
        // Keep at least one digit after the point.
        for (qsizetype i = result.size() - 1; i >= dotIndex + 2; --i) {
            if (result.at(i) != '0') {
                break;
            }
            result[i] = ' ';
        }
    }
    result = result.trimmed();
    if (result == "-0.0" || result == "-0" || result == "0.0") {
        result = "0";
    }
    return result.trimmed();
}

AString NumericTextFormatting::removeLeadingZeroFromExponent(const NumericFormatModeEnum::Enum mode,
                                                             const AString& text)
{
    qsizetype expIndex = text.indexOf("e+");
    if (expIndex < 0) {
        expIndex = text.indexOf("e-");
    }
    if (expIndex <= 0) {
        return text;
    }
    static const QRegularExpression zeroInScientific("^0\\.0+e[\\+-]0+$");
    if (zeroInScientific.match(text).hasMatch()) {
        return "0";
    }
    AString mantissa = text.left(expIndex);
    const AString signPair = text.mid(expIndex, 2);
    AString exponent = text.mid(expIndex + 2);
    if (mode == NumericFormatModeEnum::AUTO) {
        mantissa = cleanZerosInValueText(mantissa);
    }
    qsizetype leadingZeros = 0;
    while (leadingZeros < exponent.size() - 1 && exponent.at(leadingZeros) == '0') {
        ++leadingZeros;
    }
    exponent = exponent.mid(leadingZeros);
    return mantissa + signPair + exponent;
}

void NumericTextFormatting::removeDotZeroIfAllIntegers(AString* textsOne, const int32_t countOne, AString* textsTwo,
                                                       const int32_t countTwo)
{
    auto onlyZerosAfterDot = [](const AString& text, bool& hasDot) -> bool {
        const qsizetype dotIndex = text.indexOf('.');
        hasDot = (dotIndex >= 0);
        if (!hasDot) {
            return true;
        }
        for (qsizetype i = dotIndex + 1; i < text.size(); ++i) {
            if (text.at(i) != '0') {
                return false;
            }
        }
        return true;
    };
    bool hasDot = false;
    for (int32_t i = 0; i < countOne; ++i) {
        if (!onlyZerosAfterDot(textsOne[i], hasDot)) {
            return;
        }
    }
    for (int32_t i = 0; i < countTwo; ++i) {
        if (!onlyZerosAfterDot(textsTwo[i], hasDot)) {
            return;
        }
    }
    for (int32_t i = 0; i < countOne; ++i) {
        const qsizetype dotIndex = textsOne[i].indexOf('.');
        if (dotIndex >= 0) {
            textsOne[i] = textsOne[i].left(dotIndex);
        }
    }
    for (int32_t i = 0; i < countTwo; ++i) {
        const qsizetype dotIndex = textsTwo[i].indexOf('.');
        if (dotIndex >= 0) {
            textsTwo[i] = textsTwo[i].left(dotIndex);
        }
    }
}
