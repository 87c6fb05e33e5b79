#include "SceneFloatArray.h"

#include "SceneValueConversion.h"

using namespace pelio;

SceneFloatArray::SceneFloatArray(const AString& name, const float* values, const int32_t numberOfArrayElements)
    : ScenePrimitiveArray(name, SceneObjectDataTypeEnum::SCENE_FLOAT)
{
    for (int32_t i = 0; i < numberOfArrayElements; i++) {
        m_values.push_back(values[i]);
    }
}

SceneFloatArray::SceneFloatArray(const AString& name, const std::vector<float>& values)
    : ScenePrimitiveArray(name, SceneObjectDataTypeEnum::SCENE_FLOAT), m_values(values.begin(), values.end())
{
}

SceneFloatArray::SceneFloatArray(const AString& name, const int32_t numberOfArrayElements)
    : ScenePrimitiveArray(name, SceneObjectDataTypeEnum::SCENE_FLOAT),
      m_values((numberOfArrayElements > 0) ? numberOfArrayElements : 0, 0.0f)
{
}

SceneFloatArray::SceneFloatArray(const SceneFloatArray& other) : ScenePrimitiveArray(other), m_values(other.m_values) {}

SceneFloatArray::~SceneFloatArray() {}

SceneObject* SceneFloatArray::clone() const
{
    return new SceneFloatArray(*this);
}

int32_t SceneFloatArray::getNumberOfArrayElements() const
{
    return static_cast<int32_t>(m_values.size());
}

void SceneFloatArray::setValue(const int32_t arrayIndex, const float value)
{
    m_values[arrayIndex] = value;
}

bool SceneFloatArray::booleanValue(const int32_t arrayIndex) const
{
    const float v = m_values[arrayIndex];
    return v != 0.0f;
}

float SceneFloatArray::floatValue(const int32_t arrayIndex) const
{
    return m_values[arrayIndex];
}

int32_t SceneFloatArray::integerValue(const int32_t arrayIndex) const
{
    const float v = m_values[arrayIndex];
    return SceneValueConversion::floatToInteger(v);
}

int64_t SceneFloatArray::longIntegerValue(const int32_t arrayIndex) const
{
    const float v = m_values[arrayIndex];
    return SceneValueConversion::floatToLongInteger(v);
}

AString SceneFloatArray::stringValue(const int32_t arrayIndex) const
{
    const float v = m_values[arrayIndex];
    return SceneValueConversion::floatToString(v);
}

uint8_t SceneFloatArray::unsignedByteValue(const int32_t arrayIndex) const
{
    const float v = m_values[arrayIndex];
    return SceneValueConversion::floatToUnsignedByte(v);
}
