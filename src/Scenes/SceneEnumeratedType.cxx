#include "SceneEnumeratedType.h"

using namespace pelio;

SceneEnumeratedType::SceneEnumeratedType(const AString& name, const AString& enumerationValueName)
    : SceneObject(name, SceneObjectContainerTypeEnum::SINGLE, SceneObjectDataTypeEnum::SCENE_ENUMERATED_TYPE),
      m_enumeratedValueAsString(enumerationValueName)
{
}

SceneEnumeratedType::SceneEnumeratedType(const SceneEnumeratedType& other)
    : SceneObject(other), m_enumeratedValueAsString(other.m_enumeratedValueAsString)
{
}

SceneEnumeratedType::~SceneEnumeratedType() {}

SceneObject* SceneEnumeratedType::clone() const
{
    return new SceneEnumeratedType(*this);
}
