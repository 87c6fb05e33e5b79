#pragma once

#include <vector>

#include "ScenePrimitiveArray.h"

namespace pelio {

/// An array of uint8_t values of a scene.
class SceneUnsignedByteArray : public ScenePrimitiveArray
{
public:
    SceneUnsignedByteArray(const AString& name, const uint8_t* values, const int32_t numberOfArrayElements);
    SceneUnsignedByteArray(const AString& name, const std::vector<uint8_t>& values);
    SceneUnsignedByteArray(const AString& name, const int32_t numberOfArrayElements);
    SceneUnsignedByteArray(const SceneUnsignedByteArray& other);
    ~SceneUnsignedByteArray() override;

    SceneObject* clone() const override;
    int32_t getNumberOfArrayElements() const override;

    void setValue(const int32_t arrayIndex, const uint8_t value);

    bool booleanValue(const int32_t arrayIndex) const override;
    float floatValue(const int32_t arrayIndex) const override;
    int32_t integerValue(const int32_t arrayIndex) const override;
    int64_t longIntegerValue(const int32_t arrayIndex) const override;
    AString stringValue(const int32_t arrayIndex) const override;
    uint8_t unsignedByteValue(const int32_t arrayIndex) const override;

private:
    std::vector<uint8_t> m_values;
};

} // namespace pelio
