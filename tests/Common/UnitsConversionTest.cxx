#include <gtest/gtest.h>

#include <cmath>

#include "UnitsConversion.h"

using namespace pelio;

TEST(UnitsConversion, ConvertLength)
{
    using U = UnitsConversion;
    struct Case
    {
        U::LengthUnits from, to;
        float value, expected;
    };
    const Case cases[] = {
        {U::INCHES, U::CENTIMETERS, 1.0f, 2.540005f}, {U::INCHES, U::MILLIMETERS, 1.0f, 25.40005f},
        {U::MILLIMETERS, U::INCHES, 25.40005f, 1.0f}, {U::METERS, U::CENTIMETERS, 1.5f, 150.0f},
        {U::CENTIMETERS, U::METERS, 250.0f, 2.5f},    {U::MILLIMETERS, U::CENTIMETERS, 7.0f, 0.7f},
        {U::METERS, U::METERS, 123.25f, 123.25f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(U::convertLength(c.from, c.to, c.value), c.expected)
            << static_cast<int>(c.from) << "->" << static_cast<int>(c.to);
    }
    // the inch factor is not 25.4
    EXPECT_NE(U::convertLength(U::INCHES, U::MILLIMETERS, 1.0f), 25.4f);
    // the same units return the input whatever it is
    EXPECT_TRUE(std::isnan(U::convertLength(U::INCHES, U::INCHES, NAN)));
    // unknown units give 0
    EXPECT_EQ(U::convertLength(static_cast<U::LengthUnits>(9), U::METERS, 5.0f), 0.0f);
    EXPECT_EQ(U::convertLength(U::METERS, static_cast<U::LengthUnits>(9), 5.0f), 0.0f);
}
