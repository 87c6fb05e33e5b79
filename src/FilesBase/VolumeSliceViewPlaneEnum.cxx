#include "VolumeSliceViewPlaneEnum.h"

#include "EnumLookupHelper.h"
#include "MathFunctions.h"
#include "Plane.h"

using namespace pelio;

VolumeSliceViewPlaneEnum::VolumeSliceViewPlaneEnum(Enum enumValue, int32_t integerCode, const AString& name,
                                                   const AString& guiName, const AString& guiNameAbbreviation)
    : enumValue(enumValue), integerCode(integerCode), name(name), guiName(guiName),
      guiNameAbbreviation(guiNameAbbreviation)
{
}

VolumeSliceViewPlaneEnum::~VolumeSliceViewPlaneEnum() = default;

// Built once, on first use, by whichever thread gets there first.
const std::vector<VolumeSliceViewPlaneEnum>& VolumeSliceViewPlaneEnum::enumData()
{
    static const std::vector<VolumeSliceViewPlaneEnum> table = [] {
        std::vector<VolumeSliceViewPlaneEnum> rows;
        int32_t integerCodeCounter = 0;
        rows.push_back(VolumeSliceViewPlaneEnum(ALL, integerCodeCounter++, "ALL", "All", "All"));
        rows.push_back(VolumeSliceViewPlaneEnum(AXIAL, integerCodeCounter++, "AXIAL", "Axial", "A"));
        rows.push_back(VolumeSliceViewPlaneEnum(CORONAL, integerCodeCounter++, "CORONAL", "Coronal", "C"));
        rows.push_back(
            VolumeSliceViewPlaneEnum(PARASAGITTAL, integerCodeCounter++, "PARASAGITTAL", "Parasagittal", "P"));
        return rows;
    }();
    return table;
}

const VolumeSliceViewPlaneEnum* VolumeSliceViewPlaneEnum::findData(Enum enumValue)
{
    return EnumLookupHelper::findRow(enumData(), &VolumeSliceViewPlaneEnum::enumValue, enumValue);
}

AString VolumeSliceViewPlaneEnum::toName(Enum enumValue)
{
    const VolumeSliceViewPlaneEnum* row = findData(enumValue);
    return (row != nullptr) ? row->name : AString();
}

VolumeSliceViewPlaneEnum::Enum VolumeSliceViewPlaneEnum::fromName(const AString& name, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &VolumeSliceViewPlaneEnum::enumValue, &VolumeSliceViewPlaneEnum::name,
                                    name, AXIAL, isValidOut);
}

AString VolumeSliceViewPlaneEnum::toGuiName(Enum enumValue)
{
    const VolumeSliceViewPlaneEnum* row = findData(enumValue);
    return (row != nullptr) ? row->guiName : AString();
}

VolumeSliceViewPlaneEnum::Enum VolumeSliceViewPlaneEnum::fromGuiName(const AString& guiName, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &VolumeSliceViewPlaneEnum::enumValue,
                                    &VolumeSliceViewPlaneEnum::guiName, guiName, AXIAL, isValidOut);
}

AString VolumeSliceViewPlaneEnum::toGuiNameAbbreviation(Enum enumValue)
{
    const VolumeSliceViewPlaneEnum* row = findData(enumValue);
    return (row != nullptr) ? row->guiNameAbbreviation : AString();
}

VolumeSliceViewPlaneEnum::Enum VolumeSliceViewPlaneEnum::fromGuiNameAbbreviation(const AString& abbreviation,
                                                                                 bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &VolumeSliceViewPlaneEnum::enumValue,
                                    &VolumeSliceViewPlaneEnum::guiNameAbbreviation, abbreviation, AXIAL, isValidOut);
}

int32_t VolumeSliceViewPlaneEnum::toIntegerCode(Enum enumValue)
{
    const VolumeSliceViewPlaneEnum* row = findData(enumValue);
    return (row != nullptr) ? row->integerCode : -1;
}

VolumeSliceViewPlaneEnum::Enum VolumeSliceViewPlaneEnum::fromIntegerCode(int32_t integerCode, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &VolumeSliceViewPlaneEnum::enumValue,
                                    &VolumeSliceViewPlaneEnum::integerCode, integerCode, AXIAL, isValidOut);
}

void VolumeSliceViewPlaneEnum::getAllEnums(std::vector<Enum>& allEnums)
{
    EnumLookupHelper::collectEnums(enumData(), &VolumeSliceViewPlaneEnum::enumValue, allEnums);
}

void VolumeSliceViewPlaneEnum::getAllNames(std::vector<AString>& allNames, bool isSorted)
{
    EnumLookupHelper::collectTexts(enumData(), &VolumeSliceViewPlaneEnum::name, allNames, isSorted);
}

void VolumeSliceViewPlaneEnum::getAllGuiNames(std::vector<AString>& allGuiNames, bool isSorted)
{
    EnumLookupHelper::collectTexts(enumData(), &VolumeSliceViewPlaneEnum::guiName, allGuiNames, isSorted);
}

VolumeSliceViewPlaneEnum::Enum VolumeSliceViewPlaneEnum::fromPlane(const Plane& plane)
{
    if (!plane.isValidPlane()) {
        return ALL;
    }
    float normal[3];
    plane.getNormalVector(normal);

    struct Direction
    {
        float vector[3];
        Enum plane;
    };
    // Both senses of each axis, so the sign of the normal does not matter; on
    // equal angles the earlier entry wins.
    static const Direction directions[6] = {
        {{0.0f, 0.0f, 1.0f}, AXIAL},    {{0.0f, 0.0f, -1.0f}, AXIAL},       {{0.0f, 1.0f, 0.0f}, CORONAL},
        {{0.0f, -1.0f, 0.0f}, CORONAL}, {{1.0f, 0.0f, 0.0f}, PARASAGITTAL}, {{-1.0f, 0.0f, 0.0f}, PARASAGITTAL},
    };
    float smallestAngle = 100000.0f;
    Enum result = ALL;
    for (const Direction& d : directions) {
        const float angle = MathFunctions::angleInDegreesBetweenVectors(normal, d.vector);
        if (angle < smallestAngle) {
            smallestAngle = angle;
            result = d.plane;
        }
    }
    return result;
}
