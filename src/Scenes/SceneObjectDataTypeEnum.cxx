#include "SceneObjectDataTypeEnum.h"

using namespace pelio;

const SceneObjectDataTypeEnum::Table& SceneObjectDataTypeEnum::table()
{
    static const Table t = Table::counted({
        {SCENE_INVALID, "SCENE_INVALID", "invalid", {"invalid"}},
        {SCENE_BOOLEAN, "SCENE_BOOLEAN", "boolean", {"boolean"}},
        {SCENE_CLASS, "SCENE_CLASS", "class", {"class"}},
        {SCENE_ENUMERATED_TYPE, "SCENE_ENUMERATED_TYPE", "enumeratedType", {"enumeratedType"}},
        {SCENE_FLOAT, "SCENE_FLOAT", "float", {"float"}},
        {SCENE_INTEGER, "SCENE_INTEGER", "integer", {"integer"}},
        {SCENE_PATH_NAME, "SCENE_PATH_NAME", "pathName", {"pathName"}},
        {SCENE_STRING, "SCENE_STRING", "string", {"string"}},
        {SCENE_UNSIGNED_BYTE, "SCENE_UNSIGNED_BYTE", "unsignedByte", {"unsignedByte"}},
    });
    return t;
}

SceneObjectDataTypeEnum::Enum SceneObjectDataTypeEnum::fromXmlName(const AString& xmlName, bool* isValidOut)
{
    static const EnumKeyIndex<AString> index =
        table().makeIndex([](const Table::Row& row) { return row.extras.xmlName; });
    return table().valueOf(table().findBy(index, xmlName), isValidOut);
}
