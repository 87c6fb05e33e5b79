#include "DeveloperFlagsEnum.h"

#include "EnumLookupHelper.h"

using namespace pelio;

DeveloperFlagsEnum::DeveloperFlagsEnum(Enum enumValue, int32_t integerCode, const AString& name, const AString& guiName,
                                       CheckableEnum checkable, bool defaultValue)
    : enumValue(enumValue), integerCode(integerCode), name(name), guiName(guiName), flagValue(defaultValue),
      checkable(checkable)
{
}

DeveloperFlagsEnum::~DeveloperFlagsEnum() = default;

// Unlike other tables, rows change after the build: they hold the flags.
std::vector<DeveloperFlagsEnum>& DeveloperFlagsEnum::enumData()
{
    static std::vector<DeveloperFlagsEnum> table = [] {
        std::vector<DeveloperFlagsEnum> rows;
        int32_t integerCodeCounter = 0;
        auto add = [&](Enum e, const char* n, const char* g, bool defaultValue) {
            rows.push_back(DeveloperFlagsEnum(e, integerCodeCounter++, n, g, CHECKABLE, defaultValue));
        };
        add(DEVELOPER_FLAG_UNUSED, "DEVELOPER_FLAG_UNUSED", "Developer Flag Unused", false);
        add(DEVELOPER_FLAG_FLIP_PALETTE_NOT_DATA, "DEVELOPER_FLAG_FLIP_PALETTE_NOT_DATA",
            "Drawing: Flip Palette Not Data", false);
        add(DELELOPER_FLAG_TEXTURE_ANATOMY_VOLUME_SMOOTH, "DELELOPER_FLAG_TEXTURE_ANATOMY_VOLUME_SMOOTH",
            "Volume: MPR Smooth Anatomy Volume Voxels", true);
        add(DELELOPER_FLAG_TEXTURE_FUNCTIONAL_VOLUME_SMOOTH, "DELELOPER_FLAG_TEXTURE_FUNCTIONAL_VOLUME_SMOOTH",
            "Volume: MPR Smooth Functional Volume Voxels", false);
        add(DEVELOPER_FLAG_SURFACE_BUFFER, "DEVELOPER_FLAG_SURFACE_BUFFER", "Drawing: Draw Surfaces Using Buffers",
            false);
        add(DEVELOPER_FLAG_VOXEL_CUBES_TEST, "DEVELOPER_FLAG_VOXEL_CUBES_TEST",
            "Drawing: All View Voxel Cubes Outside Faces", true);
        add(DEVELOPER_FLAG_VOLUME_MPR_PRE_MULTIPLY_ALPHA, "DEVELOPER_FLAG_VOLUME_MPR_PRE_MULTIPLY_ALPHA",
            "Pre-Multiply Alpha in Volume MPR Voxels", true);
        add(DEVELOPER_FLAG_CHART_OPENGL_LINES, "DEVELOPER_FLAG_CHART_OPENGL_LINES",
            "Drawing: Draw Chart Lines with OpenGL Lines", true);
        add(DEVELOPER_FLAG_BLENDING, "DEVELOPER_FLAG_BLENDING", "Drawing: Separate RGB / Alpha Opacity", true);
        add(DEVELOPER_FLAG_MPR_TWO_ENABLED, "DEVELOPER_FLAG_MPR_TWO_ENABLED", "Enable MPR Two (for testing)", false);
        add(DEVELOPER_FLAG_HISTOLOGY_CORRECT_FOR_NON_LINEAR_DISTORTION,
            "DEVELOPER_FLAG_HISTOLOGY_CORRECT_FOR_NON_LINEAR_DISTORTION",
            "Histology - Correct for non-linear distortion", true);
        add(DEVELOPER_FLAG_HISTOLOGY_CORRECT_IMAGE_OVERLAP, "DEVELOPER_FLAG_HISTOLOGY_CORRECT_IMAGE_OVERLAP",
            "Histology - Correct for image overlap", true);
        add(DEVELOPER_FLAG_VOXEL_EDIT, "DEVELOPER_FLAG_VOXEL_EDIT", "Voxel Edit Performance", true);
        return rows;
    }();
    return table;
}

DeveloperFlagsEnum* DeveloperFlagsEnum::findData(const Enum enumValue)
{
    for (DeveloperFlagsEnum& row : enumData()) {
        if (row.enumValue == enumValue) {
            return &row;
        }
    }
    return nullptr;
}

AString DeveloperFlagsEnum::toName(Enum enumValue)
{
    const DeveloperFlagsEnum* row = findData(enumValue);
    return (row != nullptr) ? row->name : AString();
}

DeveloperFlagsEnum::Enum DeveloperFlagsEnum::fromName(const AString& name, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &DeveloperFlagsEnum::enumValue, &DeveloperFlagsEnum::name, name,
                                    DEVELOPER_FLAG_UNUSED, isValidOut);
}

AString DeveloperFlagsEnum::toGuiName(Enum enumValue)
{
    const DeveloperFlagsEnum* row = findData(enumValue);
    return (row != nullptr) ? row->guiName : AString();
}

