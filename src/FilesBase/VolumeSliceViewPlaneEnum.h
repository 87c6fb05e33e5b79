#pragma once

#include <cstdint>
#include <vector>

#include "AString.h"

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

    ~VolumeSliceViewPlaneEnum();

    static AString toName(Enum enumValue);
    /// Unknown texts and codes give AXIAL, not the first row.
    static Enum fromName(const AString& name, bool* isValidOut = nullptr);
    static AString toGuiName(Enum enumValue);
    static Enum fromGuiName(const AString& guiName, bool* isValidOut = nullptr);
    static AString toGuiNameAbbreviation(Enum enumValue);
    static Enum fromGuiNameAbbreviation(const AString& abbreviation, bool* isValidOut = nullptr);
    static int32_t toIntegerCode(Enum enumValue);
    static Enum fromIntegerCode(int32_t integerCode, bool* isValidOut = nullptr);
    static void getAllEnums(std::vector<Enum>& allEnums);
    static void getAllNames(std::vector<AString>& allNames, bool isSorted);
    static void getAllGuiNames(std::vector<AString>& allGuiNames, bool isSorted);

    /// The orthogonal plane closest to the given plane (either normal sense);
    /// ALL for an invalid plane.
    static Enum fromPlane(const Plane& plane);

private:
    VolumeSliceViewPlaneEnum(Enum enumValue, int32_t integerCode, const AString& name, const AString& guiName,
                             const AString& guiNameAbbreviation);

    static const std::vector<VolumeSliceViewPlaneEnum>& enumData();
    static const VolumeSliceViewPlaneEnum* findData(Enum enumValue);

    Enum enumValue;
    int32_t integerCode;
    AString name;
    AString guiName;
    AString guiNameAbbreviation;
};

} // namespace pelio
