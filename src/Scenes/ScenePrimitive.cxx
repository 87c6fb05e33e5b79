#include "ScenePrimitive.h"

using namespace pelio;

ScenePrimitive::ScenePrimitive(const AString& name, const SceneObjectDataTypeEnum::Enum dataType)
    : SceneObject(name, SceneObjectContainerTypeEnum::SINGLE, dataType)
{
}

ScenePrimitive::ScenePrimitive(const ScenePrimitive& other) : SceneObject(other) {}

ScenePrimitive::~ScenePrimitive() {}

AString ScenePrimitive::toString() const
{
    return SceneObject::toString() + " value=" + stringValue();
}
