#pragma once

#include "SceneObject.h"

namespace pelio {

class SceneClassArray;
class SceneEnumeratedTypeArray;
class ScenePathNameArray;
class ScenePrimitiveArray;

/// Base of the arrays of a scene; the element count is fixed at construction.
class SceneObjectArray : public SceneObject
{
public:
    ~SceneObjectArray() override;

    SceneObjectArray* castToSceneObjectArray() override { return this; }
    const SceneObjectArray* castToSceneObjectArray() const override { return this; }

    virtual SceneClassArray* castToSceneClassArray() { return nullptr; }
    virtual const SceneClassArray* castToSceneClassArray() const { return nullptr; }
    virtual SceneEnumeratedTypeArray* castToSceneEnumeratedTypeArray() { return nullptr; }
    virtual const SceneEnumeratedTypeArray* castToSceneEnumeratedTypeArray() const { return nullptr; }
    virtual ScenePathNameArray* castToScenePathNameArray() { return nullptr; }
    virtual const ScenePathNameArray* castToScenePathNameArray() const { return nullptr; }
    virtual ScenePrimitiveArray* castToScenePrimitiveArray() { return nullptr; }
    virtual const ScenePrimitiveArray* castToScenePrimitiveArray() const { return nullptr; }

    virtual int32_t getNumberOfArrayElements() const = 0;

protected:
    SceneObjectArray(const AString& name, const SceneObjectDataTypeEnum::Enum dataType);
    SceneObjectArray(const SceneObjectArray& other);
};

} // namespace pelio
