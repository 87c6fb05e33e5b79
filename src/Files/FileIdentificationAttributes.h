#pragma once

#include <memory>

#include "FileIdentificationDisplayModeEnum.h"
#include "FileIdentificationMapSelectionEnum.h"
#include "PelioObject.h"
#include "SceneableInterface.h"

namespace pelio {

class SceneClassAssistant;

/// Whether and how a data file takes part in identification of brainordinates.
class FileIdentificationAttributes : public PelioObject, public SceneableInterface
{
public:
    explicit FileIdentificationAttributes(const bool supportedFlag);
    /// A copy is unsupported and has no scene members of its own.
    FileIdentificationAttributes(const FileIdentificationAttributes& obj);
    FileIdentificationAttributes& operator=(const FileIdentificationAttributes& obj);
    ~FileIdentificationAttributes() override;

    AString toString() const override;

    void reset();
    bool isSupported() const { return m_supportedFlag; }

    FileIdentificationDisplayModeEnum::Enum getDisplayMode() const { return m_displayMode; }
    void setDisplayMode(const FileIdentificationDisplayModeEnum::Enum displayMode) { m_displayMode = displayMode; }
    FileIdentificationMapSelectionEnum::Enum getMapSelectionMode() const { return m_mapSelectionMode; }
    void setMapSelectionMode(const FileIdentificationMapSelectionEnum::Enum mapSelectionMode)
    {
        m_mapSelectionMode = mapSelectionMode;
    }
    int32_t getMapIndex() const { return m_mapIndex; }
    void setMapIndex(const int32_t mapIndex) { m_mapIndex = mapIndex; }

    SceneClass* saveToScene(const SceneAttributes* sceneAttributes, const AString& instanceName) override;
    void restoreFromScene(const SceneAttributes* sceneAttributes, const SceneClass* sceneClass) override;

private:
    bool m_supportedFlag = false;
    std::unique_ptr<SceneClassAssistant> m_sceneAssistant;
    FileIdentificationDisplayModeEnum::Enum m_displayMode = FileIdentificationDisplayModeEnum::OVERLAY;
    FileIdentificationMapSelectionEnum::Enum m_mapSelectionMode = FileIdentificationMapSelectionEnum::SELECTED;
    int32_t m_mapIndex = 0;
};

} // namespace pelio
