#pragma once

#include <vector>

#include "SceneObjectArray.h"

namespace pelio {

/// An array of enumeration value names.
class SceneEnumeratedTypeArray : public SceneObjectArray
{
public:
    SceneEnumeratedTypeArray(const AString& name, const AString* values, const int32_t numberOfArrayElements);
    SceneEnumeratedTypeArray(const AString& name, const std::vector<AString>& values);
    SceneEnumeratedTypeArray(const AString& name, const int32_t numberOfArrayElements);
    SceneEnumeratedTypeArray(const SceneEnumeratedTypeArray& other);
    ~SceneEnumeratedTypeArray() override;

    SceneObject* clone() const override;

    SceneEnumeratedTypeArray* castToSceneEnumeratedTypeArray() override { return this; }
    const SceneEnumeratedTypeArray* castToSceneEnumeratedTypeArray() const override { return this; }

    int32_t getNumberOfArrayElements() const override;

    virtual AString stringValue(const int32_t arrayIndex) const;

    void setValue(const int32_t arrayIndex, const AString& enumeratedValueName);
    void stringValues(AString* values, const int32_t count, const AString defaultValue) const;

private:
    std::vector<AString> m_values;
};

} // namespace pelio
