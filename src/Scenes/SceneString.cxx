#include "SceneString.h"

#include "SceneValueConversion.h"

using namespace pelio;

SceneString::SceneString(const AString& name, const AString& value)
    : ScenePrimitive(name, SceneObjectDataTypeEnum::SCENE_STRING), m_value(value)
{
}

SceneString::SceneString(const SceneString& other) : ScenePrimitive(other), m_value(other.m_value) {}

SceneString::~SceneString() {}

SceneObject* SceneString::clone() const
{
    return new SceneString(*this);
}

bool SceneString::booleanValue() const
{
    setRestored(true);
    const auto& v = m_value;
    return v.toBool();
}

float SceneString::floatValue() const
{
    setRestored(true);
    const auto& v = m_value;
    return SceneValueConversion::stringToFloat(v);
}

int32_t SceneString::integerValue() const
{
    setRestored(true);
    const auto& v = m_value;
    return SceneValueConversion::stringToInteger(v);
}

int64_t SceneString::longIntegerValue() const
{
    setRestored(true);
    const auto& v = m_value;
    return SceneValueConversion::stringToLongInteger(v);
}

AString SceneString::stringValue() const
{
    setRestored(true);
    return m_value;
}

uint8_t SceneString::unsignedByteValue() const
{
    setRestored(true);
    const auto& v = m_value;
    return SceneValueConversion::stringToUnsignedByte(v);
}
