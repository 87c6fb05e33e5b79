#pragma once

#include "ScenePrimitive.h"

namespace pelio {

/// A single AString value of a scene.
class SceneString : public ScenePrimitive
{
public:
    SceneString(const AString& name, const AString& value);
    SceneString(const SceneString& other);
    ~SceneString() override;

    SceneObject* clone() const override;

    void setValue(const AString& value) { m_value = value; }

    bool booleanValue() const override;
    float floatValue() const override;
    int32_t integerValue() const override;
    int64_t longIntegerValue() const override;
    AString stringValue() const override;
    uint8_t unsignedByteValue() const override;

private:
    AString m_value;
};

} // namespace pelio
