#include "SceneXmlStreamWriter.h"

#include <QXmlStreamWriter>

#include "Scene.h"
#include "SceneClass.h"
#include "SceneClassArray.h"
#include "SceneEnumeratedType.h"
#include "SceneEnumeratedTypeArray.h"
#include "SceneObjectMapIntegerKey.h"
#include "ScenePathName.h"
#include "ScenePathNameArray.h"
#include "ScenePrimitive.h"
#include "ScenePrimitiveArray.h"

#include "KyQMacroGroup.h"
#include "KyQMacroGroupXmlStreamWriter.h"

using namespace pelio;

SceneXmlStreamWriter::SceneXmlStreamWriter() {}

SceneXmlStreamWriter::~SceneXmlStreamWriter() {}

void SceneXmlStreamWriter::writeXML(QXmlStreamWriter* xmlWriter, const Scene* scene, const int32_t sceneIndex,
                                    const AString& sceneFileName)
{
    m_xmlWriter = xmlWriter;
    m_sceneFileName = sceneFileName;

    m_xmlWriter->writeStartElement(ELEMENT_SCENE);
    m_xmlWriter->writeAttribute(ATTRIBUTE_SCENE_INDEX, AString::number(sceneIndex));
    m_xmlWriter->writeAttribute(ATTRIBUTE_SCENE_TYPE, SceneTypeEnum::toName(scene->getAttributes()->getSceneType()));
    m_xmlWriter->writeTextElement(ELEMENT_SCENE_NAME, scene->getName());
    m_xmlWriter->writeTextElement(ELEMENT_SCENE_DESCRIPTION, scene->getDescription());
    const KyQMacroGroup* macroGroup = scene->getMacroGroup();
    if ((macroGroup != nullptr) && (macroGroup->getNumberOfMacros() > 0)) {
        KyQMacroGroupXmlStreamWriter macroWriter;
        macroWriter.writeXml(*m_xmlWriter, macroGroup);
    }
    for (int32_t i = 0; i < scene->getNumberOfClasses(); i++) {
        writeSceneClass(scene->getClassAtIndex(i));
    }
    m_xmlWriter->writeEndElement();
    m_xmlWriter = nullptr;
}

void SceneXmlStreamWriter::writeSceneClass(const SceneClass* sceneClass)
{
    if (sceneClass == nullptr) {
        return;
    }
    m_xmlWriter->writeStartElement(ELEMENT_OBJECT);
    m_xmlWriter->writeAttribute(ATTRIBUTE_OBJECT_TYPE, SceneObjectDataTypeEnum::toXmlName(sceneClass->getDataType()));
    m_xmlWriter->writeAttribute(ATTRIBUTE_OBJECT_CLASS, sceneClass->getClassName());
    m_xmlWriter->writeAttribute(ATTRIBUTE_OBJECT_NAME, sceneClass->getName());
    m_xmlWriter->writeAttribute(ATTRIBUTE_OBJECT_VERSION, AString::number(sceneClass->getVersionNumber()));
    for (int32_t i = 0; i < sceneClass->getNumberOfObjects(); i++) {
        writeSceneObject(sceneClass->getObjectAtIndex(i));
    }
    m_xmlWriter->writeEndElement();
}

void SceneXmlStreamWriter::writeSceneObject(const SceneObject* sceneObject)
{
    if (sceneObject == nullptr) {
        return;
    }
    switch (sceneObject->getContainerType()) {
    case SceneObjectContainerTypeEnum::SINGLE:
        writeSingleObject(sceneObject);
        break;
    case SceneObjectContainerTypeEnum::MAP:
        writeMapObject(sceneObject->castToSceneObjectMapIntegerKey());
        break;
    case SceneObjectContainerTypeEnum::ARRAY:
        writeArrayObject(sceneObject->castToSceneObjectArray());
        break;
    }
}

