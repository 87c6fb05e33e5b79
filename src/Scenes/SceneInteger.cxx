#include "SceneInteger.h"

#include "SceneValueConversion.h"

using namespace pelio;

SceneInteger::SceneInteger(const AString& name, const int32_t value)
    : ScenePrimitive(name, SceneObjectDataTypeEnum::SCENE_INTEGER), m_value(value)
{
}

SceneInteger::SceneInteger(const SceneInteger& other) : ScenePrimitive(other), m_value(other.m_value) {}

SceneInteger::~SceneInteger() {}

SceneObject* SceneInteger::clone() const
{
    return new SceneInteger(*this);
}

bool SceneInteger::booleanValue() const
{
    setRestored(true);
    const auto& v = m_value;
    return v != 0;
}

float SceneInteger::floatValue() const
{
    setRestored(true);
    const auto& v = m_value;
    return static_cast<float>(v);
}

int32_t SceneInteger::integerValue() const
{
    setRestored(true);
    return m_value;
}

int64_t SceneInteger::longIntegerValue() const
{
    setRestored(true);
    const auto& v = m_value;
    return static_cast<int64_t>(v);
}

AString SceneInteger::stringValue() const
{
    setRestored(true);
    const auto& v = m_value;
    return AString::number(v);
}

uint8_t SceneInteger::unsignedByteValue() const
{
    setRestored(true);
    const auto& v = m_value;
    return SceneValueConversion::longIntegerToUnsignedByte(v);
}
