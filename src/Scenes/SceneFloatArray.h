#pragma once

#include <vector>

#include "ScenePrimitiveArray.h"

namespace pelio {

/// An array of float values of a scene.
class SceneFloatArray : public ScenePrimitiveArray
{
public:
    SceneFloatArray(const AString& name, const float* values, const int32_t numberOfArrayElements);
    SceneFloatArray(const AString& name, const std::vector<float>& values);
    SceneFloatArray(const AString& name, const int32_t numberOfArrayElements);
    SceneFloatArray(const SceneFloatArray& other);
    ~SceneFloatArray() override;

    SceneObject* clone() const override;
    int32_t getNumberOfArrayElements() const override;

    void setValue(const int32_t arrayIndex, const float value);

    bool booleanValue(const int32_t arrayIndex) const override;
    float floatValue(const int32_t arrayIndex) const override;
    int32_t integerValue(const int32_t arrayIndex) const override;
    int64_t longIntegerValue(const int32_t arrayIndex) const override;
    AString stringValue(const int32_t arrayIndex) const override;
    uint8_t unsignedByteValue(const int32_t arrayIndex) const override;

private:
    std::vector<float> m_values;
};

} // namespace pelio
