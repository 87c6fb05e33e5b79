#pragma once

#include <vector>

#include "PelioObjectTracksModification.h"
#include "SceneAttributes.h"
#include "SceneTypeEnum.h"

namespace pelio {

class KyQMacroGroup;
class SceneClass;
class SceneInfo;
class SceneObject;
class ScenePathName;

/// One saved display: information, top-level scene classes, attributes and macros.
class Scene : public PelioObjectTracksModification
{
public:
    explicit Scene(const SceneTypeEnum::Enum sceneType);
    Scene(const Scene& other);
    ~Scene() override;

    void clearModified() override;
    bool isModified() const override;

    int32_t getNumberOfClasses() const { return static_cast<int32_t>(m_sceneClasses.size()); }
    const SceneClass* getClassAtIndex(const int32_t index) const;
    const SceneClass* getClassWithName(const AString& sceneClassName) const;
    void addClass(SceneClass* sceneClass);

    std::vector<SceneObject*> getDescendants() const;
    SceneObject* getDescendantWithName(const AString& name);
    std::vector<ScenePathName*> getAllScenePathNameDescendants() const;

    SceneAttributes* getAttributes() { return m_sceneAttributes; }
    const SceneAttributes* getAttributes() const { return m_sceneAttributes; }

    AString getName() const;
    void setName(const AString& sceneName);
    AString getDescription() const;
    void setDescription(const AString& description);
    AString getKiploSceneID() const;
    void setKiploSceneID(const AString& kiploSceneID);

    SceneInfo* getSceneInfo() { return m_sceneInfo; }
    const SceneInfo* getSceneInfo() const { return m_sceneInfo; }
    void setSceneInfo(SceneInfo* sceneInfo);

    bool hasFilesWithRemotePaths() const { return m_hasFilesWithRemotePaths; }
    void setHasFilesWithRemotePaths(const bool hasFilesWithRemotePaths)
    {
        m_hasFilesWithRemotePaths = hasFilesWithRemotePaths;
    }
    static void setSceneBeingCreated(Scene* scene);
    static void setSceneBeingCreatedHasFilesWithRemotePaths();

    KyQMacroGroup* getMacroGroup() { return m_macroGroup; }
    const KyQMacroGroup* getMacroGroup() const { return m_macroGroup; }
    void moveMacrosFromScene(Scene* scene);
    void copyMacrosFromScene(const Scene* scene);

private:
    Scene& operator=(const Scene&) = delete;

    void createMacroGroup();

    SceneAttributes* m_sceneAttributes;
    std::vector<SceneClass*> m_sceneClasses;
    SceneInfo* m_sceneInfo;
    bool m_hasFilesWithRemotePaths = false;
    KyQMacroGroup* m_macroGroup = nullptr;

    static Scene* s_sceneBeingCreated;
};

} // namespace pelio
