#pragma once

#include "EnumTable.h"

namespace pelio {

/// Data-file kinds of the older product generation, recognised by the ending
/// of their file names before they are imported.
class PelioFiveFileTypeEnum
{
public:
    enum Enum
    {
        INVALID,
        AREACOLOR,
        AREALESTIMATION,
        BORDERCOLOR,
        BORDER,
        BORDERPROJECTION,
        CELLCOLOR,
        CELL,
        CELLPROJECTION,
        CONTOURCELLCOLOR,
        CONTOURCELL,
        CONTOUR,
        COORDINATE,
        FOCICOLOR,
        FOCI,
        FOCIPROJECTION,
        LATLON,
        MATRIX,
        METRIC,
        PAINT,
        SECTION,
        SHAPE,
        SPEC,
        TOPOLOGY,
        VOLUME,
    };

    struct Extras
    {
        std::vector<AString> extensions;
    };
    PELIO_ENUM_CLASS(EnumTable<Enum, Extras>)

    static AString toExtension(Enum enumValue);
    static Enum fromFilename(const AString& filename, bool* isValidOut = nullptr);
    static AString toQFileDialogFilterForReading(Enum enumValue);
};

} // namespace pelio
