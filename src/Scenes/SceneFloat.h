#pragma once

#include "ScenePrimitive.h"

namespace pelio {

/// A single float value of a scene.
class SceneFloat : public ScenePrimitive
{
public:
    SceneFloat(const AString& name, const float value);
    SceneFloat(const SceneFloat& other);
    ~SceneFloat() override;

    SceneObject* clone() const override;

    void setValue(const float value) { m_value = value; }

    bool booleanValue() const override;
    float floatValue() const override;
    int32_t integerValue() const override;
    int64_t longIntegerValue() const override;
    AString stringValue() const override;
    uint8_t unsignedByteValue() const override;

private:
    float m_value;
};

} // namespace pelio
