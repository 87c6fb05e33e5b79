#include "SceneRestoreWarningCodesEnum.h"

using namespace pelio;

const SceneRestoreWarningCodesEnum::Table& SceneRestoreWarningCodesEnum::table()
{
    static const Table t = Table::counted({
        {CHART_TWO_MATRIX_TRANSFORM, "CHART_TWO_MATRIX_TRANSFORM", "Chart Two Matrix Transform"},
        {CHART_TWO_MATRIX_CELL_WIDTH_HEIGHT, "CHART_TWO_MATRIX_CELL_WIDTH_HEIGHT",
         "Chart Two Matrix Cell Width Height"},
    });
    return t;
}

AString SceneRestoreWarningCodesEnum::toDescriptiveMessage(const Enum enumValue)
{
    switch (enumValue) {
    case CHART_TWO_MATRIX_TRANSFORM:
        return "Warning: A Chart Matrix view is incorrect because panning/zooming is no longer supported for "
               "matrices.  Solution: Adjust the range of the matrix axes to correct the view of the matrix.";
    case CHART_TWO_MATRIX_CELL_WIDTH_HEIGHT:
        return "Warning: A Chart Matrix view is incorrect because matrix cell/height scaling is no longer "
               "supported.  Solution: Adjust the range of the matrix axes to correct the view of the matrix.";
    }
    return AString();
}
