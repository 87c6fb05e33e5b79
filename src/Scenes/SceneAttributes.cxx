#include "SceneAttributes.h"

#include <algorithm>

using namespace pelio;

SceneAttributes::SceneAttributes(const SceneTypeEnum::Enum sceneType, const Scene* scene)
    : m_sceneType(sceneType), m_scene(scene)
{
}

SceneAttributes::SceneAttributes(const SceneAttributes& other)
    : PelioObject(other), m_sceneType(other.m_sceneType), m_scene(nullptr),
      m_indicesOfTabsForSavingToScene(other.m_indicesOfTabsForSavingToScene),
      m_indicesOfWindowsForSavingToScene(other.m_indicesOfWindowsForSavingToScene), m_sceneName(other.m_sceneName),
      m_restoreWindowBehavior(other.m_restoreWindowBehavior),
      m_specFileNameSavedToScene(other.m_specFileNameSavedToScene),
      m_allLoadedFilesSavedToScene(other.m_allLoadedFilesSavedToScene),
      m_modifiedPaletteSettingsSavedToScene(other.m_modifiedPaletteSettingsSavedToScene),
      m_useSceneForegroundAndBackgroundColors(other.m_useSceneForegroundAndBackgroundColors),
      m_logFilesWithPaletteSettingsErrors(other.m_logFilesWithPaletteSettingsErrors),
      m_mapFilesWithPaletteSettingsErrors(other.m_mapFilesWithPaletteSettingsErrors),
      m_keepAllFilesInScene(other.m_keepAllFilesInScene)
{
}

SceneAttributes::~SceneAttributes() {}

void SceneAttributes::setIndicesOfTabsAndWindowsForSavingToScene(const std::vector<int32_t>& tabIndices,
                                                                 const std::vector<int32_t>& windowIndices)
{
    m_indicesOfTabsForSavingToScene = tabIndices;
    m_indicesOfWindowsForSavingToScene = windowIndices;
}

bool SceneAttributes::isTabIndexSavedToScene(const int32_t tabIndex) const
{
    return std::find(m_indicesOfTabsForSavingToScene.begin(), m_indicesOfTabsForSavingToScene.end(), tabIndex) !=
           m_indicesOfTabsForSavingToScene.end();
}

bool SceneAttributes::isWindowIndexSavedToScene(const int32_t windowIndex) const
{
    return std::find(m_indicesOfWindowsForSavingToScene.begin(), m_indicesOfWindowsForSavingToScene.end(),
                     windowIndex) != m_indicesOfWindowsForSavingToScene.end();
}

void SceneAttributes::addToMapFilesWithPaletteSettingsErrors(PelioMappableDataFile* mapFile,
                                                             const AString& message) const
{
    for (const auto& entry : m_mapFilesWithPaletteSettingsErrors) {
        if (entry.first == mapFile) {
            return;
        }
    }
    m_mapFilesWithPaletteSettingsErrors.emplace_back(mapFile, message);
}

void SceneAttributes::addToErrorMessage(const AString& message) const
{
    if (message.isEmpty()) {
        return;
    }
    if (!m_errorMessage.isEmpty()) {
        m_errorMessage += "\n";
    }
    m_errorMessage += message;
}

void SceneAttributes::setSceneRestoreWarningCode(const SceneRestoreWarningCodesEnum::Enum warningCode) const
{
    m_restoreWarningCodes.insert(warningCode);
}

AString SceneAttributes::getSceneLoadWarningMessage() const
{
    AString text;
    auto appendLine = [&text](const AString& line) {
        if (!text.isEmpty()) {
            text += "\n";
        }
        text += line;
    };
    for (const SceneRestoreWarningCodesEnum::Enum code : m_restoreWarningCodes) {
        appendLine("");
        appendLine(SceneRestoreWarningCodesEnum::toDescriptiveMessage(code));
    }
    if (!text.isEmpty()) {
        appendLine("");
        appendLine("Compare the Scene Preview Image to contents of main window to find differences.");
        appendLine("");
        appendLine("Note: Warnings are produced for all tabs including those not visible (tile tabs off).");
    }
    return text;
}
