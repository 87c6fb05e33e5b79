#pragma once

namespace pelio {

/// Converts lengths between metric and imperial units.
class UnitsConversion
{
public:
    enum LengthUnits
    {
        CENTIMETERS = 0,
        INCHES = 1,
        METERS = 2,
        MILLIMETERS = 3
    };

    virtual ~UnitsConversion();

    static float convertLength(const LengthUnits fromUnits, const LengthUnits toUnits, const float value);
};

} // namespace pelio
