#include "SceneUnsignedByte.h"

#include "SceneValueConversion.h"

using namespace pelio;

SceneUnsignedByte::SceneUnsignedByte(const AString& name, const uint8_t value)
    : ScenePrimitive(name, SceneObjectDataTypeEnum::SCENE_UNSIGNED_BYTE), m_value(value)
{
}

SceneUnsignedByte::SceneUnsignedByte(const SceneUnsignedByte& other) : ScenePrimitive(other), m_value(other.m_value) {}

SceneUnsignedByte::~SceneUnsignedByte() {}

SceneObject* SceneUnsignedByte::clone() const
{
    return new SceneUnsignedByte(*this);
}

bool SceneUnsignedByte::booleanValue() const
{
    setRestored(true);
    const auto& v = m_value;
    return v != 0;
}

float SceneUnsignedByte::floatValue() const
{
    setRestored(true);
    const auto& v = m_value;
    return static_cast<float>(v);
}

int32_t SceneUnsignedByte::integerValue() const
{
    setRestored(true);
    const auto& v = m_value;
    return static_cast<int32_t>(v);
}

int64_t SceneUnsignedByte::longIntegerValue() const
{
    setRestored(true);
    const auto& v = m_value;
    return static_cast<int64_t>(v);
}

AString SceneUnsignedByte::stringValue() const
{
    setRestored(true);
    const auto& v = m_value;
    return AString::number(v);
}

uint8_t SceneUnsignedByte::unsignedByteValue() const
{
    setRestored(true);
    return m_value;
}
