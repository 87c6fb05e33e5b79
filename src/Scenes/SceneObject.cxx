#include "SceneObject.h"

#include "PelioLogger.h"

using namespace pelio;

SceneObject::SceneObject(const AString& name, const SceneObjectContainerTypeEnum::Enum containerType,
                         const SceneObjectDataTypeEnum::Enum dataType)
    : m_name(name), m_containerType(containerType), m_dataType(dataType)
{
}

SceneObject::SceneObject(const SceneObject& other)
    : m_name(other.m_name), m_containerType(other.m_containerType), m_dataType(other.m_dataType)
{
}

SceneObject::~SceneObject() {}

std::vector<SceneObject*> SceneObject::getDescendants() const
{
    return {};
}

SceneClass* SceneObject::castToSceneClass()
{
    return nullptr;
}
const SceneClass* SceneObject::castToSceneClass() const
{
    return nullptr;
}
SceneEnumeratedType* SceneObject::castToSceneEnumeratedType()
{
    return nullptr;
}
const SceneEnumeratedType* SceneObject::castToSceneEnumeratedType() const
{
    return nullptr;
}
SceneObjectArray* SceneObject::castToSceneObjectArray()
{
    return nullptr;
}
const SceneObjectArray* SceneObject::castToSceneObjectArray() const
{
    return nullptr;
}
SceneObjectMapIntegerKey* SceneObject::castToSceneObjectMapIntegerKey()
{
    return nullptr;
}
const SceneObjectMapIntegerKey* SceneObject::castToSceneObjectMapIntegerKey() const
{
    return nullptr;
}
ScenePathName* SceneObject::castToScenePathName()
{
    return nullptr;
}
const ScenePathName* SceneObject::castToScenePathName() const
{
    return nullptr;
}
ScenePrimitive* SceneObject::castToScenePrimitive()
{
    return nullptr;
}
const ScenePrimitive* SceneObject::castToScenePrimitive() const
{
    return nullptr;
}

AString SceneObject::toString() const
{
    return "Scene Object Type=" + SceneObjectDataTypeEnum::toName(m_dataType) + " name=" + m_name;
}

void SceneObject::setDescendantsRestored(const bool restored) const
{
    setRestored(restored);
    for (SceneObject* so : getDescendants()) {
        so->setRestored(restored);
    }
}

void SceneObject::setRestoredStatus(const std::vector<SceneObject*>& sceneObjects, const bool restored)
{
    for (SceneObject* so : sceneObjects) {
        if (so != nullptr) {
            so->setRestored(restored);
        }
    }
}

void SceneObject::logObjectsFailedRestore(const AString& message, const std::vector<SceneObject*>& sceneObjects)
{
    const int maximumListed = 24;
    int failedCount = 0;
    AString text;
    for (const SceneObject* so : sceneObjects) {
        if ((so == nullptr) || so->isRestored()) {
            continue;
        }
        if (failedCount < maximumListed) {
            text.appendWithNewLine("    " + so->toString());
        }
        ++failedCount;
    }
    if ((failedCount > 0) && PelioLogIsWarning()) {
        PelioLogWarning(message + "\nFailed to restore " + AString::number(failedCount) + " scene objects.\n" + text);
    }
}