void SceneXmlStreamWriter::writeSingleObject(const SceneObject* sceneObject)
{
    if (sceneObject == nullptr) {
        return;
    }
    switch (sceneObject->getDataType()) {
    case SceneObjectDataTypeEnum::SCENE_INVALID:
        break;
    case SceneObjectDataTypeEnum::SCENE_CLASS:
        writeSceneClass(sceneObject->castToSceneClass());
        break;
    case SceneObjectDataTypeEnum::SCENE_ENUMERATED_TYPE:
        writeEnumeratedType(sceneObject->castToSceneEnumeratedType());
        break;
    case SceneObjectDataTypeEnum::SCENE_PATH_NAME:
        writePathName(sceneObject->castToScenePathName());
        break;
    case SceneObjectDataTypeEnum::SCENE_BOOLEAN:
    case SceneObjectDataTypeEnum::SCENE_FLOAT:
    case SceneObjectDataTypeEnum::SCENE_INTEGER:
    case SceneObjectDataTypeEnum::SCENE_STRING:
    case SceneObjectDataTypeEnum::SCENE_UNSIGNED_BYTE:
        writePrimitive(sceneObject->castToScenePrimitive());
        break;
    }
}

void SceneXmlStreamWriter::writeObjectStart(const SceneObject* sceneObject)
{
    m_xmlWriter->writeStartElement(ELEMENT_OBJECT);
    m_xmlWriter->writeAttribute(ATTRIBUTE_OBJECT_TYPE, SceneObjectDataTypeEnum::toXmlName(sceneObject->getDataType()));
    m_xmlWriter->writeAttribute(ATTRIBUTE_OBJECT_NAME, sceneObject->getName());
}

void SceneXmlStreamWriter::writeTextObject(const SceneObject* sceneObject, const QString& text)
{
    writeObjectStart(sceneObject);
    m_xmlWriter->writeCharacters(text);
    m_xmlWriter->writeEndElement();
}

void SceneXmlStreamWriter::writePrimitive(const ScenePrimitive* primitive)
{
    if (primitive != nullptr) {
        writeTextObject(primitive, primitive->stringValue());
    }
}

void SceneXmlStreamWriter::writeEnumeratedType(const SceneEnumeratedType* enumeratedType)
{
    if (enumeratedType != nullptr) {
        writeTextObject(enumeratedType, enumeratedType->stringValue());
    }
}

void SceneXmlStreamWriter::writePathName(const ScenePathName* pathName)
{
    if (pathName != nullptr) {
        writeTextObject(pathName, pathName->getRelativePathToSceneFile(m_sceneFileName));
    }
}

void SceneXmlStreamWriter::writeArrayObject(const SceneObjectArray* objectArray)
{
    if (objectArray == nullptr) {
        return;
    }
    switch (objectArray->getDataType()) {
    case SceneObjectDataTypeEnum::SCENE_INVALID:
        break;
    case SceneObjectDataTypeEnum::SCENE_CLASS:
        writeArrayClass(objectArray->castToSceneClassArray());
        break;
    case SceneObjectDataTypeEnum::SCENE_ENUMERATED_TYPE:
        writeArrayEnumeratedType(objectArray->castToSceneEnumeratedTypeArray());
        break;
    case SceneObjectDataTypeEnum::SCENE_PATH_NAME:
        writeArrayPathName(objectArray->castToScenePathNameArray());
        break;
    case SceneObjectDataTypeEnum::SCENE_BOOLEAN:
    case SceneObjectDataTypeEnum::SCENE_FLOAT:
    case SceneObjectDataTypeEnum::SCENE_INTEGER:
    case SceneObjectDataTypeEnum::SCENE_STRING:
    case SceneObjectDataTypeEnum::SCENE_UNSIGNED_BYTE:
        writeArrayPrimitiveType(objectArray->castToScenePrimitiveArray());
        break;
    }
}

void SceneXmlStreamWriter::startArray(const SceneObjectArray* objectArray)
{
    m_xmlWriter->writeStartElement(ELEMENT_OBJECT_ARRAY);
    m_xmlWriter->writeAttribute(ATTRIBUTE_OBJECT_ARRAY_TYPE,
                                SceneObjectDataTypeEnum::toXmlName(objectArray->getDataType()));
    m_xmlWriter->writeAttribute(ATTRIBUTE_OBJECT_ARRAY_NAME, objectArray->getName());
    m_xmlWriter->writeAttribute(ATTRIBUTE_OBJECT_ARRAY_LENGTH,
                                AString::number(objectArray->getNumberOfArrayElements()));
}

