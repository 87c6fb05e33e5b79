#include "SceneBoolean.h"

#include "SceneValueConversion.h"

using namespace pelio;

SceneBoolean::SceneBoolean(const AString& name, const bool value)
    : ScenePrimitive(name, SceneObjectDataTypeEnum::SCENE_BOOLEAN), m_value(value)
{
}

SceneBoolean::SceneBoolean(const SceneBoolean& other) : ScenePrimitive(other), m_value(other.m_value) {}

SceneBoolean::~SceneBoolean() {}

SceneObject* SceneBoolean::clone() const
{
    return new SceneBoolean(*this);
}

bool SceneBoolean::booleanValue() const
{
    setRestored(true);
    return m_value;
}

float SceneBoolean::floatValue() const
{
    setRestored(true);
    const auto& v = m_value;
    return v ? 1.0f : 0.0f;
}

int32_t SceneBoolean::integerValue() const
{
    setRestored(true);
    const auto& v = m_value;
    return v ? 1 : 0;
}

int64_t SceneBoolean::longIntegerValue() const
{
    setRestored(true);
    const auto& v = m_value;
    return v ? 1 : 0;
}

AString SceneBoolean::stringValue() const
{
    setRestored(true);
    const auto& v = m_value;
    return AString::fromBool(v);
}

uint8_t SceneBoolean::unsignedByteValue() const
{
    setRestored(true);
    const auto& v = m_value;
    return v ? 1 : 0;
}
