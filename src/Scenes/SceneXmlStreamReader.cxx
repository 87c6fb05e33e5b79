#include "SceneXmlStreamReader.h"

#include <QXmlStreamReader>

#include <limits>
#include <map>
#include <memory>

#include "Scene.h"
#include "SceneBoolean.h"
#include "SceneBooleanArray.h"
#include "SceneClass.h"
#include "SceneClassArray.h"
#include "SceneEnumeratedType.h"
#include "SceneEnumeratedTypeArray.h"
#include "SceneFloat.h"
#include "SceneFloatArray.h"
#include "SceneInteger.h"
#include "SceneIntegerArray.h"
#include "SceneLongInteger.h"
#include "SceneLongIntegerArray.h"
#include "SceneObjectMapIntegerKey.h"
#include "ScenePathName.h"
#include "ScenePathNameArray.h"
#include "SceneString.h"
#include "SceneStringArray.h"
#include "SceneUnsignedByte.h"
#include "SceneUnsignedByteArray.h"
#include "SceneValueConversion.h"

#include "KyQMacroGroup.h"
#include "KyQMacroGroupXmlStreamReader.h"

using namespace pelio;

namespace {

/// Integer text read as 64 bits so that long integers written in full come back in full.
struct IntegerText
{
    int64_t value = 0;
    bool needsLongInteger = false;
};

IntegerText readIntegerText(const AString& text)
{
    IntegerText result;
    result.value = SceneValueConversion::stringToLongInteger(text);
    result.needsLongInteger =
        (result.value > std::numeric_limits<int32_t>::max()) || (result.value < std::numeric_limits<int32_t>::min());
    return result;
}

bool isValueType(const SceneObjectDataTypeEnum::Enum dataType)
{
    return (dataType != SceneObjectDataTypeEnum::SCENE_CLASS) && (dataType != SceneObjectDataTypeEnum::SCENE_INVALID);
}

/// Shared check of the "Type" attribute of Object, ObjectArray and ObjectMap.
SceneObjectDataTypeEnum::Enum checkType(const AString& typeText, const AString& elementName, AString& messages)
{
    if (typeText.isEmpty()) {
        messages.appendWithNewLine("Type is missing on " + elementName);
        return SceneObjectDataTypeEnum::SCENE_INVALID;
    }
    bool valid = false;
    const SceneObjectDataTypeEnum::Enum dataType = SceneObjectDataTypeEnum::fromXmlName(typeText, &valid);
    if (!valid) {
        messages.appendWithNewLine("Type \"" + typeText + "\" is invalid on " + elementName);
    }
    return dataType;
}

/// Keeps the nesting count right however a nested read ends.
class NestingGuard
{
public:
    explicit NestingGuard(int32_t& depth) : m_depth(depth) { ++m_depth; }
    ~NestingGuard() { --m_depth; }

private:
    int32_t& m_depth;
};

} // namespace

SceneXmlStreamReader::SceneXmlStreamReader() {}

SceneXmlStreamReader::~SceneXmlStreamReader() {}

AString SceneXmlStreamReader::readPathName(const AString& text)
{
    ScenePathName pathName("", "");
    pathName.setValueToAbsolutePath(m_sceneFileName, text);
    const AString path = pathName.stringValue();
    if (ScenePathName::isRemotePath(path) && (m_scene != nullptr)) {
        m_scene->setHasFilesWithRemotePaths(true);
    }
    return path;
}

