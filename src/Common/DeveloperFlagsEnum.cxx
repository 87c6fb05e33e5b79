#include "DeveloperFlagsEnum.h"

#include <atomic>

using namespace pelio;

const DeveloperFlagsEnum::Table& DeveloperFlagsEnum::table()
{
    static const Table t = Table::counted({
        {DEVELOPER_FLAG_UNUSED, "DEVELOPER_FLAG_UNUSED", "Developer Flag Unused", {CHECKABLE, false}},
        {DEVELOPER_FLAG_FLIP_PALETTE_NOT_DATA,
         "DEVELOPER_FLAG_FLIP_PALETTE_NOT_DATA",
         "Drawing: Flip Palette Not Data",
         {CHECKABLE, false}},
        {DELELOPER_FLAG_TEXTURE_ANATOMY_VOLUME_SMOOTH,
         "DELELOPER_FLAG_TEXTURE_ANATOMY_VOLUME_SMOOTH",
         "Volume: MPR Smooth Anatomy Volume Voxels",
         {CHECKABLE, true}},
        {DELELOPER_FLAG_TEXTURE_FUNCTIONAL_VOLUME_SMOOTH,
         "DELELOPER_FLAG_TEXTURE_FUNCTIONAL_VOLUME_SMOOTH",
         "Volume: MPR Smooth Functional Volume Voxels",
         {CHECKABLE, false}},
        {DEVELOPER_FLAG_SURFACE_BUFFER,
         "DEVELOPER_FLAG_SURFACE_BUFFER",
         "Drawing: Draw Surfaces Using Buffers",
         {CHECKABLE, false}},
        {DEVELOPER_FLAG_VOXEL_CUBES_TEST,
         "DEVELOPER_FLAG_VOXEL_CUBES_TEST",
         "Drawing: All View Voxel Cubes Outside Faces",
         {CHECKABLE, true}},
        {DEVELOPER_FLAG_VOLUME_MPR_PRE_MULTIPLY_ALPHA,
         "DEVELOPER_FLAG_VOLUME_MPR_PRE_MULTIPLY_ALPHA",
         "Pre-Multiply Alpha in Volume MPR Voxels",
         {CHECKABLE, true}},
        {DEVELOPER_FLAG_CHART_OPENGL_LINES,
         "DEVELOPER_FLAG_CHART_OPENGL_LINES",
         "Drawing: Draw Chart Lines with OpenGL Lines",
         {CHECKABLE, true}},
        {DEVELOPER_FLAG_BLENDING,
         "DEVELOPER_FLAG_BLENDING",
         "Drawing: Separate RGB / Alpha Opacity",
         {CHECKABLE, true}},
        {DEVELOPER_FLAG_MPR_TWO_ENABLED,
         "DEVELOPER_FLAG_MPR_TWO_ENABLED",
         "Enable MPR Two (for testing)",
         {CHECKABLE, false}},
        {DEVELOPER_FLAG_HISTOLOGY_CORRECT_FOR_NON_LINEAR_DISTORTION,
         "DEVELOPER_FLAG_HISTOLOGY_CORRECT_FOR_NON_LINEAR_DISTORTION",
         "Histology - Correct for non-linear distortion",
         {CHECKABLE, true}},
        {DEVELOPER_FLAG_HISTOLOGY_CORRECT_IMAGE_OVERLAP,
         "DEVELOPER_FLAG_HISTOLOGY_CORRECT_IMAGE_OVERLAP",
         "Histology - Correct for image overlap",
         {CHECKABLE, true}},
        {DEVELOPER_FLAG_VOXEL_EDIT, "DEVELOPER_FLAG_VOXEL_EDIT", "Voxel Edit Performance", {CHECKABLE, true}},
    });
    return t;
}

namespace {
// The flags' current values, one per row in table order; every run starts from
// the defaults.
std::vector<std::atomic<bool>>& flagValues()
{
    static std::vector<std::atomic<bool>> values = [] {
        const auto& rows = DeveloperFlagsEnum::table().rows();
        std::vector<std::atomic<bool>> v(rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            v[i] = rows[i].extras.defaultValue;
        }
        return v;
    }();
    return values;
}

std::atomic<bool>* findFlag(const DeveloperFlagsEnum::Enum enumValue)
{
    const DeveloperFlagsEnum::Table& t = DeveloperFlagsEnum::table();
    const DeveloperFlagsEnum::Table::Row* row = t.find(enumValue);
    return (row != nullptr) ? &flagValues()[row - t.rows().data()] : nullptr;
}
} // namespace

bool DeveloperFlagsEnum::isFlag(Enum enumValue)
{
    const std::atomic<bool>* flag = findFlag(enumValue);
    return (flag != nullptr) && flag->load();
}

void DeveloperFlagsEnum::setFlag(Enum enumValue, const bool flagStatus)
{
    std::atomic<bool>* flag = findFlag(enumValue);
    if (flag != nullptr) {
        flag->store(flagStatus);
    }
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