void SceneXmlStreamWriter::writeArray(const SceneObjectArray* objectArray,
                                      const std::function<void(int32_t)>& writeElementContent)
{
    startArray(objectArray);
    const int32_t n = objectArray->getNumberOfArrayElements();
    for (int32_t i = 0; i < n; i++) {
        m_xmlWriter->writeStartElement(ELEMENT_OBJECT_ARRAY_ELEMENT);
        m_xmlWriter->writeAttribute(ATTRIBUTE_OBJECT_ARRAY_ELEMENT_INDEX, AString::number(i));
        writeElementContent(i);
        m_xmlWriter->writeEndElement();
    }
    m_xmlWriter->writeEndElement();
}

void SceneXmlStreamWriter::writeArrayPrimitiveType(const ScenePrimitiveArray* primitiveArray)
{
    if (primitiveArray != nullptr) {
        writeArray(primitiveArray, [&](int32_t i) { m_xmlWriter->writeCharacters(primitiveArray->stringValue(i)); });
    }
}

void SceneXmlStreamWriter::writeArrayClass(const SceneClassArray* classArray)
{
    if (classArray != nullptr) {
        writeArray(classArray, [&](int32_t i) { writeSceneClass(classArray->getClassAtIndex(i)); });
    }
}

void SceneXmlStreamWriter::writeArrayEnumeratedType(const SceneEnumeratedTypeArray* enumeratedArray)
{
    if (enumeratedArray != nullptr) {
        writeArray(enumeratedArray, [&](int32_t i) { m_xmlWriter->writeCharacters(enumeratedArray->stringValue(i)); });
    }
}

void SceneXmlStreamWriter::writeArrayPathName(const ScenePathNameArray* pathNameArray)
{
    if (pathNameArray == nullptr) {
        return;
    }
    writeArray(pathNameArray, [&](int32_t i) {
        // A slot never set is written as an element with its index alone.
        const ScenePathName* pathName = pathNameArray->getScenePathNameAtIndex(i);
        if (pathName != nullptr) {
            m_xmlWriter->writeCharacters(pathName->getRelativePathToSceneFile(m_sceneFileName));
        }
    });
}

void SceneXmlStreamWriter::writeMapObject(const SceneObjectMapIntegerKey* objectMap)
{
    if (objectMap == nullptr) {
        return;
    }
    const SceneObjectDataTypeEnum::Enum dataType = objectMap->getDataType();
    m_xmlWriter->writeStartElement(ELEMENT_OBJECT_MAP);
    m_xmlWriter->writeAttribute(ATTRIBUTE_OBJECT_MAP_TYPE, SceneObjectDataTypeEnum::toXmlName(dataType));
    m_xmlWriter->writeAttribute(ATTRIBUTE_OBJECT_MAP_NAME, objectMap->getName());
    for (const auto& kv : objectMap->getMap()) {
        const SceneObject* value = kv.second;
        m_xmlWriter->writeStartElement(ELEMENT_OBJECT_MAP_VALUE);
        m_xmlWriter->writeAttribute(ATTRIBUTE_OBJECT_MAP_VALUE_KEY, AString::number(kv.first));
        switch (dataType) {
        case SceneObjectDataTypeEnum::SCENE_INVALID:
            break;
        case SceneObjectDataTypeEnum::SCENE_CLASS:
            writeSceneClass(value->castToSceneClass());
            break;
        case SceneObjectDataTypeEnum::SCENE_ENUMERATED_TYPE: {
            const SceneEnumeratedType* e = value->castToSceneEnumeratedType();
            if (e != nullptr) {
                m_xmlWriter->writeCharacters(e->stringValue());
            }
            break;
        }
        case SceneObjectDataTypeEnum::SCENE_PATH_NAME: {
            const ScenePathName* p = value->castToScenePathName();
            if (p != nullptr) {
                m_xmlWriter->writeCharacters(p->getRelativePathToSceneFile(m_sceneFileName));
            }
            break;
        }
        case SceneObjectDataTypeEnum::SCENE_BOOLEAN:
        case SceneObjectDataTypeEnum::SCENE_FLOAT:
        case SceneObjectDataTypeEnum::SCENE_INTEGER:
        case SceneObjectDataTypeEnum::SCENE_STRING:
        case SceneObjectDataTypeEnum::SCENE_UNSIGNED_BYTE: {
            const ScenePrimitive* p = value->castToScenePrimitive();
            if (p != nullptr) {
                m_xmlWriter->writeCharacters(p->stringValue());
            }
            break;
        }
        }
        m_xmlWriter->writeEndElement();
    }
    m_xmlWriter->writeEndElement();
}