void SceneXmlStreamReader::readScene(QXmlStreamReader& xmlReader, Scene* scene, const AString& sceneFileName)
{
    if (scene == nullptr) {
        return;
    }
    m_scene = scene;
    m_sceneFileName = sceneFileName;
    m_nestingDepth = 0;
    m_sceneStartOffset = xmlReader.characterOffset();
    m_claimedElements = 0;

    if (xmlReader.name() != ELEMENT_SCENE) {
        xmlReader.raiseError("Element should be \"" + ELEMENT_SCENE + "\" but is \"" + xmlReader.name().toString() +
                             "\" while reading Scene");
        return;
    }

    while (!xmlReader.atEnd() && !xmlReader.hasError()) {
        const QXmlStreamReader::TokenType token = xmlReader.readNext();
        if (token == QXmlStreamReader::EndElement) {
            if (xmlReader.name() == ELEMENT_SCENE) {
                break;
            }
        } else if (token == QXmlStreamReader::StartElement) {
            const AString name = xmlReader.name().toString();
            if (name == ELEMENT_SCENE_NAME) {
                m_scene->setName(xmlReader.readElementText());
            } else if (name == ELEMENT_SCENE_DESCRIPTION) {
                m_scene->setDescription(xmlReader.readElementText());
            } else if (name == "MacroGroup") {
                KyQMacroGroupXmlStreamReader macroReader;
                macroReader.readMacroGroup(xmlReader, m_scene->getMacroGroup());
            } else if (name == ELEMENT_OBJECT) {
                SceneObject* so = readSceneObject(xmlReader);
                if (so != nullptr) {
                    SceneClass* sc = so->castToSceneClass();
                    if (sc != nullptr) {
                        m_scene->addClass(sc);
                    } else {
                        delete so;
                        xmlReader.raiseError("Child of Scene is not a SceneClass");
                    }
                }
            } else {
                xmlReader.skipCurrentElement();
            }
        }
    }

    if (xmlReader.hasError()) {
        return;
    }
    m_scene->setName(m_scene->getName());
}

SceneObject* SceneXmlStreamReader::readSceneObject(QXmlStreamReader& xmlReader)
{
    NestingGuard guard(m_nestingDepth);
    if (m_nestingDepth > MAXIMUM_NESTING_DEPTH) {
        xmlReader.raiseError("Scene objects are nested more than " + AString::number(MAXIMUM_NESTING_DEPTH) +
                             " levels deep");
        return nullptr;
    }
    const AString name = xmlReader.name().toString();
    if (name == ELEMENT_OBJECT) {
        return readSceneObjectSingle(xmlReader);
    } else if (name == ELEMENT_OBJECT_ARRAY) {
        return readSceneObjectArray(xmlReader);
    } else if (name == ELEMENT_OBJECT_MAP) {
        return readSceneObjectMap(xmlReader);
    }
    xmlReader.raiseError("Unexpected element \"" + name + "\" that is none of Object, ObjectArray, ObjectMap");
    return nullptr;
}

SceneObject* SceneXmlStreamReader::readSceneObjectSingle(QXmlStreamReader& xmlReader)
{
    const QXmlStreamAttributes atts = xmlReader.attributes();
    const AString typeText = atts.value(ATTRIBUTE_OBJECT_TYPE).toString();
    const AString className = atts.value(ATTRIBUTE_OBJECT_CLASS).toString();
    const AString objectName = atts.value(ATTRIBUTE_OBJECT_NAME).toString();
    const AString versionText = atts.value(ATTRIBUTE_OBJECT_VERSION).toString();

    AString messages;
    const SceneObjectDataTypeEnum::Enum dataType = checkType(typeText, ELEMENT_OBJECT, messages);
    if (objectName.isEmpty()) {
        messages.appendWithNewLine("Name is missing on " + ELEMENT_OBJECT);
    }
    if (dataType == SceneObjectDataTypeEnum::SCENE_CLASS) {
        if (className.isEmpty()) {
            messages.appendWithNewLine("Class is missing on " + ELEMENT_OBJECT);
        }
        if (versionText.isEmpty()) {
            messages.appendWithNewLine("Version is missing on " + ELEMENT_OBJECT);
        }
    }
    if (!messages.isEmpty()) {
        xmlReader.raiseError(messages);
        return nullptr;
    }

    if (dataType == SceneObjectDataTypeEnum::SCENE_INVALID) {
        // Skipped whole so that its content cannot end an enclosing class early.
        xmlReader.skipCurrentElement();
        return nullptr;
    }

    if (dataType == SceneObjectDataTypeEnum::SCENE_CLASS) {
        SceneClass* sceneClass =
            new SceneClass(objectName, className, SceneValueConversion::stringToInteger(versionText));
        while (!xmlReader.atEnd() && !xmlReader.hasError()) {
            const QXmlStreamReader::TokenType token = xmlReader.readNext();
            if (token == QXmlStreamReader::EndElement) {
                if (xmlReader.name() == ELEMENT_OBJECT) {
                    break;
                }
            } else if (token == QXmlStreamReader::StartElement) {
                sceneClass->addChild(readSceneObject(xmlReader));
            }
        }
        return sceneClass;
    }

    const AString text = xmlReader.readElementText();
    if (xmlReader.hasError()) {
        return nullptr;
    }
    switch (dataType) {
    case SceneObjectDataTypeEnum::SCENE_BOOLEAN:
        return new SceneBoolean(objectName, text.toBool());
    case SceneObjectDataTypeEnum::SCENE_ENUMERATED_TYPE:
        return new SceneEnumeratedType(objectName, text);
    case SceneObjectDataTypeEnum::SCENE_FLOAT:
        return new SceneFloat(objectName, SceneValueConversion::stringToFloat(text));
    case SceneObjectDataTypeEnum::SCENE_INTEGER: {
        const IntegerText it = readIntegerText(text);
        if (it.needsLongInteger) {
            return new SceneLongInteger(objectName, it.value);
        }
        return new SceneInteger(objectName, static_cast<int32_t>(it.value));
    }
    case SceneObjectDataTypeEnum::SCENE_PATH_NAME: {
        ScenePathName* pathName = new ScenePathName(objectName, "");
        pathName->setValueToAbsolutePath(m_sceneFileName, readPathName(text));
        return pathName;
    }
    case SceneObjectDataTypeEnum::SCENE_STRING:
        return new SceneString(objectName, text);
    case SceneObjectDataTypeEnum::SCENE_UNSIGNED_BYTE:
        return new SceneUnsignedByte(objectName, SceneValueConversion::stringToUnsignedByte(text));
    case SceneObjectDataTypeEnum::SCENE_CLASS:
    case SceneObjectDataTypeEnum::SCENE_INVALID:
        break;
    }
    return nullptr;
}

