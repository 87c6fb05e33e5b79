#pragma once

#include <cstdint>
#include <vector>

#include "AString.h"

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

    ~DeveloperFlagsEnum();

    static AString toName(Enum enumValue);
    static Enum fromName(const AString& name, bool* isValidOut = nullptr);
    static AString toGuiName(Enum enumValue);
    static Enum fromGuiName(const AString& guiName, bool* isValidOut = nullptr);
    static int32_t toIntegerCode(Enum enumValue);
    static Enum fromIntegerCode(int32_t integerCode, bool* isValidOut = nullptr);
    static void getAllEnums(std::vector<Enum>& allEnums);
    static void getAllNames(std::vector<AString>& allNames, bool isSorted);
    static void getAllGuiNames(std::vector<AString>& allGuiNames, bool isSorted);

    static bool isFlag(Enum enumValue);
    static void setFlag(Enum enumValue, const bool flagStatus);
    static bool isCheckable(Enum enumValue);
    static AString toToolTip(Enum enumValue);
    static void getAllEnumsSortedByGuiName(std::vector<Enum>& allEnums);

private:
    DeveloperFlagsEnum(Enum enumValue, int32_t integerCode, const AString& name, const AString& guiName,
                       CheckableEnum checkable, bool defaultValue);

    static std::vector<DeveloperFlagsEnum>& enumData();
    static DeveloperFlagsEnum* findData(Enum enumValue);

    Enum enumValue;
    int32_t integerCode;
    AString name;
    AString guiName;
    bool flagValue;
    CheckableEnum checkable;
};

} // namespace pelio
