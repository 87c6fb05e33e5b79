#include "AnnotationTextAlignHorizontalEnum.h"

using namespace pelio;

const AnnotationTextAlignHorizontalEnum::Table& AnnotationTextAlignHorizontalEnum::table()
{
    static const Table t = Table::counted({
        {LEFT, "LEFT", "Left"},
        {CENTER, "CENTER", "Center"},
        {RIGHT, "RIGHT", "Right"},
    });
    return t;
}
