#pragma once

#include <vector>

#include "ScenePrimitiveArray.h"

namespace pelio {

/// An array of bool values of a scene.
class SceneBooleanArray : public ScenePrimitiveArray
{
public:
    SceneBooleanArray(const AString& name, const bool* values, const int32_t numberOfArrayElements);
    SceneBooleanArray(const AString& name, const std::vector<bool>& values);
    SceneBooleanArray(const AString& name, const int32_t numberOfArrayElements);
    SceneBooleanArray(const SceneBooleanArray& other);
    ~SceneBooleanArray() override;

    SceneObject* clone() const override;
    int32_t getNumberOfArrayElements() const override;

    void setValue(const int32_t arrayIndex, const bool value);

    bool booleanValue(const int32_t arrayIndex) const override;
    float floatValue(const int32_t arrayIndex) const override;
    int32_t integerValue(const int32_t arrayIndex) const override;
    int64_t longIntegerValue(const int32_t arrayIndex) const override;
    AString stringValue(const int32_t arrayIndex) const override;
    uint8_t unsignedByteValue(const int32_t arrayIndex) const override;

private:
    std::vector<bool> m_values;
};

} // namespace pelio
