#include "KyQMacroDataValueTypeEnum.h"

using namespace pelio;

const KyQMacroDataValueTypeEnum::Table& KyQMacroDataValueTypeEnum::table()
{
    static const Table t = Table::counted({
        {INVALID, "INVALID", "Invalid"},
        {AXIS, "AXIS", "Axis"},
        {BOOLEAN, "BOOLEAN", "Boolean"},
        {FLOAT, "FLOAT", "Float"},
        {INTEGER, "INTEGER", "Integer"},
        {MOUSE, "MOUSE", "Mouse"},
        {NONE, "NONE", "None"},
        {STRING, "STRING", "String"},
        {STRING_LIST, "STRING_LIST", "StringList"},
    });
    return t;
}
