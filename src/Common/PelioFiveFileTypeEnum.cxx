#include "PelioFiveFileTypeEnum.h"

using namespace pelio;

const PelioFiveFileTypeEnum::Table& PelioFiveFileTypeEnum::table()
{
    static const Table t = Table::counted({
        {INVALID, "INVALID", "Invalid", {{".invalid"}}},
        {AREACOLOR, "AREACOLOR", "Areacolor", {{".areacolor"}}},
        {AREALESTIMATION, "AREALESTIMATION", "Arealestimation", {{".areal_estimation"}}},
        {BORDERCOLOR, "BORDERCOLOR", "Bordercolor", {{".bordercolor"}}},
        {BORDER, "BORDER", "Border", {{".border"}}},
        {BORDERPROJECTION, "BORDERPROJECTION", "Borderprojection", {{".borderproj"}}},
        {CELLCOLOR, "CELLCOLOR", "Cellcolor", {{".cell_color"}}},
        {CELL, "CELL", "Cell", {{".cell"}}},
        {CELLPROJECTION, "CELLPROJECTION", "Cellprojection", {{".cellproj"}}},
        {CONTOURCELLCOLOR, "CONTOURCELLCOLOR", "Contourcellcolor", {{".contour_cell_color"}}},
        {CONTOURCELL, "CONTOURCELL", "Contourcell", {{".contour_cells"}}},
        {CONTOUR, "CONTOUR", "Contour", {{".contours"}}},
        {COORDINATE, "COORDINATE", "Coordinate", {{".coord"}}},
        {FOCICOLOR, "FOCICOLOR", "Focicolor", {{".foci_color"}}},
        {FOCI, "FOCI", "Foci", {{".foci"}}},
        {FOCIPROJECTION, "FOCIPROJECTION", "Fociprojection", {{".fociproj"}}},
        {LATLON, "LATLON", "Latlon", {{".latlon"}}},
        {MATRIX, "MATRIX", "Matrix", {{".matrix"}}},
        {METRIC, "METRIC", "Metric", {{".metric"}}},
        {PAINT, "PAINT", "Paint", {{".paint"}}},
        {SECTION, "SECTION", "Section", {{".section"}}},
        {SHAPE, "SHAPE", "Shape", {{".surface_shape"}}},
        {SPEC, "SPEC", "Spec", {{".spec"}}},
        {TOPOLOGY, "TOPOLOGY", "Topology", {{".topo"}}},
        {VOLUME, "VOLUME", "Volume", {{".afni", ".HEAD", ".nii", ".nii.gz"}}},
    });
    return t;
}

AString PelioFiveFileTypeEnum::toExtension(Enum enumValue)
{
    const Table::Row* row = table().find(enumValue);
    return (row != nullptr) ? row->extras.extensions.front() : AString();
}

// Every row is visited; no extension ends with another row's, so at most one
// row matches.
PelioFiveFileTypeEnum::Enum PelioFiveFileTypeEnum::fromFilename(const AString& filename, bool* isValidOut)
{
    Enum result = INVALID;
    bool valid = false;
    for (const Table::Row& row : table().rows()) {
        for (const AString& ext : row.extras.extensions) {
            if (filename.endsWith(ext)) {
                result = row.value;
                valid = true;
                break;
            }
        }
    }
    if (isValidOut != nullptr) {
        *isValidOut = valid;
    }
    return result;
}

AString PelioFiveFileTypeEnum::toQFileDialogFilterForReading(Enum enumValue)
{
    const Table::Row* row = table().find(enumValue);
    if (row == nullptr) {
        return AString();
    }
    AString filter = row->guiName + " Files (";
    for (size_t i = 0; i < row->extras.extensions.size(); ++i) {
        if (i > 0) {
            filter += " ";
        }
        filter += "*" + row->extras.extensions[i];
    }
    filter += ")";
    return filter;
}
