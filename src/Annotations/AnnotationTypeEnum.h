#pragma once

#include "EnumTable.h"

namespace pelio {

/// The kinds of annotation.
class AnnotationTypeEnum
{
public:
    enum Enum
    {
        ARROW,
        BOX,
        BROWSER_TAB,
        COLOR_BAR,
        IMAGE,
        LINE,
        MARKER,
        OVAL,
        POLYHEDRON,
        POLYLINE,
        POLYGON,
        SCALE_BAR,
        TEXT
    };

    PELIO_ENUM_CLASS(EnumTable<Enum>)
};

} // namespace pelio