SceneObjectArray* SceneXmlStreamReader::readSceneObjectArray(QXmlStreamReader& xmlReader)
{
    const QXmlStreamAttributes atts = xmlReader.attributes();
    const AString typeText = atts.value(ATTRIBUTE_OBJECT_ARRAY_TYPE).toString();
    const AString arrayName = atts.value(ATTRIBUTE_OBJECT_ARRAY_NAME).toString();
    const AString lengthText = atts.value(ATTRIBUTE_OBJECT_ARRAY_LENGTH).toString();

    AString messages;
    const SceneObjectDataTypeEnum::Enum dataType = checkType(typeText, ELEMENT_OBJECT_ARRAY, messages);
    if (arrayName.isEmpty()) {
        messages.appendWithNewLine("Name is missing on " + ELEMENT_OBJECT_ARRAY);
    }
    int32_t length = 0;
    if (lengthText.isEmpty()) {
        messages.appendWithNewLine("Length is missing on " + ELEMENT_OBJECT_ARRAY);
    } else {
        length = SceneValueConversion::stringToInteger(lengthText);
        if (length < 0) {
            messages.appendWithNewLine("Length=" + lengthText + " is invalid on " + ELEMENT_OBJECT_ARRAY);
        }
    }
    if (!messages.isEmpty()) {
        xmlReader.raiseError(messages);
        return nullptr;
    }

    if (dataType == SceneObjectDataTypeEnum::SCENE_INVALID) {
        xmlReader.skipCurrentElement();
        return nullptr;
    }

    /*
     * The elements are gathered first and the array is made at the end, once its
     * length has been checked against the document that claims it: a length is
     * never allocated on the document's word alone.
     */
    std::map<int32_t, AString> elementTexts;
    std::map<int32_t, std::unique_ptr<SceneClass>> elementClasses;
    int32_t currentClassIndex = -1;
    while (!xmlReader.atEnd() && !xmlReader.hasError()) {
        const QXmlStreamReader::TokenType token = xmlReader.readNext();
        if (token == QXmlStreamReader::EndElement) {
            if (xmlReader.name() == ELEMENT_OBJECT_ARRAY) {
                break;
            }
            if (xmlReader.name() == ELEMENT_OBJECT_ARRAY_ELEMENT) {
                currentClassIndex = -1;
            }
        } else if (token == QXmlStreamReader::StartElement) {
            if (xmlReader.name() == ELEMENT_OBJECT_ARRAY_ELEMENT) {
                const AString indexText = xmlReader.attributes().value(ATTRIBUTE_OBJECT_ARRAY_ELEMENT_INDEX).toString();
                AString indexMessage;
                int32_t index = 0;
                if (indexText.isEmpty()) {
                    indexMessage = "Index is missing on " + ELEMENT_OBJECT_ARRAY_ELEMENT;
                } else {
                    index = SceneValueConversion::stringToInteger(indexText);
                    if (index < 0) {
                        indexMessage = "Index=" + indexText + " is invalid on " + ELEMENT_OBJECT_ARRAY_ELEMENT;
                    } else if (index >= length) {
                        indexMessage = "Index=" + indexText + " is invalid on " + ELEMENT_OBJECT_ARRAY_ELEMENT +
                                       " of an ObjectArray with Length=" + AString::number(length);
                    }
                }
                if (!indexMessage.isEmpty()) {
                    xmlReader.raiseError(indexMessage);
                    return nullptr;
                }
                if (dataType == SceneObjectDataTypeEnum::SCENE_CLASS) {
                    currentClassIndex = index;
                } else {
                    const AString text = xmlReader.readElementText();
                    elementTexts[index] = text;
                }
            } else if (currentClassIndex >= 0) {
                SceneObject* so = readSceneObject(xmlReader);
                SceneClass* sc = (so != nullptr) ? so->castToSceneClass() : nullptr;
                if (sc != nullptr) {
                    elementClasses[currentClassIndex].reset(sc);
                } else {
                    delete so;
                }
            }
        }
    }
    if (xmlReader.hasError()) {
        return nullptr;
    }
    m_claimedElements += length;
    if ((m_claimedElements * MINIMUM_ELEMENT_CHARACTERS) > (xmlReader.characterOffset() - m_sceneStartOffset)) {
        xmlReader.raiseError("Length=" + lengthText + " is larger than the document can hold on " +
                             ELEMENT_OBJECT_ARRAY);
        return nullptr;
    }

    switch (dataType) {
    case SceneObjectDataTypeEnum::SCENE_BOOLEAN: {
        SceneBooleanArray* a = new SceneBooleanArray(arrayName, length);
        for (const auto& kv : elementTexts) {
            a->setValue(kv.first, kv.second.toBool());
        }
        return a;
    }
    case SceneObjectDataTypeEnum::SCENE_CLASS: {
        SceneClassArray* a = new SceneClassArray(arrayName, length);
        for (auto& kv : elementClasses) {
            a->setClassAtIndex(kv.first, kv.second.release());
        }
        return a;
    }
    case SceneObjectDataTypeEnum::SCENE_ENUMERATED_TYPE: {
        SceneEnumeratedTypeArray* a = new SceneEnumeratedTypeArray(arrayName, length);
        for (const auto& kv : elementTexts) {
            a->setValue(kv.first, kv.second);
        }
        return a;
    }
    case SceneObjectDataTypeEnum::SCENE_FLOAT: {
        SceneFloatArray* a = new SceneFloatArray(arrayName, length);
        for (const auto& kv : elementTexts) {
            a->setValue(kv.first, SceneValueConversion::stringToFloat(kv.second));
        }
        return a;
    }
    case SceneObjectDataTypeEnum::SCENE_INTEGER: {
        bool needsLongInteger = false;
        std::map<int32_t, int64_t> values;
        for (const auto& kv : elementTexts) {
            const IntegerText it = readIntegerText(kv.second);
            values[kv.first] = it.value;
            needsLongInteger = needsLongInteger || it.needsLongInteger;
        }
        if (needsLongInteger) {
            SceneLongIntegerArray* a = new SceneLongIntegerArray(arrayName, length);
            for (const auto& kv : values) {
                a->setValue(kv.first, kv.second);
            }
            return a;
        }
        SceneIntegerArray* a = new SceneIntegerArray(arrayName, length);
        for (const auto& kv : values) {
            a->setValue(kv.first, static_cast<int32_t>(kv.second));
        }
        return a;
    }
    case SceneObjectDataTypeEnum::SCENE_PATH_NAME: {
        ScenePathNameArray* a = new ScenePathNameArray(arrayName, length);
        for (const auto& kv : elementTexts) {
            a->setScenePathNameAtIndex(kv.first, m_sceneFileName, readPathName(kv.second));
        }
        return a;
    }
    case SceneObjectDataTypeEnum::SCENE_STRING: {
        SceneStringArray* a = new SceneStringArray(arrayName, length);
        for (const auto& kv : elementTexts) {
            a->setValue(kv.first, kv.second);
        }
        return a;
    }
    case SceneObjectDataTypeEnum::SCENE_UNSIGNED_BYTE: {
        SceneUnsignedByteArray* a = new SceneUnsignedByteArray(arrayName, length);
        for (const auto& kv : elementTexts) {
            a->setValue(kv.first, SceneValueConversion::stringToUnsignedByte(kv.second));
        }
        return a;
    }
    case SceneObjectDataTypeEnum::SCENE_INVALID:
        break;
    }
    return nullptr;
}

