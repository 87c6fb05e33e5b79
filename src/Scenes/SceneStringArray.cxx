#include "SceneStringArray.h"

#include "SceneValueConversion.h"

using namespace pelio;

SceneStringArray::SceneStringArray(const AString& name, const AString* values, const int32_t numberOfArrayElements)
    : ScenePrimitiveArray(name, SceneObjectDataTypeEnum::SCENE_STRING)
{
    for (int32_t i = 0; i < numberOfArrayElements; i++) {
        m_values.push_back(values[i]);
    }
}

SceneStringArray::SceneStringArray(const AString& name, const std::vector<AString>& values)
    : ScenePrimitiveArray(name, SceneObjectDataTypeEnum::SCENE_STRING), m_values(values.begin(), values.end())
{
}

SceneStringArray::SceneStringArray(const AString& name, const int32_t numberOfArrayElements)
    : ScenePrimitiveArray(name, SceneObjectDataTypeEnum::SCENE_STRING),
      m_values((numberOfArrayElements > 0) ? numberOfArrayElements : 0, AString())
{
}

SceneStringArray::SceneStringArray(const SceneStringArray& other) : ScenePrimitiveArray(other), m_values(other.m_values)
{
}

SceneStringArray::~SceneStringArray() {}

SceneObject* SceneStringArray::clone() const
{
    return new SceneStringArray(*this);
}

int32_t SceneStringArray::getNumberOfArrayElements() const
{
    return static_cast<int32_t>(m_values.size());
}

void SceneStringArray::setValue(const int32_t arrayIndex, const AString& value)
{
    m_values[arrayIndex] = value;
}

bool SceneStringArray::booleanValue(const int32_t arrayIndex) const
{
    setRestored(true);
    const AString v = m_values[arrayIndex];
    return v.toBool();
}

float SceneStringArray::floatValue(const int32_t arrayIndex) const
{
    setRestored(true);
    const AString v = m_values[arrayIndex];
    return SceneValueConversion::stringToFloat(v);
}

int32_t SceneStringArray::integerValue(const int32_t arrayIndex) const
{
    setRestored(true);
    const AString v = m_values[arrayIndex];
    return SceneValueConversion::stringToInteger(v);
}

int64_t SceneStringArray::longIntegerValue(const int32_t arrayIndex) const
{
    setRestored(true);
    const AString v = m_values[arrayIndex];
    return SceneValueConversion::stringToLongInteger(v);
}

AString SceneStringArray::stringValue(const int32_t arrayIndex) const
{
    setRestored(true);
    return m_values[arrayIndex];
}

uint8_t SceneStringArray::unsignedByteValue(const int32_t arrayIndex) const
{
    setRestored(true);
    const AString v = m_values[arrayIndex];
    return SceneValueConversion::stringToUnsignedByte(v);
}
