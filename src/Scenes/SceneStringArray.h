#pragma once

#include <vector>

#include "ScenePrimitiveArray.h"

namespace pelio {

/// An array of AString values of a scene.
class SceneStringArray : public ScenePrimitiveArray
{
public:
    SceneStringArray(const AString& name, const AString* values, const int32_t numberOfArrayElements);
    SceneStringArray(const AString& name, const std::vector<AString>& values);
    SceneStringArray(const AString& name, const int32_t numberOfArrayElements);
    SceneStringArray(const SceneStringArray& other);
    ~SceneStringArray() override;

    SceneObject* clone() const override;
    int32_t getNumberOfArrayElements() const override;

    void setValue(const int32_t arrayIndex, const AString& value);

    bool booleanValue(const int32_t arrayIndex) const override;
    float floatValue(const int32_t arrayIndex) const override;
    int32_t integerValue(const int32_t arrayIndex) const override;
    int64_t longIntegerValue(const int32_t arrayIndex) const override;
    AString stringValue(const int32_t arrayIndex) const override;
    uint8_t unsignedByteValue(const int32_t arrayIndex) const override;

private:
    std::vector<AString> m_values;
};

} // namespace pelio
