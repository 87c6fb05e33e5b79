#include "SceneBooleanArray.h"

#include "SceneValueConversion.h"

using namespace pelio;

SceneBooleanArray::SceneBooleanArray(const AString& name, const bool* values, const int32_t numberOfArrayElements)
    : ScenePrimitiveArray(name, SceneObjectDataTypeEnum::SCENE_BOOLEAN)
{
    for (int32_t i = 0; i < numberOfArrayElements; i++) {
        m_values.push_back(values[i]);
    }
}

SceneBooleanArray::SceneBooleanArray(const AString& name, const std::vector<bool>& values)
    : ScenePrimitiveArray(name, SceneObjectDataTypeEnum::SCENE_BOOLEAN), m_values(values.begin(), values.end())
{
}

SceneBooleanArray::SceneBooleanArray(const AString& name, const int32_t numberOfArrayElements)
    : ScenePrimitiveArray(name, SceneObjectDataTypeEnum::SCENE_BOOLEAN),
      m_values((numberOfArrayElements > 0) ? numberOfArrayElements : 0, false)
{
}

SceneBooleanArray::SceneBooleanArray(const SceneBooleanArray& other)
    : ScenePrimitiveArray(other), m_values(other.m_values)
{
}

SceneBooleanArray::~SceneBooleanArray() {}

SceneObject* SceneBooleanArray::clone() const
{
    return new SceneBooleanArray(*this);
}

int32_t SceneBooleanArray::getNumberOfArrayElements() const
{
    return static_cast<int32_t>(m_values.size());
}

void SceneBooleanArray::setValue(const int32_t arrayIndex, const bool value)
{
    m_values[arrayIndex] = value;
}

bool SceneBooleanArray::booleanValue(const int32_t arrayIndex) const
{
    return m_values[arrayIndex];
}

float SceneBooleanArray::floatValue(const int32_t arrayIndex) const
{
    const bool v = m_values[arrayIndex];
    return v ? 1.0f : 0.0f;
}

int32_t SceneBooleanArray::integerValue(const int32_t arrayIndex) const
{
    const bool v = m_values[arrayIndex];
    return v ? 1 : 0;
}

int64_t SceneBooleanArray::longIntegerValue(const int32_t arrayIndex) const
{
    const bool v = m_values[arrayIndex];
    return v ? 1 : 0;
}

AString SceneBooleanArray::stringValue(const int32_t arrayIndex) const
{
    const bool v = m_values[arrayIndex];
    return AString::fromBool(v);
}

uint8_t SceneBooleanArray::unsignedByteValue(const int32_t arrayIndex) const
{
    const bool v = m_values[arrayIndex];
    return v ? 1 : 0;
}
