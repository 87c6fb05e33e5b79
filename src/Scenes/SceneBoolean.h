#pragma once

#include "ScenePrimitive.h"

namespace pelio {

/// A single bool value of a scene.
class SceneBoolean : public ScenePrimitive
{
public:
    SceneBoolean(const AString& name, const bool value);
    SceneBoolean(const SceneBoolean& other);
    ~SceneBoolean() override;

    SceneObject* clone() const override;

    void setValue(const bool value) { m_value = value; }

    bool booleanValue() const override;
    float floatValue() const override;
    int32_t integerValue() const override;
    int64_t longIntegerValue() const override;
    AString stringValue() const override;
    uint8_t unsignedByteValue() const override;

private:
    bool m_value;
};

} // namespace pelio
