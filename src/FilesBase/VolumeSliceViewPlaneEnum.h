#pragma once

#include "EnumTable.h"

namespace pelio {

class Plane;

/// Plane of a volume slice view: all three orthogonal planes, or one of them.
class VolumeSliceViewPlaneEnum
{
public:
    enum Enum
    {
        ALL,
        AXIAL,
        CORONAL,
        PARASAGITTAL
    };

    struct Extras
    {
        AString guiNameAbbreviation;
    };
    /// Unknown texts and codes give AXIAL, not the first row.
    PELIO_ENUM_CLASS(EnumTable<Enum, Extras>)

    static AString toGuiNameAbbreviation(Enum enumValue)
    {
        return table().extra(enumValue, &Extras::guiNameAbbreviation);
    }
    static Enum fromGuiNameAbbreviation(const AString& abbreviation, bool* isValidOut = nullptr);

    /// The orthogonal plane closest to the given plane (either normal sense);
    /// ALL for an invalid plane.
    static Enum fromPlane(const Plane& plane);
};

} // namespace pelio
