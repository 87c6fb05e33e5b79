#include "SceneFloat.h"

#include "SceneValueConversion.h"

using namespace pelio;

SceneFloat::SceneFloat(const AString& name, const float value)
    : ScenePrimitive(name, SceneObjectDataTypeEnum::SCENE_FLOAT), m_value(value)
{
}

SceneFloat::SceneFloat(const SceneFloat& other) : ScenePrimitive(other), m_value(other.m_value) {}

SceneFloat::~SceneFloat() {}

SceneObject* SceneFloat::clone() const
{
    return new SceneFloat(*this);
}

bool SceneFloat::booleanValue() const
{
    setRestored(true);
    const auto& v = m_value;
    return v != 0.0f;
}

float SceneFloat::floatValue() const
{
    setRestored(true);
    return m_value;
}

int32_t SceneFloat::integerValue() const
{
    setRestored(true);
    const auto& v = m_value;
    return SceneValueConversion::floatToInteger(v);
}

int64_t SceneFloat::longIntegerValue() const
{
    setRestored(true);
    const auto& v = m_value;
    return SceneValueConversion::floatToLongInteger(v);
}

AString SceneFloat::stringValue() const
{
    setRestored(true);
    const auto& v = m_value;
    return SceneValueConversion::floatToString(v);
}

uint8_t SceneFloat::unsignedByteValue() const
{
    setRestored(true);
    const auto& v = m_value;
    return SceneValueConversion::floatToUnsignedByte(v);
}
