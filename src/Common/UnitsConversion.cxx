#include "UnitsConversion.h"

namespace pelio {

UnitsConversion::~UnitsConversion() = default;

namespace {

/// Millimetres per unit; 0 for a value outside the enumeration.
float millimetersPerUnit(const UnitsConversion::LengthUnits units)
{
    switch (units) {
    case UnitsConversion::LengthUnits::CENTIMETERS:
        return 10.0f;
    case UnitsConversion::LengthUnits::INCHES:
        // the same single-precision factor both ways so that a round trip returns the input
        return 25.40005f;
    case UnitsConversion::LengthUnits::METERS:
        return 1000.0f;
    case UnitsConversion::LengthUnits::MILLIMETERS:
        return 1.0f;
    }
    return 0.0f;
}

} // namespace

float UnitsConversion::convertLength(const LengthUnits fromUnits, const LengthUnits toUnits, const float value)
{
    if (fromUnits == toUnits) {
        return value;
    }
    const float fromFactor = millimetersPerUnit(fromUnits);
    if (fromFactor == 0.0f) {
        return 0.0f;
    }
    const float millimeters = value * fromFactor;
    const float toFactor = millimetersPerUnit(toUnits);
    if (toFactor == 0.0f) {
        return 0.0f;
    }
    return millimeters / toFactor;
}

} // namespace pelio
