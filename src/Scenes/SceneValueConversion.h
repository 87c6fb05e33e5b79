#pragma once

#include <cstdint>

#include "AString.h"

namespace pelio {

/// Conversions shared by the single values and the arrays of a scene, so both convert alike.
class SceneValueConversion
{
public:
    static int32_t floatToInteger(const float value);
    static int64_t floatToLongInteger(const float value);
    static uint8_t floatToUnsignedByte(const float value);
    static uint8_t longIntegerToUnsignedByte(const int64_t value);
    static AString floatToString(const float value);

    static float stringToFloat(const AString& text);
    static int32_t stringToInteger(const AString& text);
    static int64_t stringToLongInteger(const AString& text);
    static uint8_t stringToUnsignedByte(const AString& text);
};

} // namespace pelio
