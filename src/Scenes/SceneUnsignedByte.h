#pragma once

#include "ScenePrimitive.h"

namespace pelio {

/// A single uint8_t value of a scene.
class SceneUnsignedByte : public ScenePrimitive
{
public:
    SceneUnsignedByte(const AString& name, const uint8_t value);
    SceneUnsignedByte(const SceneUnsignedByte& other);
    ~SceneUnsignedByte() override;

    SceneObject* clone() const override;

    void setValue(const uint8_t value) { m_value = value; }

    bool booleanValue() const override;
    float floatValue() const override;
    int32_t integerValue() const override;
    int64_t longIntegerValue() const override;
    AString stringValue() const override;
    uint8_t unsignedByteValue() const override;

private:
    uint8_t m_value;
};

} // namespace pelio
