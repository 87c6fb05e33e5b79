#include "SceneLongIntegerArray.h"

#include "SceneValueConversion.h"

using namespace pelio;

SceneLongIntegerArray::SceneLongIntegerArray(const AString& name, const int64_t* values,
                                             const int32_t numberOfArrayElements)
    : ScenePrimitiveArray(name, SceneObjectDataTypeEnum::SCENE_INTEGER)
{
    for (int32_t i = 0; i < numberOfArrayElements; i++) {
        m_values.push_back(values[i]);
    }
}

SceneLongIntegerArray::SceneLongIntegerArray(const AString& name, const std::vector<int64_t>& values)
    : ScenePrimitiveArray(name, SceneObjectDataTypeEnum::SCENE_INTEGER), m_values(values.begin(), values.end())
{
}

SceneLongIntegerArray::SceneLongIntegerArray(const AString& name, const int32_t numberOfArrayElements)
    : ScenePrimitiveArray(name, SceneObjectDataTypeEnum::SCENE_INTEGER),
      m_values((numberOfArrayElements > 0) ? numberOfArrayElements : 0, 0)
{
}

SceneLongIntegerArray::SceneLongIntegerArray(const SceneLongIntegerArray& other)
    : ScenePrimitiveArray(other), m_values(other.m_values)
{
}

SceneLongIntegerArray::~SceneLongIntegerArray() {}

SceneObject* SceneLongIntegerArray::clone() const
{
    return new SceneLongIntegerArray(*this);
}

int32_t SceneLongIntegerArray::getNumberOfArrayElements() const
{
    return static_cast<int32_t>(m_values.size());
}

void SceneLongIntegerArray::setValue(const int32_t arrayIndex, const int64_t value)
{
    m_values[arrayIndex] = value;
}

bool SceneLongIntegerArray::booleanValue(const int32_t arrayIndex) const
{
    const int64_t v = m_values[arrayIndex];
    return v != 0;
}

float SceneLongIntegerArray::floatValue(const int32_t arrayIndex) const
{
    const int64_t v = m_values[arrayIndex];
    return static_cast<float>(v);
}

int32_t SceneLongIntegerArray::integerValue(const int32_t arrayIndex) const
{
    const int64_t v = m_values[arrayIndex];
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v)));
}

int64_t SceneLongIntegerArray::longIntegerValue(const int32_t arrayIndex) const
{
    return m_values[arrayIndex];
}

AString SceneLongIntegerArray::stringValue(const int32_t arrayIndex) const
{
    const int64_t v = m_values[arrayIndex];
    return AString::number(static_cast<qlonglong>(v));
}

uint8_t SceneLongIntegerArray::unsignedByteValue(const int32_t arrayIndex) const
{
    const int64_t v = m_values[arrayIndex];
    return SceneValueConversion::longIntegerToUnsignedByte(v);
}
