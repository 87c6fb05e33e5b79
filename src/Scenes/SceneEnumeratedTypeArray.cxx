#include "SceneEnumeratedTypeArray.h"

using namespace pelio;

SceneEnumeratedTypeArray::SceneEnumeratedTypeArray(const AString& name, const AString* values,
                                                   const int32_t numberOfArrayElements)
    : SceneObjectArray(name, SceneObjectDataTypeEnum::SCENE_ENUMERATED_TYPE)
{
    for (int32_t i = 0; i < numberOfArrayElements; i++) {
        m_values.push_back(values[i]);
    }
}

SceneEnumeratedTypeArray::SceneEnumeratedTypeArray(const AString& name, const std::vector<AString>& values)
    : SceneObjectArray(name, SceneObjectDataTypeEnum::SCENE_ENUMERATED_TYPE), m_values(values)
{
}

SceneEnumeratedTypeArray::SceneEnumeratedTypeArray(const AString& name, const int32_t numberOfArrayElements)
    : SceneObjectArray(name, SceneObjectDataTypeEnum::SCENE_ENUMERATED_TYPE),
      m_values((numberOfArrayElements > 0) ? numberOfArrayElements : 0)
{
}

SceneEnumeratedTypeArray::SceneEnumeratedTypeArray(const SceneEnumeratedTypeArray& other)
    : SceneObjectArray(other), m_values(other.m_values)
{
}

SceneEnumeratedTypeArray::~SceneEnumeratedTypeArray() {}

SceneObject* SceneEnumeratedTypeArray::clone() const
{
    return new SceneEnumeratedTypeArray(*this);
}

int32_t SceneEnumeratedTypeArray::getNumberOfArrayElements() const
{
    return static_cast<int32_t>(m_values.size());
}

AString SceneEnumeratedTypeArray::stringValue(const int32_t arrayIndex) const
{
    return m_values[arrayIndex];
}

void SceneEnumeratedTypeArray::setValue(const int32_t arrayIndex, const AString& enumeratedValueName)
{
    m_values[arrayIndex] = enumeratedValueName;
}

void SceneEnumeratedTypeArray::stringValues(AString* values, const int32_t count, const AString defaultValue) const
{
    const int32_t n = getNumberOfArrayElements();
    for (int32_t i = 0; i < count; i++) {
        values[i] = (i < n) ? m_values[i] : defaultValue;
    }
}
