#pragma once

namespace pelio {

/// Conversions between sRGB, CIE XYZ, CIE L*a*b* and CIE L*u'v' (D65 white),
/// and the CIE 1976 colour difference of two sRGB colours.
class ColorFunctions
{
public:
    static void sRGBtoCIEXYZ(const float rgb[3], float xyzOut[3]);
    static void CIEXYZtoCIELab(const float xyz[3], float labOut[3]);
    static void CIEXYZtoCIELuvPrime(const float xyz[3], float luvOut[3]);
    static void CIELuvPrimetoCIEXYZ(const float luv[3], float xyzOut[3]);
    static float perceptualDistanceSRGB(const float rgb1[3], const float rgb2[3]);
};

} // namespace pelio
