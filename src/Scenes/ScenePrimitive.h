#pragma once

#include <cstdint>

#include "SceneObject.h"

namespace pelio {

/// A single value of a scene; each kind converts its value to every other kind.
class ScenePrimitive : public SceneObject
{
public:
    ~ScenePrimitive() override;

    ScenePrimitive* castToScenePrimitive() override { return this; }
    const ScenePrimitive* castToScenePrimitive() const override { return this; }

    AString toString() const override;

    virtual bool booleanValue() const = 0;
    virtual float floatValue() const = 0;
    virtual int32_t integerValue() const = 0;
    virtual int64_t longIntegerValue() const = 0;
    virtual AString stringValue() const = 0;
    virtual uint8_t unsignedByteValue() const = 0;

protected:
    ScenePrimitive(const AString& name, const SceneObjectDataTypeEnum::Enum dataType);
    ScenePrimitive(const ScenePrimitive& other);
};

} // namespace pelio
