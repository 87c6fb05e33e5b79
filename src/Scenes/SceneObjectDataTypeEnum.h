#pragma once

#include <cstdint>
#include <vector>

#include "AString.h"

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

    ~SceneObjectDataTypeEnum();

    static AString toName(Enum enumValue);
    static Enum fromName(const AString& name, bool* isValidOut);
    static AString toGuiName(Enum enumValue);
    static Enum fromGuiName(const AString& guiName, bool* isValidOut);
    static AString toXmlName(Enum enumValue);
    static Enum fromXmlName(const AString& xmlName, bool* isValidOut);
    static int32_t toIntegerCode(Enum enumValue);
    static Enum fromIntegerCode(const int32_t integerCode, bool* isValidOut);
    static void getAllEnums(std::vector<Enum>& allEnums);
    static void getAllNames(std::vector<AString>& allNames, const bool isSorted);
    static void getAllGuiNames(std::vector<AString>& allGuiNames, const bool isSorted);
    static void getAllXmlNames(std::vector<AString>& allXmlNames, const bool isSorted);

private:
    SceneObjectDataTypeEnum(const Enum enumValue, const AString& name, const AString& guiName, const AString& xmlName);

    static const SceneObjectDataTypeEnum* findData(const Enum enumValue);
    static void initialize();

    static std::vector<SceneObjectDataTypeEnum> enumData;
    static int32_t integerCodeCounter;

    Enum enumValue;
    int32_t integerCode;
    AString name;
    AString guiName;
    AString xmlName;
};

} // namespace pelio
