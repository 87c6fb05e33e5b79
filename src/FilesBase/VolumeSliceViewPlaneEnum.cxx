#include "VolumeSliceViewPlaneEnum.h"

#include "MathFunctions.h"
#include "Plane.h"

using namespace pelio;

const VolumeSliceViewPlaneEnum::Table& VolumeSliceViewPlaneEnum::table()
{
    static const Table t = Table::counted(
        {
            {ALL, "ALL", "All", {"All"}},
            {AXIAL, "AXIAL", "Axial", {"A"}},
            {CORONAL, "CORONAL", "Coronal", {"C"}},
            {PARASAGITTAL, "PARASAGITTAL", "Parasagittal", {"P"}},
        },
        AXIAL);
    return t;
}

VolumeSliceViewPlaneEnum::Enum VolumeSliceViewPlaneEnum::fromGuiNameAbbreviation(const AString& abbreviation,
                                                                                 bool* isValidOut)
{
    static const EnumKeyIndex<AString> index =
        table().makeIndex([](const Table::Row& row) { return row.extras.guiNameAbbreviation; });
    return table().valueOf(table().findBy(index, abbreviation), isValidOut);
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
