#pragma once

#include "ScenePrimitive.h"

namespace pelio {

/// A single int64_t value of a scene.
class SceneLongInteger : public ScenePrimitive
{
public:
    SceneLongInteger(const AString& name, const int64_t value);
    SceneLongInteger(const SceneLongInteger& other);
    ~SceneLongInteger() override;

    SceneObject* clone() const override;

    void setValue(const int64_t value) { m_value = value; }

    bool booleanValue() const override;
    float floatValue() const override;
    int32_t integerValue() const override;
    int64_t longIntegerValue() const override;
    AString stringValue() const override;
    uint8_t unsignedByteValue() const override;

private:
    int64_t m_value;
};

} // namespace pelio
