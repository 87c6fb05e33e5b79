#pragma once

#include "PelioObject.h"
#include "SceneableInterface.h"

namespace pelio {

class SceneClassAssistant;
class TileTabsBrowserTabGeometry;

/// Saves one tab's manual-layout geometry into a scene and restores it. Short-lived:
/// the geometry must outlive the helper.
class TileTabsBrowserTabGeometrySceneHelper : public PelioObject, public SceneableInterface
{
public:
    explicit TileTabsBrowserTabGeometrySceneHelper(TileTabsBrowserTabGeometry* geometry);
    ~TileTabsBrowserTabGeometrySceneHelper() override;

    TileTabsBrowserTabGeometrySceneHelper(const TileTabsBrowserTabGeometrySceneHelper&) = delete;
    TileTabsBrowserTabGeometrySceneHelper& operator=(const TileTabsBrowserTabGeometrySceneHelper&) = delete;

    AString toString() const override;

    SceneClass* saveToScene(const SceneAttributes* sceneAttributes, const AString& instanceName) override;
    void restoreFromScene(const SceneAttributes* sceneAttributes, const SceneClass* sceneClass) override;

private:
    TileTabsBrowserTabGeometry* m_geometry = nullptr;
    SceneClassAssistant* m_sceneAssistant = nullptr;
};

} // namespace pelio
