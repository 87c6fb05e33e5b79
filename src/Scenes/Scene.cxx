#include "Scene.h"

#include "SceneClass.h"
#include "SceneInfo.h"
#include "ScenePathName.h"

#include "KyQMacro.h"
#include "KyQMacroGroup.h"

using namespace pelio;

Scene* Scene::s_sceneBeingCreated = nullptr;

Scene::Scene(const SceneTypeEnum::Enum sceneType)
    : m_sceneAttributes(new SceneAttributes(sceneType, this)), m_sceneInfo(new SceneInfo())
{
    createMacroGroup();
}

Scene::Scene(const Scene& other)
    : PelioObjectTracksModification(), m_sceneAttributes(new SceneAttributes(*other.m_sceneAttributes)),
      m_sceneInfo(new SceneInfo(*other.m_sceneInfo)), m_hasFilesWithRemotePaths(other.m_hasFilesWithRemotePaths)
{
    createMacroGroup();
    m_macroGroup->appendMacroGroup(other.m_macroGroup);
    for (const SceneClass* sc : other.m_sceneClasses) {
        m_sceneClasses.push_back(new SceneClass(*sc));
    }
}

Scene::~Scene()
{
    delete m_sceneAttributes;
    for (SceneClass* sc : m_sceneClasses) {
        delete sc;
    }
    delete m_sceneInfo;
    delete m_macroGroup;
}

void Scene::createMacroGroup()
{
    delete m_macroGroup;
    m_macroGroup = new KyQMacroGroup("SceneFile_" + AString::number(1));
    m_macroGroup->clearModified();
}

void Scene::clearModified()
{
    PelioObjectTracksModification::clearModified();
    m_sceneInfo->clearModified();
    m_macroGroup->clearModified();
}

bool Scene::isModified() const
{
    if (PelioObjectTracksModification::isModified()) {
        return true;
    }
    if (m_sceneInfo->isModified()) {
        return true;
    }
    if (m_macroGroup->isModified()) {
        return true;
    }
    return false;
}

const SceneClass* Scene::getClassAtIndex(const int32_t index) const
{
    const SceneClass* sc = m_sceneClasses[index];
    sc->setRestored(true);
    return sc;
}

const SceneClass* Scene::getClassWithName(const AString& sceneClassName) const
{
    for (const SceneClass* sc : m_sceneClasses) {
        if (sc->getName() == sceneClassName) {
            sc->setRestored(true);
            return sc;
        }
    }
    return nullptr;
}

void Scene::addClass(SceneClass* sceneClass)
{
    if (sceneClass == nullptr) {
        return;
    }
    m_sceneClasses.push_back(sceneClass);
    setModified();
}

std::vector<SceneObject*> Scene::getDescendants() const
{
    std::vector<SceneObject*> result;
    for (SceneClass* sc : m_sceneClasses) {
        result.push_back(sc);
        const std::vector<SceneObject*> d = sc->getDescendants();
        result.insert(result.end(), d.begin(), d.end());
    }
    return result;
}

SceneObject* Scene::getDescendantWithName(const AString& name)
{
    for (SceneObject* so : getDescendants()) {
        if (so->getName() == name) {
            return so;
        }
    }
    return nullptr;
}

std::vector<ScenePathName*> Scene::getAllScenePathNameDescendants() const
{
    std::vector<ScenePathName*> result;
    for (SceneObject* so : getDescendants()) {
        if (so->getDataType() == SceneObjectDataTypeEnum::SCENE_PATH_NAME) {
            ScenePathName* p = so->castToScenePathName();
            if (p != nullptr) {
                result.push_back(p);
            }
        }
    }
    return result;
}

AString Scene::getName() const
{
    return m_sceneInfo->getName();
}

void Scene::setName(const AString& sceneName)
{
    m_sceneInfo->setName(sceneName);
    m_macroGroup->setName("Scene: " + sceneName);
}

AString Scene::getDescription() const
{
    return m_sceneInfo->getDescription();
}

void Scene::setDescription(const AString& description)
{
    m_sceneInfo->setDescription(description);
}

AString Scene::getKiploSceneID() const
{
    return m_sceneInfo->getKiploSceneID();
}

void Scene::setKiploSceneID(const AString& kiploSceneID)
{
    m_sceneInfo->setKiploSceneID(kiploSceneID);
}

void Scene::setSceneInfo(SceneInfo* sceneInfo)
{
    if ((sceneInfo == nullptr) || (sceneInfo == m_sceneInfo)) {
        return;
    }
    delete m_sceneInfo;
    m_sceneInfo = sceneInfo;
    setModified();
}

void Scene::setSceneBeingCreated(Scene* scene)
{
    s_sceneBeingCreated = scene;
}

void Scene::setSceneBeingCreatedHasFilesWithRemotePaths()
{
    if (s_sceneBeingCreated != nullptr) {
        s_sceneBeingCreated->setHasFilesWithRemotePaths(true);
    }
}

void Scene::moveMacrosFromScene(Scene* scene)
{
    if ((scene == nullptr) || (scene == this)) {
        return;
    }
    for (KyQMacro* macro : scene->m_macroGroup->takeAllMacros()) {
        m_macroGroup->addMacro(macro);
    }
    setModified();
}

void Scene::copyMacrosFromScene(const Scene* scene)
{
    if ((scene == nullptr) || (scene->m_macroGroup == nullptr) || scene->m_macroGroup->isEmpty()) {
        return;
    }
    m_macroGroup->appendMacroGroup(scene->m_macroGroup);
}
