#pragma once

#include "PelioObject.h"
#include "SceneableInterface.h"

namespace pelio {

class BackgroundAndForegroundColors;
class SceneClassAssistant;

/// Saves a colour set into a scene and restores it. Short-lived: the colour set
/// must outlive the helper.
class BackgroundAndForegroundColorsSceneHelper : public PelioObject, public SceneableInterface
{
public:
    explicit BackgroundAndForegroundColorsSceneHelper(BackgroundAndForegroundColors& colors);
    ~BackgroundAndForegroundColorsSceneHelper() override;

    BackgroundAndForegroundColorsSceneHelper(const BackgroundAndForegroundColorsSceneHelper&) = delete;
    BackgroundAndForegroundColorsSceneHelper& operator=(const BackgroundAndForegroundColorsSceneHelper&) = delete;

    AString toString() const override;

    SceneClass* saveToScene(const SceneAttributes* sceneAttributes, const AString& instanceName) override;
    void restoreFromScene(const SceneAttributes* sceneAttributes, const SceneClass* sceneClass) override;

    /// Whether the last restore was given a scene class.
    bool wasRestoredFromScene() const { return m_restoredFromScene; }

private:
    BackgroundAndForegroundColors& m_colors;
    SceneClassAssistant* m_sceneAssistant = nullptr;
    bool m_restoredFromScene = false;
};

} // namespace pelio
