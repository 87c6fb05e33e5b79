#include "SceneIntegerArray.h"

#include "SceneValueConversion.h"

using namespace pelio;

SceneIntegerArray::SceneIntegerArray(const AString& name, const int32_t* values, const int32_t numberOfArrayElements)
    : ScenePrimitiveArray(name, SceneObjectDataTypeEnum::SCENE_INTEGER)
{
    for (int32_t i = 0; i < numberOfArrayElements; i++) {
        m_values.push_back(values[i]);
    }
}

SceneIntegerArray::SceneIntegerArray(const AString& name, const std::vector<int32_t>& values)
    : ScenePrimitiveArray(name, SceneObjectDataTypeEnum::SCENE_INTEGER), m_values(values.begin(), values.end())
{
}

SceneIntegerArray::SceneIntegerArray(const AString& name, const int32_t numberOfArrayElements)
    : ScenePrimitiveArray(name, SceneObjectDataTypeEnum::SCENE_INTEGER),
      m_values((numberOfArrayElements > 0) ? numberOfArrayElements : 0, 0)
{
}

SceneIntegerArray::SceneIntegerArray(const SceneIntegerArray& other)
    : ScenePrimitiveArray(other), m_values(other.m_values)
{
}

SceneIntegerArray::~SceneIntegerArray() {}

SceneObject* SceneIntegerArray::clone() const
{
    return new SceneIntegerArray(*this);
}

int32_t SceneIntegerArray::getNumberOfArrayElements() const
{
    return static_cast<int32_t>(m_values.size());
}

void SceneIntegerArray::setValue(const int32_t arrayIndex, const int32_t value)
{
    m_values[arrayIndex] = value;
}

bool SceneIntegerArray::booleanValue(const int32_t arrayIndex) const
{
    const int32_t v = m_values[arrayIndex];
    return v != 0;
}

float SceneIntegerArray::floatValue(const int32_t arrayIndex) const
{
    const int32_t v = m_values[arrayIndex];
    return static_cast<float>(v);
}

int32_t SceneIntegerArray::integerValue(const int32_t arrayIndex) const
{
    return m_values[arrayIndex];
}

int64_t SceneIntegerArray::longIntegerValue(const int32_t arrayIndex) const
{
    const int32_t v = m_values[arrayIndex];
    return static_cast<int64_t>(v);
}

AString SceneIntegerArray::stringValue(const int32_t arrayIndex) const
{
    const int32_t v = m_values[arrayIndex];
    return AString::number(v);
}

uint8_t SceneIntegerArray::unsignedByteValue(const int32_t arrayIndex) const
{
    const int32_t v = m_values[arrayIndex];
    return SceneValueConversion::longIntegerToUnsignedByte(v);
}