SceneObjectMapIntegerKey* SceneXmlStreamReader::readSceneObjectMap(QXmlStreamReader& xmlReader)
{
    const QXmlStreamAttributes atts = xmlReader.attributes();
    const AString typeText = atts.value(ATTRIBUTE_OBJECT_MAP_TYPE).toString();
    const AString mapName = atts.value(ATTRIBUTE_OBJECT_MAP_NAME).toString();

    AString messages;
    const SceneObjectDataTypeEnum::Enum dataType = checkType(typeText, ELEMENT_OBJECT_MAP, messages);
    if (mapName.isEmpty()) {
        messages.appendWithNewLine("Name is missing on " + ELEMENT_OBJECT_MAP);
    }
    if (!messages.isEmpty()) {
        xmlReader.raiseError(messages);
        return nullptr;
    }

    std::unique_ptr<SceneObjectMapIntegerKey> map(new SceneObjectMapIntegerKey(mapName, dataType));
    int32_t currentClassKey = -1;
    while (!xmlReader.atEnd() && !xmlReader.hasError()) {
        const QXmlStreamReader::TokenType token = xmlReader.readNext();
        if (token == QXmlStreamReader::EndElement) {
            if (xmlReader.name() == ELEMENT_OBJECT_MAP) {
                break;
            }
            if (xmlReader.name() == ELEMENT_OBJECT_MAP_VALUE) {
                currentClassKey = -1;
            }
        } else if (token == QXmlStreamReader::StartElement) {
            if (xmlReader.name() == ELEMENT_OBJECT_MAP_VALUE) {
                const AString keyText = xmlReader.attributes().value(ATTRIBUTE_OBJECT_MAP_VALUE_KEY).toString();
                if (keyText.isEmpty()) {
                    xmlReader.raiseError("Key is missing on " + ELEMENT_OBJECT_MAP_VALUE);
                    return nullptr;
                }
                const int32_t key = SceneValueConversion::stringToInteger(keyText);
                if (key < 0) {
                    xmlReader.raiseError("Key=" + AString::number(key) + " is invalid on " + ELEMENT_OBJECT_MAP_VALUE);
                    return nullptr;
                }
                if (dataType == SceneObjectDataTypeEnum::SCENE_CLASS) {
                    currentClassKey = key;
                } else if (isValueType(dataType)) {
                    const AString text = xmlReader.readElementText();
                    if (xmlReader.hasError()) {
                        break;
                    }
                    switch (dataType) {
                    case SceneObjectDataTypeEnum::SCENE_BOOLEAN:
                        map->addBoolean(key, text.toBool());
                        break;
                    case SceneObjectDataTypeEnum::SCENE_ENUMERATED_TYPE:
                        map->addEnumeratedType(key, text);
                        break;
                    case SceneObjectDataTypeEnum::SCENE_FLOAT:
                        map->addFloat(key, SceneValueConversion::stringToFloat(text));
                        break;
                    case SceneObjectDataTypeEnum::SCENE_INTEGER: {
                        const IntegerText it = readIntegerText(text);
                        if (it.needsLongInteger) {
                            map->addLongInteger(key, it.value);
                        } else {
                            map->addInteger(key, static_cast<int32_t>(it.value));
                        }
                        break;
                    }
                    case SceneObjectDataTypeEnum::SCENE_PATH_NAME:
                        map->addPathName(key, readPathName(text));
                        break;
                    case SceneObjectDataTypeEnum::SCENE_STRING:
                        map->addString(key, text);
                        break;
                    case SceneObjectDataTypeEnum::SCENE_UNSIGNED_BYTE:
                        map->addUnsignedByte(key, SceneValueConversion::stringToUnsignedByte(text));
                        break;
                    case SceneObjectDataTypeEnum::SCENE_CLASS:
                    case SceneObjectDataTypeEnum::SCENE_INVALID:
                        break;
                    }
                }
            } else if (currentClassKey >= 0) {
                SceneObject* so = readSceneObject(xmlReader);
                SceneClass* sc = (so != nullptr) ? so->castToSceneClass() : nullptr;
                if (sc != nullptr) {
                    map->addClass(currentClassKey, sc);
                } else {
                    delete so;
                }
            }
        }
    }
    if (xmlReader.hasError()) {
        return nullptr;
    }
    return map.release();
}
