#pragma once

#include <vector>

#include "ScenePrimitiveArray.h"

namespace pelio {

/// An array of int64_t values of a scene.
class SceneLongIntegerArray : public ScenePrimitiveArray
{
public:
    SceneLongIntegerArray(const AString& name, const int64_t* values, const int32_t numberOfArrayElements);
    SceneLongIntegerArray(const AString& name, const std::vector<int64_t>& values);
    SceneLongIntegerArray(const AString& name, const int32_t numberOfArrayElements);
    SceneLongIntegerArray(const SceneLongIntegerArray& other);
    ~SceneLongIntegerArray() override;

    SceneObject* clone() const override;
    int32_t getNumberOfArrayElements() const override;

    void setValue(const int32_t arrayIndex, const int64_t value);

    bool booleanValue(const int32_t arrayIndex) const override;
    float floatValue(const int32_t arrayIndex) const override;
    int32_t integerValue(const int32_t arrayIndex) const override;
    int64_t longIntegerValue(const int32_t arrayIndex) const override;
    AString stringValue(const int32_t arrayIndex) const override;
    uint8_t unsignedByteValue(const int32_t arrayIndex) const override;

private:
    std::vector<int64_t> m_values;
};

} // namespace pelio
