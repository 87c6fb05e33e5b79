#pragma once

#include "EnumTable.h"

namespace pelio {

/// Warnings found while restoring a scene.
class SceneRestoreWarningCodesEnum
{
public:
    enum Enum
    {
        CHART_TWO_MATRIX_TRANSFORM,
        CHART_TWO_MATRIX_CELL_WIDTH_HEIGHT
    };

    PELIO_ENUM_CLASS(EnumTable<Enum>)

    static AString toDescriptiveMessage(const Enum enumValue);
};

} // namespace pelio
