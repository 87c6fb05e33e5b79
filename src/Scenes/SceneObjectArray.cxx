#include "SceneObjectArray.h"

using namespace pelio;

SceneObjectArray::SceneObjectArray(const AString& name, const SceneObjectDataTypeEnum::Enum dataType)
    : SceneObject(name, SceneObjectContainerTypeEnum::ARRAY, dataType)
{
}

SceneObjectArray::SceneObjectArray(const SceneObjectArray& other) : SceneObject(other) {}

SceneObjectArray::~SceneObjectArray() {}
