#include "TileTabsBrowserTabGeometrySceneHelper.h"

#include "SceneClass.h"
#include "SceneClassAssistant.h"
#include "TileTabsBrowserTabGeometry.h"

using namespace pelio;

TileTabsBrowserTabGeometrySceneHelper::TileTabsBrowserTabGeometrySceneHelper(TileTabsBrowserTabGeometry* geometry)
    : m_geometry(geometry)
{
    using BG = TileTabsLayoutBackgroundTypeEnum;
    m_sceneAssistant = new SceneClassAssistant();
    m_sceneAssistant->add("m_displayFlag", &m_geometry->m_displayFlag);
    m_sceneAssistant->add("m_tabIndex", &m_geometry->m_tabIndex);
    m_sceneAssistant->add("m_minX", &m_geometry->m_minX);
    m_sceneAssistant->add("m_maxX", &m_geometry->m_maxX);
    m_sceneAssistant->add("m_minY", &m_geometry->m_minY);
    m_sceneAssistant->add("m_maxY", &m_geometry->m_maxY);
    m_sceneAssistant->add("m_stackingOrder", &m_geometry->m_stackingOrder);
    m_sceneAssistant->add<BG, BG::Enum>("m_backgroundType", &m_geometry->m_backgroundType);
}

TileTabsBrowserTabGeometrySceneHelper::~TileTabsBrowserTabGeometrySceneHelper()
{
    delete m_sceneAssistant;
}

AString TileTabsBrowserTabGeometrySceneHelper::toString() const
{
    return "TileTabsBrowserTabGeometrySceneHelper";
}

SceneClass* TileTabsBrowserTabGeometrySceneHelper::saveToScene(const SceneAttributes* sceneAttributes,
                                                               const AString& instanceName)
{
    SceneClass* sceneClass = new SceneClass(instanceName, "TileTabsBrowserTabGeometrySceneHelper", 1);
    m_sceneAssistant->saveMembers(sceneAttributes, sceneClass);
    return sceneClass;
}

void TileTabsBrowserTabGeometrySceneHelper::restoreFromScene(const SceneAttributes* sceneAttributes,
                                                             const SceneClass* sceneClass)
{
    if (sceneClass == nullptr) {
        return;
    }
    m_sceneAssistant->restoreMembers(sceneAttributes, sceneClass);
    // Scenes from before the flag existed only held tabs that were shown.
    if (sceneClass->getPrimitive("m_displayFlag") == nullptr) {
        m_geometry->setDisplayed(true);
    }
}
