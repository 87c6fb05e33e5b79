#include "SceneLongInteger.h"

#include "SceneValueConversion.h"

using namespace pelio;

SceneLongInteger::SceneLongInteger(const AString& name, const int64_t value)
    : ScenePrimitive(name, SceneObjectDataTypeEnum::SCENE_INTEGER), m_value(value)
{
}

SceneLongInteger::SceneLongInteger(const SceneLongInteger& other) : ScenePrimitive(other), m_value(other.m_value) {}

SceneLongInteger::~SceneLongInteger() {}

SceneObject* SceneLongInteger::clone() const
{
    return new SceneLongInteger(*this);
}

bool SceneLongInteger::booleanValue() const
{
    setRestored(true);
    const auto& v = m_value;
    return v != 0;
}

float SceneLongInteger::floatValue() const
{
    setRestored(true);
    const auto& v = m_value;
    return static_cast<float>(v);
}

int32_t SceneLongInteger::integerValue() const
{
    setRestored(true);
    const auto& v = m_value;
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v)));
}

int64_t SceneLongInteger::longIntegerValue() const
{
    setRestored(true);
    return m_value;
}

AString SceneLongInteger::stringValue() const
{
    setRestored(true);
    const auto& v = m_value;
    return AString::number(static_cast<qlonglong>(v));
}

uint8_t SceneLongInteger::unsignedByteValue() const
{
    setRestored(true);
    const auto& v = m_value;
    return SceneValueConversion::longIntegerToUnsignedByte(v);
}
