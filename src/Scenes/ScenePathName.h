#pragma once

#include "SceneObject.h"

namespace pelio {

/// A file path in a scene: written relative to the scene file, read back absolute.
/// Remote names (http, https) pass through unchanged.
class ScenePathName : public SceneObject
{
public:
    ScenePathName(const AString& name, const AString& path);
    ScenePathName(const ScenePathName& other);
    ~ScenePathName() override;

    ScenePathName* castToScenePathName() override { return this; }
    const ScenePathName* castToScenePathName() const override { return this; }

    SceneObject* clone() const override;

    virtual AString stringValue() const;

    void setValue(const AString& path);
    void setValueToAbsolutePath(const AString& sceneFileName, const AString& pathName);
    AString getRelativePathToSceneFile(const AString& sceneFileName) const;

    static bool isRemotePath(const AString& path);

private:
    AString m_value;
};

} // namespace pelio