DeveloperFlagsEnum::Enum DeveloperFlagsEnum::fromGuiName(const AString& guiName, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &DeveloperFlagsEnum::enumValue, &DeveloperFlagsEnum::guiName, guiName,
                                    DEVELOPER_FLAG_UNUSED, isValidOut);
}

int32_t DeveloperFlagsEnum::toIntegerCode(Enum enumValue)
{
    const DeveloperFlagsEnum* row = findData(enumValue);
    return (row != nullptr) ? row->integerCode : -1;
}

DeveloperFlagsEnum::Enum DeveloperFlagsEnum::fromIntegerCode(const int32_t integerCode, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &DeveloperFlagsEnum::enumValue, &DeveloperFlagsEnum::integerCode,
                                    integerCode, DEVELOPER_FLAG_UNUSED, isValidOut);
}

void DeveloperFlagsEnum::getAllEnums(std::vector<Enum>& allEnums)
{
    EnumLookupHelper::collectEnums(enumData(), &DeveloperFlagsEnum::enumValue, allEnums);
}

void DeveloperFlagsEnum::getAllNames(std::vector<AString>& allNames, const bool isSorted)
{
    EnumLookupHelper::collectTexts(enumData(), &DeveloperFlagsEnum::name, allNames, isSorted);
}

void DeveloperFlagsEnum::getAllGuiNames(std::vector<AString>& allGuiNames, const bool isSorted)
{
    EnumLookupHelper::collectTexts(enumData(), &DeveloperFlagsEnum::guiName, allGuiNames, isSorted);
}

bool DeveloperFlagsEnum::isFlag(Enum enumValue)
{
    const DeveloperFlagsEnum* row = findData(enumValue);
    return (row != nullptr) && row->flagValue;
}

void DeveloperFlagsEnum::setFlag(Enum enumValue, const bool flagStatus)
{
    DeveloperFlagsEnum* row = findData(enumValue);
    if (row != nullptr) {
        row->flagValue = flagStatus;
    }
}

bool DeveloperFlagsEnum::isCheckable(Enum enumValue)
{
    const DeveloperFlagsEnum* row = findData(enumValue);
    return (row != nullptr) && (row->checkable == CHECKABLE);
}

AString DeveloperFlagsEnum::toToolTip(Enum enumValue)
{
    switch (enumValue) {
    case DEVELOPER_FLAG_UNUSED:
        return "Unused";
    case DEVELOPER_FLAG_BLENDING:
        return "Separately blend RGB and Alpha components so Alpha is always 1.0 in frame buffer (fixes coloring "
               "problems and colors in some captured image formats)";
    case DEVELOPER_FLAG_CHART_OPENGL_LINES:
        return "Draw chart lines using OpenGL lines instead of polylines (faster but OpenGL lines have limited "
               "line width).  This setting DOES NOT affect files currently loaded.  Any files that produce line "
               "charts must be reloaded.";
    case DEVELOPER_FLAG_FLIP_PALETTE_NOT_DATA:
        return "When Invert Data is selected on Overlay and Map Settings Dialog,  flip the palette instead of "
               "flipping the data (not recommended)";
    case DEVELOPER_FLAG_HISTOLOGY_CORRECT_FOR_NON_LINEAR_DISTORTION:
        return "Corrects for non-linear distortion in images from meta-images files.";
    case DEVELOPER_FLAG_HISTOLOGY_CORRECT_IMAGE_OVERLAP:
        return "Corrects to fix overlap when there are multiple images for a slice from a meta-image file.";
    case DEVELOPER_FLAG_MPR_TWO_ENABLED:
        return "Enable MPR Two (predecessor of current MPR volume slice drawing.  MPR two is enabled when an old "
               "scene is loaded.  This option is intended for use by developer to enable testing of MPR Two.";
    case DEVELOPER_FLAG_SURFACE_BUFFER:
        return "Draw surface using buffers (improved performance)";
    case DELELOPER_FLAG_TEXTURE_ANATOMY_VOLUME_SMOOTH:
        return "Smooth MPR volume anatomy volume drawing voxels";
    case DELELOPER_FLAG_TEXTURE_FUNCTIONAL_VOLUME_SMOOTH:
        return "Smooth MPR volume functional volume drawing voxels";
    case DEVELOPER_FLAG_VOLUME_MPR_PRE_MULTIPLY_ALPHA:
        return "When coloring function volumes for MPR drawing, pre-multiply the RGB components by the Alpha value";
    case DEVELOPER_FLAG_VOXEL_CUBES_TEST:
        return "For voxel cubes in ALL view, only draw \"outside faces\" (faster but causes problem when opacity "
               "is less than one so disable in that instance)";
    case DEVELOPER_FLAG_VOXEL_EDIT:
        return "Voxel edit performance improvements";
    }
    return AString();
}

void DeveloperFlagsEnum::getAllEnumsSortedByGuiName(std::vector<Enum>& allEnums)
{
    allEnums.clear();
    std::vector<AString> sortedGuiNames;
    getAllGuiNames(sortedGuiNames, true);
    for (const AString& guiName : sortedGuiNames) {
        allEnums.push_back(fromGuiName(guiName));
    }
}
