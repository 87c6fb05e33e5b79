#include "SceneValueConversion.h"

#include <cmath>
#include <limits>

using namespace pelio;

int32_t SceneValueConversion::floatToInteger(const float value)
{
    // A NaN has no integer value; casting one would be undefined.
    if (std::isnan(value)) {
        return 0;
    }
    const double d = value;
    if (d >= 2147483647.0) {
        return std::numeric_limits<int32_t>::max();
    }
    if (d <= -2147483648.0) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(d);
}

int64_t SceneValueConversion::floatToLongInteger(const float value)
{
    if (std::isnan(value)) {
        return 0;
    }
    const double d = value;
    if (d >= 9223372036854775808.0) {
        return std::numeric_limits<int64_t>::max();
    }
    if (d <= -9223372036854775808.0) {
        return std::numeric_limits<int64_t>::min();
    }
    return static_cast<int64_t>(d);
}

uint8_t SceneValueConversion::floatToUnsignedByte(const float value)
{
    if (std::isnan(value)) {
        return 0;
    }
    if (value > 255.0f) {
        return 255;
    }
    if (value < 0.0f) {
        return 0;
    }
    return static_cast<uint8_t>(value);
}

uint8_t SceneValueConversion::longIntegerToUnsignedByte(const int64_t value)
{
    if (value > 255) {
        return 255;
    }
    if (value < 0) {
        return 0;
    }
    return static_cast<uint8_t>(value);
}

AString SceneValueConversion::floatToString(const float value)
{
    return AString::number(static_cast<double>(value), 'g', 6);
}

float SceneValueConversion::stringToFloat(const AString& text)
{
    bool ok = false;
    const float f = text.toFloat(&ok);
    return ok ? f : 0.0f;
}

int32_t SceneValueConversion::stringToInteger(const AString& text)
{
    bool ok = false;
    const int32_t i = text.toInt(&ok, 10);
    return ok ? i : 0;
}

int64_t SceneValueConversion::stringToLongInteger(const AString& text)
{
    bool ok = false;
    const qlonglong i = text.toLongLong(&ok, 10);
    return ok ? static_cast<int64_t>(i) : 0;
}

uint8_t SceneValueConversion::stringToUnsignedByte(const AString& text)
{
    bool ok = false;
    const uint32_t u = text.toUInt(&ok, 10);
    if (!ok) {
        return 0;
    }
    return (u > 255) ? 255 : static_cast<uint8_t>(u);
}
