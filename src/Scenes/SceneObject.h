#pragma once

#include <vector>

#include "AString.h"
#include "SceneObjectContainerTypeEnum.h"
#include "SceneObjectDataTypeEnum.h"

namespace pelio {

class SceneClass;
class SceneEnumeratedType;
class SceneObjectArray;
class SceneObjectMapIntegerKey;
class ScenePathName;
class ScenePrimitive;

/// Base of every node of a scene tree.
class SceneObject
{
public:
    virtual ~SceneObject();

    virtual std::vector<SceneObject*> getDescendants() const;

    virtual SceneClass* castToSceneClass();
    virtual const SceneClass* castToSceneClass() const;
    virtual SceneEnumeratedType* castToSceneEnumeratedType();
    virtual const SceneEnumeratedType* castToSceneEnumeratedType() const;
    virtual SceneObjectArray* castToSceneObjectArray();
    virtual const SceneObjectArray* castToSceneObjectArray() const;
    virtual SceneObjectMapIntegerKey* castToSceneObjectMapIntegerKey();
    virtual const SceneObjectMapIntegerKey* castToSceneObjectMapIntegerKey() const;
    virtual ScenePathName* castToScenePathName();
    virtual const ScenePathName* castToScenePathName() const;
    virtual ScenePrimitive* castToScenePrimitive();
    virtual const ScenePrimitive* castToScenePrimitive() const;

    virtual AString toString() const;

    virtual SceneObject* clone() const = 0;

    AString getName() const { return m_name; }
    SceneObjectContainerTypeEnum::Enum getContainerType() const { return m_containerType; }
    SceneObjectDataTypeEnum::Enum getDataType() const { return m_dataType; }
    bool isRestored() const { return m_restoredFlag; }

    void setRestored(const bool restored) const { m_restoredFlag = restored; }
    void setDescendantsRestored(const bool restored) const;

    static void setRestoredStatus(const std::vector<SceneObject*>& sceneObjects, const bool restored);
    static void logObjectsFailedRestore(const AString& message, const std::vector<SceneObject*>& sceneObjects);

protected:
    SceneObject(const AString& name, const SceneObjectContainerTypeEnum::Enum containerType,
                const SceneObjectDataTypeEnum::Enum dataType);
    // Copies start unrestored.
    SceneObject(const SceneObject& other);

private:
    SceneObject& operator=(const SceneObject&) = delete;

    const AString m_name;
    const SceneObjectContainerTypeEnum::Enum m_containerType;
    const SceneObjectDataTypeEnum::Enum m_dataType;
    // Reading during a restore is const but records what was read.
    mutable bool m_restoredFlag = false;
};

} // namespace pelio
