#pragma once

#include "EnumTable.h"

namespace pelio {

/// Process-wide switches for experimental drawing and processing paths. Each
/// row holds its flag's current value; every run starts from the defaults.
class DeveloperFlagsEnum
{
public:
    enum Enum
    {
        DEVELOPER_FLAG_UNUSED = 0,
        DEVELOPER_FLAG_BLENDING = 1,
        DEVELOPER_FLAG_CHART_OPENGL_LINES = 2,
        DEVELOPER_FLAG_FLIP_PALETTE_NOT_DATA = 3,
        DEVELOPER_FLAG_HISTOLOGY_CORRECT_FOR_NON_LINEAR_DISTORTION = 4,
        DEVELOPER_FLAG_HISTOLOGY_CORRECT_IMAGE_OVERLAP = 5,
        DEVELOPER_FLAG_MPR_TWO_ENABLED = 6,
        DEVELOPER_FLAG_SURFACE_BUFFER = 7,
        DELELOPER_FLAG_TEXTURE_ANATOMY_VOLUME_SMOOTH = 8,
        DELELOPER_FLAG_TEXTURE_FUNCTIONAL_VOLUME_SMOOTH = 9,
        DEVELOPER_FLAG_VOLUME_MPR_PRE_MULTIPLY_ALPHA = 10,
        DEVELOPER_FLAG_VOXEL_CUBES_TEST = 11,
        DEVELOPER_FLAG_VOXEL_EDIT = 12
    };

    enum CheckableEnum
    {
        NOT_CHECKABLE = 0,
        CHECKABLE = 1
    };

    struct Extras
    {
        CheckableEnum checkable;
        bool defaultValue;
    };
    PELIO_ENUM_CLASS(EnumTable<Enum, Extras>)

    static bool isFlag(Enum enumValue);
    static void setFlag(Enum enumValue, const bool flagStatus);
    static bool isCheckable(Enum enumValue) { return table().extra(enumValue, &Extras::checkable) == CHECKABLE; }
    static AString toToolTip(Enum enumValue);
    static void getAllEnumsSortedByGuiName(std::vector<Enum>& allEnums);
};

} // namespace pelio
