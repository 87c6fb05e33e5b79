#pragma once

#include <set>
#include <utility>
#include <vector>

#include "PelioObject.h"
#include "SceneRestoreWarningCodesEnum.h"
#include "SceneTypeEnum.h"

namespace pelio {

class PelioMappableDataFile;
class Scene;

/// The context of one save or restore of a scene, and the collector of its problems.
class SceneAttributes : public PelioObject
{
public:
    enum RestoreWindowBehavior
    {
        RESTORE_WINDOWS_AT_SAVED_GEOMETRY = 0,
        RESTORE_WINDOWS_RELATIVE_TO_FIRST = 1,
        RESTORE_WINDOWS_KEEP_CURRENT_GEOMETRY = 2
    };

    SceneAttributes(const SceneTypeEnum::Enum sceneType, const Scene* scene);
    /// The copy names no scene and starts with no file name, errors or warnings.
    SceneAttributes(const SceneAttributes& other);
    ~SceneAttributes() override;

    SceneTypeEnum::Enum getSceneType() const { return m_sceneType; }
    const Scene* getScene() const { return m_scene; }

    void setIndicesOfTabsAndWindowsForSavingToScene(const std::vector<int32_t>& tabIndices,
                                                    const std::vector<int32_t>& windowIndices);
    std::vector<int32_t> getIndicesOfTabsForSavingToScene() const { return m_indicesOfTabsForSavingToScene; }
    std::vector<int32_t> getIndicesOfWindowsForSavingToScene() const { return m_indicesOfWindowsForSavingToScene; }
    bool isTabIndexSavedToScene(const int32_t tabIndex) const;
    bool isWindowIndexSavedToScene(const int32_t windowIndex) const;

    AString getSceneFileName() const { return m_sceneFileName; }
    void setSceneFileName(const AString& sceneFileName) { m_sceneFileName = sceneFileName; }
    AString getSceneName() const { return m_sceneName; }
    void setSceneName(const AString& sceneName) { m_sceneName = sceneName; }

    RestoreWindowBehavior getRestoreWindowBehaviorInSceneDisplay() const { return m_restoreWindowBehavior; }
    void setWindowRestoreBehaviorInSceneDisplay(const RestoreWindowBehavior rwb) { m_restoreWindowBehavior = rwb; }

    bool isSpecFileNameSavedToScene() const { return m_specFileNameSavedToScene; }
    void setSpecFileNameSavedToScene(const bool status) { m_specFileNameSavedToScene = status; }
    bool isAllLoadedFilesSavedToScene() const { return m_allLoadedFilesSavedToScene; }
    void setAllLoadedFilesSavedToScene(const bool status) { m_allLoadedFilesSavedToScene = status; }
    bool isModifiedPaletteSettingsSavedToScene() const { return m_modifiedPaletteSettingsSavedToScene; }
    void setModifiedPaletteSettingsSavedToScene(const bool status) { m_modifiedPaletteSettingsSavedToScene = status; }
    bool isUseSceneForegroundAndBackgroundColors() const { return m_useSceneForegroundAndBackgroundColors; }
    void setUseSceneForegroundAndBackgroundColors(const bool status)
    {
        m_useSceneForegroundAndBackgroundColors = status;
    }
    bool isLogFilesWithPaletteSettingsErrors() const { return m_logFilesWithPaletteSettingsErrors; }
    void setLogFilesWithPaletteSettingsErrors(const bool status) { m_logFilesWithPaletteSettingsErrors = status; }

    void addToMapFilesWithPaletteSettingsErrors(PelioMappableDataFile* mapFile, const AString& message) const;
    std::vector<std::pair<PelioMappableDataFile*, AString>> getMapFilesWithPaletteSettingsErrors() const
    {
        return m_mapFilesWithPaletteSettingsErrors;
    }

    void addToErrorMessage(const AString& message) const;
    AString getErrorMessage() const { return m_errorMessage; }
    void clearErrorMessage() { m_errorMessage = ""; }

    void setSceneRestoreWarningCode(const SceneRestoreWarningCodesEnum::Enum warningCode) const;
    AString getSceneLoadWarningMessage() const;

    void setKeepAllFilesInScene(const bool status) const { m_keepAllFilesInScene = status; }
    bool isKeepAllFilesInScene() const { return m_keepAllFilesInScene; }

private:
    SceneAttributes& operator=(const SceneAttributes&) = delete;

    const SceneTypeEnum::Enum m_sceneType;
    const Scene* m_scene;
    std::vector<int32_t> m_indicesOfTabsForSavingToScene;
    std::vector<int32_t> m_indicesOfWindowsForSavingToScene;
    AString m_sceneFileName;
    AString m_sceneName;
    RestoreWindowBehavior m_restoreWindowBehavior = RESTORE_WINDOWS_RELATIVE_TO_FIRST;
    bool m_specFileNameSavedToScene = true;
    bool m_allLoadedFilesSavedToScene = true;
    bool m_modifiedPaletteSettingsSavedToScene = true;
    bool m_useSceneForegroundAndBackgroundColors = true;
    bool m_logFilesWithPaletteSettingsErrors = false;
    // Restoring code gets the attributes as const and reports through these.
    mutable std::vector<std::pair<PelioMappableDataFile*, AString>> m_mapFilesWithPaletteSettingsErrors;
    mutable AString m_errorMessage;
    mutable std::set<SceneRestoreWarningCodesEnum::Enum> m_restoreWarningCodes;
    mutable bool m_keepAllFilesInScene = false;
};

} // namespace pelio
