#include <gtest/gtest.h>

#include <cmath>

#include "ColorFunctions.h"

using namespace pelio;

TEST(ColorFunctions, SRGBToXYZ)
{
    float xyz[3];
    const float white[3] = {1, 1, 1};
    ColorFunctions::sRGBtoCIEXYZ(white, xyz);
    // The linear value of 1 is the float just above 1 (single-precision divisor).
    const float one = std::nextafter(1.0f, 2.0f);
    EXPECT_EQ(xyz[0], 0.4124f * one + 0.3576f * one + 0.1805f * one);
    EXPECT_NEAR(xyz[0], 0.9505f, 1e-6f);
    EXPECT_NEAR(xyz[1], 1.0f, 1e-6f);
    EXPECT_NEAR(xyz[2], 1.089f, 1e-6f);

    const float black[3] = {0, 0, 0};
    ColorFunctions::sRGBtoCIEXYZ(black, xyz);
    EXPECT_EQ(xyz[0], 0.0f);
    EXPECT_EQ(xyz[1], 0.0f);
    EXPECT_EQ(xyz[2], 0.0f);

    // 0.04045 is on the linear branch; the two branches meet there.
    const float knee[3] = {0.04045f, 0.04045f, 0.04045f};
    ColorFunctions::sRGBtoCIEXYZ(knee, xyz);
    EXPECT_EQ(xyz[1], 0.2126f * (0.04045f * 25.0f / 323.0f) + 0.7152f * (0.04045f * 25.0f / 323.0f) +
                          0.0722f * (0.04045f * 25.0f / 323.0f));
    const float mid[3] = {0.5f, 0.5f, 0.5f};
    ColorFunctions::sRGBtoCIEXYZ(mid, xyz);
    EXPECT_NEAR(xyz[1], 0.21404f, 1e-4f); // linear value of sRGB 0.5
}

TEST(ColorFunctions, LabAndDistance)
{
    float lab[3];
    const float d65[3] = {0.950489f, 1.0f, 1.08884f};
    ColorFunctions::CIEXYZtoCIELab(d65, lab);
    EXPECT_NEAR(lab[0], 100.0f, 1e-4f);
    EXPECT_NEAR(lab[1], 0.0f, 1e-4f);
    EXPECT_NEAR(lab[2], 0.0f, 1e-4f);

    // At Y = (6/29)^3 the linear branch gives L* = 8.
    const float knee[3] = {0.0f, 0.008856452f, 0.0f};
    ColorFunctions::CIEXYZtoCIELab(knee, lab);
    EXPECT_NEAR(lab[0], 8.0f, 1e-4f);

    const float black[3] = {0, 0, 0}, white[3] = {1, 1, 1}, red[3] = {1, 0, 0};
    EXPECT_EQ(ColorFunctions::perceptualDistanceSRGB(red, red), 0.0f);
    EXPECT_NEAR(ColorFunctions::perceptualDistanceSRGB(black, white), 100.0f, 1e-2f);
    // Pure sRGB red is L* 53.24, a* 80.09, b* 67.20 (CIE 1976).
    float xyz[3];
    ColorFunctions::sRGBtoCIEXYZ(red, xyz);
    ColorFunctions::CIEXYZtoCIELab(xyz, lab);
    EXPECT_NEAR(lab[0], 53.24f, 0.02f);
    EXPECT_NEAR(lab[1], 80.09f, 0.05f);
    EXPECT_NEAR(lab[2], 67.20f, 0.05f);
}

TEST(ColorFunctions, LuvPrimeRoundTrip)
{
    const float colours[][3] = {{0.2f, 0.3f, 0.4f},
                                {0.9505f, 1.0f, 1.089f},
                                {0.001f, 0.008856452f, 0.002f},
                                {0.0001f, 0.0002f, 0.0003f},
                                {0.5f, 0.1f, 0.05f}};
    for (const auto& c : colours) {
        float luv[3], back[3];
        ColorFunctions::CIEXYZtoCIELuvPrime(c, luv);
        ColorFunctions::CIELuvPrimetoCIEXYZ(luv, back);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(back[i], c[i], 2e-6f + 2e-6f * std::fabs(c[i])) << i;
        }
    }
    // D65 white has u' 0.1978, v' 0.4683.
    float luv[3];
    const float white[3] = {0.950489f, 1.0f, 1.08884f};
    ColorFunctions::CIEXYZtoCIELuvPrime(white, luv);
    EXPECT_NEAR(luv[0], 100.0f, 1e-4f);
    EXPECT_NEAR(luv[1], 0.1978f, 1e-4f);
    EXPECT_NEAR(luv[2], 0.4683f, 1e-4f);
    // Both branches meet at L* = 8.
    const float atKnee[3] = {8.0f, 0.2f, 0.45f};
    ColorFunctions::CIELuvPrimetoCIEXYZ(atKnee, luv);
    EXPECT_NEAR(luv[1], std::pow(24.0f / 116.0f, 3.0f), 1e-7f);
}
