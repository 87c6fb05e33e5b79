#include "AnnotationTypeEnum.h"

using namespace pelio;

const AnnotationTypeEnum::Table& AnnotationTypeEnum::table()
{
    static const Table t = Table::counted({
        {ARROW, "ARROW", "Arrow"},
        {BOX, "BOX", "Box"},
        {BROWSER_TAB, "BROWSER_TAB", "Browser Tab"},
        {COLOR_BAR, "COLOR_BAR", "Color Bar"},
        {IMAGE, "IMAGE", "Image"},
        {LINE, "LINE", "Line"},
        {MARKER, "MARKER", "Marker"},
        {OVAL, "OVAL", "Oval"},
        {POLYHEDRON, "POLYHEDRON", "Polyhedron"},
        {POLYLINE, "POLYLINE", "Polyline"},
        {POLYGON, "POLYGON", "Polygon"},
        {SCALE_BAR, "SCALE_BAR", "Scale Bar"},
        {TEXT, "TEXT", "Text"},
    });
    return t;
}
