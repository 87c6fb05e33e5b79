#include "BackgroundAndForegroundColorsSceneHelper.h"

#include "BackgroundAndForegroundColors.h"
#include "SceneClass.h"
#include "SceneClassAssistant.h"

using namespace pelio;

BackgroundAndForegroundColorsSceneHelper::BackgroundAndForegroundColorsSceneHelper(
    BackgroundAndForegroundColors& colors)
    : m_colors(colors)
{
    m_sceneAssistant = new SceneClassAssistant();
    // Histology colours are left out: scenes never carried them.
    m_sceneAssistant->addArray("m_colorForegroundWindow", m_colors.m_colorForegroundWindow, 3, 255);
    m_sceneAssistant->addArray("m_colorBackgroundWindow", m_colors.m_colorBackgroundWindow, 3, 0);
    m_sceneAssistant->addArray("m_colorForegroundAll", m_colors.m_colorForegroundAll, 3, 255);
    m_sceneAssistant->addArray("m_colorBackgroundAll", m_colors.m_colorBackgroundAll, 3, 0);
    m_sceneAssistant->addArray("m_colorForegroundChart", m_colors.m_colorForegroundChart, 3, 255);
    m_sceneAssistant->addArray("m_colorBackgroundChart", m_colors.m_colorBackgroundChart, 3, 0);
    m_sceneAssistant->addArray("m_colorForegroundSurface", m_colors.m_colorForegroundSurface, 3, 255);
    m_sceneAssistant->addArray("m_colorBackgroundSurface", m_colors.m_colorBackgroundSurface, 3, 0);
    m_sceneAssistant->addArray("m_colorForegroundMedia", m_colors.m_colorForegroundMedia, 3, 255);
    m_sceneAssistant->addArray("m_colorBackgroundMedia", m_colors.m_colorBackgroundMedia, 3, 0);
    m_sceneAssistant->addArray("m_colorForegroundVolume", m_colors.m_colorForegroundVolume, 3, 255);
    m_sceneAssistant->addArray("m_colorBackgroundVolume", m_colors.m_colorBackgroundVolume, 3, 0);
    m_sceneAssistant->addArray("m_colorChartMatrixGridLines", m_colors.m_colorChartMatrixGridLines, 3, 0);
    m_sceneAssistant->addArray("m_colorChartHistogramThreshold", m_colors.m_colorChartHistogramThreshold, 3, 0);
}

BackgroundAndForegroundColorsSceneHelper::~BackgroundAndForegroundColorsSceneHelper()
{
    delete m_sceneAssistant;
}

AString BackgroundAndForegroundColorsSceneHelper::toString() const
{
    return "BackgroundAndForegroundColorsSceneHelper";
}

SceneClass* BackgroundAndForegroundColorsSceneHelper::saveToScene(const SceneAttributes* sceneAttributes,
                                                                  const AString& instanceName)
{
    m_restoredFromScene = false;
    SceneClass* sceneClass = new SceneClass(instanceName, "BackgroundAndForegroundColorsSceneHelper", 2);
    m_sceneAssistant->saveMembers(sceneAttributes, sceneClass);
    return sceneClass;
}

void BackgroundAndForegroundColorsSceneHelper::restoreFromScene(const SceneAttributes* sceneAttributes,
                                                                const SceneClass* sceneClass)
{
    m_restoredFromScene = false;
    if (sceneClass == nullptr) {
        m_colors = BackgroundAndForegroundColors();
        return;
    }

    m_sceneAssistant->restoreMembers(sceneAttributes, sceneClass);
    if (sceneClass->getVersionNumber() <= 1) {
        // Older scenes had no window colours; the surface colours stood in for them.
        uint8_t rgb[3];
        m_colors.getColorBackgroundSurfaceView(rgb);
        m_colors.setColorBackgroundWindow(rgb);
        m_colors.getColorForegroundSurfaceView(rgb);
        m_colors.setColorForegroundWindow(rgb);
    }
    m_restoredFromScene = true;
}
