#pragma once

#include "EnumTable.h"

namespace pelio {

/// Kinds of scene objects; the XML names are the type names of the scene XML.
class SceneObjectDataTypeEnum
{
public:
    enum Enum
    {
        SCENE_INVALID,
        SCENE_BOOLEAN,
        SCENE_CLASS,
        SCENE_ENUMERATED_TYPE,
        SCENE_FLOAT,
        SCENE_INTEGER,
        SCENE_PATH_NAME,
        SCENE_STRING,
        SCENE_UNSIGNED_BYTE
    };

    struct Extras
    {
        AString xmlName;
    };
    PELIO_ENUM_CLASS(EnumTable<Enum, Extras>)

    static AString toXmlName(Enum enumValue) { return table().extra(enumValue, &Extras::xmlName); }
    static Enum fromXmlName(const AString& xmlName, bool* isValidOut = nullptr);
    static void getAllXmlNames(std::vector<AString>& allXmlNames, const bool isSorted = false)
    {
        table().collect(
            allXmlNames, [](const Table::Row& row) { return row.extras.xmlName; }, isSorted);
    }
};

} // namespace pelio
