#include "SceneObjectDataTypeEnum.h"

#include <algorithm>
#include <mutex>

using namespace pelio;

std::vector<SceneObjectDataTypeEnum> SceneObjectDataTypeEnum::enumData;
int32_t SceneObjectDataTypeEnum::integerCodeCounter = 0;

namespace {
std::once_flag s_initializeOnce;

void sortTexts(std::vector<AString>& texts)
{
    std::sort(texts.begin(), texts.end(),
              [](const AString& a, const AString& b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; });
}
} // namespace

SceneObjectDataTypeEnum::SceneObjectDataTypeEnum(const Enum enumValue, const AString& name, const AString& guiName,
                                                 const AString& xmlName)
    : enumValue(enumValue), integerCode(integerCodeCounter++), name(name), guiName(guiName), xmlName(xmlName)
{
}

SceneObjectDataTypeEnum::~SceneObjectDataTypeEnum() {}

void SceneObjectDataTypeEnum::initialize()
{
    std::call_once(s_initializeOnce, []() {
        enumData.push_back(SceneObjectDataTypeEnum(SCENE_INVALID, "SCENE_INVALID", "invalid", "invalid"));
        enumData.push_back(SceneObjectDataTypeEnum(SCENE_BOOLEAN, "SCENE_BOOLEAN", "boolean", "boolean"));
        enumData.push_back(SceneObjectDataTypeEnum(SCENE_CLASS, "SCENE_CLASS", "class", "class"));
        enumData.push_back(SceneObjectDataTypeEnum(SCENE_ENUMERATED_TYPE, "SCENE_ENUMERATED_TYPE", "enumeratedType",
                                                   "enumeratedType"));
        enumData.push_back(SceneObjectDataTypeEnum(SCENE_FLOAT, "SCENE_FLOAT", "float", "float"));
        enumData.push_back(SceneObjectDataTypeEnum(SCENE_INTEGER, "SCENE_INTEGER", "integer", "integer"));
        enumData.push_back(SceneObjectDataTypeEnum(SCENE_PATH_NAME, "SCENE_PATH_NAME", "pathName", "pathName"));
        enumData.push_back(SceneObjectDataTypeEnum(SCENE_STRING, "SCENE_STRING", "string", "string"));
        enumData.push_back(
            SceneObjectDataTypeEnum(SCENE_UNSIGNED_BYTE, "SCENE_UNSIGNED_BYTE", "unsignedByte", "unsignedByte"));
    });
}

const SceneObjectDataTypeEnum* SceneObjectDataTypeEnum::findData(const Enum enumValue)
{
    initialize();
    for (const SceneObjectDataTypeEnum& d : enumData) {
        if (d.enumValue == enumValue) {
            return &d;
        }
    }
    return nullptr;
}

AString SceneObjectDataTypeEnum::toName(Enum enumValue)
{
    const SceneObjectDataTypeEnum* d = findData(enumValue);
    return d ? d->name : AString();
}

AString SceneObjectDataTypeEnum::toGuiName(Enum enumValue)
{
    const SceneObjectDataTypeEnum* d = findData(enumValue);
    return d ? d->guiName : AString();
}

AString SceneObjectDataTypeEnum::toXmlName(Enum enumValue)
{
    const SceneObjectDataTypeEnum* d = findData(enumValue);
    return d ? d->xmlName : AString();
}

int32_t SceneObjectDataTypeEnum::toIntegerCode(Enum enumValue)
{
    const SceneObjectDataTypeEnum* d = findData(enumValue);
    return d ? d->integerCode : 0;
}

SceneObjectDataTypeEnum::Enum SceneObjectDataTypeEnum::fromName(const AString& name, bool* isValidOut)
{
    initialize();
    for (const SceneObjectDataTypeEnum& d : enumData) {
        if (d.name == name) {
            if (isValidOut != nullptr) {
                *isValidOut = true;
            }
            return d.enumValue;
        }
    }
    if (isValidOut != nullptr) {
        *isValidOut = false;
    }
    return SCENE_INVALID;
}

SceneObjectDataTypeEnum::Enum SceneObjectDataTypeEnum::fromGuiName(const AString& guiName, bool* isValidOut)
{
    initialize();
    for (const SceneObjectDataTypeEnum& d : enumData) {
        if (d.guiName == guiName) {
            if (isValidOut != nullptr) {
                *isValidOut = true;
            }
            return d.enumValue;
        }
    }
    if (isValidOut != nullptr) {
        *isValidOut = false;
    }
    return SCENE_INVALID;
}

SceneObjectDataTypeEnum::Enum SceneObjectDataTypeEnum::fromXmlName(const AString& xmlName, bool* isValidOut)
{
    initialize();
    for (const SceneObjectDataTypeEnum& d : enumData) {
        if (d.xmlName == xmlName) {
            if (isValidOut != nullptr) {
                *isValidOut = true;
            }
            return d.enumValue;
        }
    }
    if (isValidOut != nullptr) {
        *isValidOut = false;
    }
    return SCENE_INVALID;
}

SceneObjectDataTypeEnum::Enum SceneObjectDataTypeEnum::fromIntegerCode(const int32_t integerCode, bool* isValidOut)
{
    initialize();
    for (const SceneObjectDataTypeEnum& d : enumData) {
        if (d.integerCode == integerCode) {
            if (isValidOut != nullptr) {
                *isValidOut = true;
            }
            return d.enumValue;
        }
    }
    if (isValidOut != nullptr) {
        *isValidOut = false;
    }
    return SCENE_INVALID;
}

void SceneObjectDataTypeEnum::getAllEnums(std::vector<Enum>& allEnums)
{
    initialize();
    allEnums.clear();
    for (const SceneObjectDataTypeEnum& d : enumData) {
        allEnums.push_back(d.enumValue);
    }
}

void SceneObjectDataTypeEnum::getAllNames(std::vector<AString>& allNames, const bool isSorted)
{
    initialize();
    allNames.clear();
    for (const SceneObjectDataTypeEnum& d : enumData) {
        allNames.push_back(d.name);
    }
    if (isSorted) {
        sortTexts(allNames);
    }
}

void SceneObjectDataTypeEnum::getAllGuiNames(std::vector<AString>& allGuiNames, const bool isSorted)
{
    initialize();
    allGuiNames.clear();
    for (const SceneObjectDataTypeEnum& d : enumData) {
        allGuiNames.push_back(d.guiName);
    }
    if (isSorted) {
        sortTexts(allGuiNames);
    }
}

void SceneObjectDataTypeEnum::getAllXmlNames(std::vector<AString>& allXmlNames, const bool isSorted)
{
    initialize();
    allXmlNames.clear();
    for (const SceneObjectDataTypeEnum& d : enumData) {
        allXmlNames.push_back(d.xmlName);
    }
    if (isSorted) {
        sortTexts(allXmlNames);
    }
}
