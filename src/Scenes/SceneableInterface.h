#pragma once

#include "AString.h"

namespace pelio {

class SceneAttributes;
class SceneClass;

/// Interface of every object that saves itself to scenes.
class SceneableInterface
{
public:
    virtual ~SceneableInterface() = default;

    /// A new class owned by the caller, or null when there is nothing to save.
    virtual SceneClass* saveToScene(const SceneAttributes* sceneAttributes, const AString& instanceName) = 0;

    /// sceneClass is null when the scene holds no class for the object.
    virtual void restoreFromScene(const SceneAttributes* sceneAttributes, const SceneClass* sceneClass) = 0;
};

} // namespace pelio
