#pragma once

#include <functional>

#include "SceneXmlStreamBase.h"

class QXmlStreamWriter;

namespace pelio {

class Scene;
class SceneClass;
class SceneClassArray;
class SceneEnumeratedType;
class SceneEnumeratedTypeArray;
class SceneObject;
class SceneObjectArray;
class SceneObjectMapIntegerKey;
class ScenePathName;
class ScenePathNameArray;
class ScenePrimitive;
class ScenePrimitiveArray;

/// Writes one scene as a "Scene" element; paths are written relative to the scene file.
class SceneXmlStreamWriter : public SceneXmlStreamBase
{
public:
    SceneXmlStreamWriter();
    ~SceneXmlStreamWriter() override;

    void writeXML(QXmlStreamWriter* xmlWriter, const Scene* scene, const int32_t sceneIndex,
                  const AString& sceneFileName);

private:
    void writeSceneClass(const SceneClass* sceneClass);
    void writeSceneObject(const SceneObject* sceneObject);
    void writeSingleObject(const SceneObject* sceneObject);
    void writePrimitive(const ScenePrimitive* primitive);
    void writeEnumeratedType(const SceneEnumeratedType* enumeratedType);
    void writePathName(const ScenePathName* pathName);
    void writeArrayObject(const SceneObjectArray* objectArray);
    void writeArrayPrimitiveType(const ScenePrimitiveArray* primitiveArray);
    void writeArrayClass(const SceneClassArray* classArray);
    void writeArrayEnumeratedType(const SceneEnumeratedTypeArray* enumeratedArray);
    void writeArrayPathName(const ScenePathNameArray* pathNameArray);
    void writeMapObject(const SceneObjectMapIntegerKey* objectMap);

    void startArray(const SceneObjectArray* objectArray);
    /// The array element, each of its indexed elements holding what writeElementContent writes for that index.
    void writeArray(const SceneObjectArray* objectArray, const std::function<void(int32_t)>& writeElementContent);
    void writeObjectStart(const SceneObject* sceneObject);
    void writeTextObject(const SceneObject* sceneObject, const QString& text);

    QXmlStreamWriter* m_xmlWriter = nullptr;
    AString m_sceneFileName;
};

} // namespace pelio
