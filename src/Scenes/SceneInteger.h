#pragma once

#include "ScenePrimitive.h"

namespace pelio {

/// A single int32_t value of a scene.
class SceneInteger : public ScenePrimitive
{
public:
    SceneInteger(const AString& name, const int32_t value);
    SceneInteger(const SceneInteger& other);
    ~SceneInteger() override;

    SceneObject* clone() const override;

    void setValue(const int32_t value) { m_value = value; }

    bool booleanValue() const override;
    float floatValue() const override;
    int32_t integerValue() const override;
    int64_t longIntegerValue() const override;
    AString stringValue() const override;
    uint8_t unsignedByteValue() const override;

private:
    int32_t m_value;
};

} // namespace pelio
