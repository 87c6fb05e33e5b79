#include "SceneUnsignedByteArray.h"

#include "SceneValueConversion.h"

using namespace pelio;

SceneUnsignedByteArray::SceneUnsignedByteArray(const AString& name, const uint8_t* values,
                                               const int32_t numberOfArrayElements)
    : ScenePrimitiveArray(name, SceneObjectDataTypeEnum::SCENE_UNSIGNED_BYTE)
{
    for (int32_t i = 0; i < numberOfArrayElements; i++) {
        m_values.push_back(values[i]);
    }
}

SceneUnsignedByteArray::SceneUnsignedByteArray(const AString& name, const std::vector<uint8_t>& values)
    : ScenePrimitiveArray(name, SceneObjectDataTypeEnum::SCENE_UNSIGNED_BYTE), m_values(values.begin(), values.end())
{
}

SceneUnsignedByteArray::SceneUnsignedByteArray(const AString& name, const int32_t numberOfArrayElements)
    : ScenePrimitiveArray(name, SceneObjectDataTypeEnum::SCENE_UNSIGNED_BYTE),
      m_values((numberOfArrayElements > 0) ? numberOfArrayElements : 0, 0)
{
}

SceneUnsignedByteArray::SceneUnsignedByteArray(const SceneUnsignedByteArray& other)
    : ScenePrimitiveArray(other), m_values(other.m_values)
{
}

SceneUnsignedByteArray::~SceneUnsignedByteArray() {}

SceneObject* SceneUnsignedByteArray::clone() const
{
    return new SceneUnsignedByteArray(*this);
}

int32_t SceneUnsignedByteArray::getNumberOfArrayElements() const
{
    return static_cast<int32_t>(m_values.size());
}

void SceneUnsignedByteArray::setValue(const int32_t arrayIndex, const uint8_t value)
{
    m_values[arrayIndex] = value;
}

bool SceneUnsignedByteArray::booleanValue(const int32_t arrayIndex) const
{
    const uint8_t v = m_values[arrayIndex];
    return v != 0;
}

float SceneUnsignedByteArray::floatValue(const int32_t arrayIndex) const
{
    const uint8_t v = m_values[arrayIndex];
    return static_cast<float>(v);
}

int32_t SceneUnsignedByteArray::integerValue(const int32_t arrayIndex) const
{
    const uint8_t v = m_values[arrayIndex];
    return static_cast<int32_t>(v);
}

int64_t SceneUnsignedByteArray::longIntegerValue(const int32_t arrayIndex) const
{
    const uint8_t v = m_values[arrayIndex];
    return static_cast<int64_t>(v);
}

AString SceneUnsignedByteArray::stringValue(const int32_t arrayIndex) const
{
    const uint8_t v = m_values[arrayIndex];
    return AString::number(v);
}

uint8_t SceneUnsignedByteArray::unsignedByteValue(const int32_t arrayIndex) const
{
    return m_values[arrayIndex];
}
