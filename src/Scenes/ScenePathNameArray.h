#pragma once

#include <vector>

#include "SceneObjectArray.h"

namespace pelio {

class ScenePathName;

/// An array of file paths; each element is a path object named like the array.
class ScenePathNameArray : public SceneObjectArray
{
public:
    ScenePathNameArray(const AString& name, const AString* pathNames, const int32_t numberOfArrayElements);
    ScenePathNameArray(const AString& name, const std::vector<AString>& pathNames);
    ScenePathNameArray(const AString& name, const int32_t numberOfArrayElements);
    ScenePathNameArray(const ScenePathNameArray& other);
    ~ScenePathNameArray() override;

    std::vector<SceneObject*> getDescendants() const override;
    SceneObject* clone() const override;

    ScenePathNameArray* castToScenePathNameArray() override { return this; }
    const ScenePathNameArray* castToScenePathNameArray() const override { return this; }

    int32_t getNumberOfArrayElements() const override;

    void setScenePathNameAtIndex(const int32_t arrayIndex, const AString& sceneFileName, const AString& pathName);
    ScenePathName* getScenePathNameAtIndex(const int32_t arrayIndex) const;

private:
    ScenePathNameArray& operator=(const ScenePathNameArray&) = delete;

    std::vector<ScenePathName*> m_values;
};

} // namespace pelio
