#include "ColorFunctions.h"

#include <cmath>

namespace pelio {

namespace {

const float kEpsilon = 0.008856452f; // (6/29)^3

float linearize(float c)
{
    if (c <= 0.04045f) {
        return c * 25.0f / 323.0f;
    }
    const double divisor = 1.055f;
    return static_cast<float>(std::pow((static_cast<double>(c) + 0.055) / divisor, 2.4));
}

float labF(float s)
{
    if (s > kEpsilon) {
        return std::pow(s, 0.33333334f);
    }
    return s / 0.12841856f + 0.13793103f;
}

} // namespace

void ColorFunctions::sRGBtoCIEXYZ(const float rgb[3], float xyzOut[3])
{
    const float r = linearize(rgb[0]);
    const float g = linearize(rgb[1]);
    const float b = linearize(rgb[2]);
    xyzOut[0] = 0.4124f * r + 0.3576f * g + 0.1805f * b;
    xyzOut[1] = 0.2126f * r + 0.7152f * g + 0.0722f * b;
    xyzOut[2] = 0.0193f * r + 0.1192f * g + 0.9505f * b;
}

void ColorFunctions::CIEXYZtoCIELab(const float xyz[3], float labOut[3])
{
    const float fx = labF(xyz[0] / 0.950489f);
    const float fy = labF(xyz[1]);
    const float fz = labF(xyz[2] / 1.08884f);
    labOut[0] = 116.0f * fy - 16.0f;
    labOut[1] = 500.0f * (fx - fy);
    labOut[2] = 200.0f * (fy - fz);
}

void ColorFunctions::CIEXYZtoCIELuvPrime(const float xyz[3], float luvOut[3])
{
    const float x = xyz[0];
    const float y = xyz[1];
    const float z = xyz[2];
    if (y <= kEpsilon) {
        luvOut[0] = 903.2964f * y;
    } else {
        luvOut[0] = 116.0f * std::pow(y, 0.33333334f) - 16.0f;
    }
    const float reciprocal = 1.0f / (x + 15.0f * y + 3.0f * z);
    luvOut[1] = 4.0f * x * reciprocal;
    luvOut[2] = 9.0f * y * reciprocal;
}

void ColorFunctions::CIELuvPrimetoCIEXYZ(const float luv[3], float xyzOut[3])
{
    const float lStar = luv[0];
    const float u = luv[1];
    const float v = luv[2];
    float y = 0.0f;
    if (lStar <= 8.0f) {
        y = lStar * 0.10344828f * 0.10344828f * 0.10344828f;
    } else {
        const double t = (static_cast<double>(lStar) + 16.0) / 116.0;
        y = static_cast<float>(t * t * t);
    }
    xyzOut[0] = 9.0f * y * u / (4.0f * v);
    xyzOut[1] = y;
    xyzOut[2] = y * (12.0f - 3.0f * u - 20.0f * v) / (4.0f * v);
}

float ColorFunctions::perceptualDistanceSRGB(const float rgb1[3], const float rgb2[3])
{
    float xyz1[3], xyz2[3], lab1[3], lab2[3];
    sRGBtoCIEXYZ(rgb1, xyz1);
    sRGBtoCIEXYZ(rgb2, xyz2);
    CIEXYZtoCIELab(xyz1, lab1);
    CIEXYZtoCIELab(xyz2, lab2);
    const float dl = lab1[0] - lab2[0];
    const float da = lab1[1] - lab2[1];
    const float db = lab1[2] - lab2[2];
    return std::sqrt(dl * dl + da * da + db * db);
}

} // namespace pelio
