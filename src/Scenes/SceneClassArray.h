#pragma once

#include <vector>

#include "SceneObjectArray.h"

namespace pelio {

/// An array of owned scene classes; a slot may be empty.
class SceneClassArray : public SceneObjectArray
{
public:
    SceneClassArray(const AString& name, SceneClass* const* sceneClassValues, const int32_t numberOfArrayElements);
    SceneClassArray(const AString& name, const std::vector<SceneClass*>& sceneClassValues);
    SceneClassArray(const AString& name, const int32_t numberOfArrayElements);
    SceneClassArray(const SceneClassArray& other);
    ~SceneClassArray() override;

    std::vector<SceneObject*> getDescendants() const override;
    SceneObject* clone() const override;

    SceneClassArray* castToSceneClassArray() override { return this; }
    const SceneClassArray* castToSceneClassArray() const override { return this; }

    int32_t getNumberOfArrayElements() const override;

    /// Takes ownership; a class already in the slot is deleted.
    void setClassAtIndex(const int32_t arrayIndex, SceneClass* sceneClass);
    SceneClass* getClassAtIndex(const int32_t arrayIndex);
    const SceneClass* getClassAtIndex(const int32_t arrayIndex) const;

private:
    SceneClassArray& operator=(const SceneClassArray&) = delete;

    std::vector<SceneClass*> m_values;
};

} // namespace pelio
