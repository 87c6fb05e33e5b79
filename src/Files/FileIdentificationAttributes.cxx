#include "FileIdentificationAttributes.h"

#include "SceneClass.h"
#include "SceneClassAssistant.h"

using namespace pelio;

FileIdentificationAttributes::FileIdentificationAttributes(const bool supportedFlag)
    : m_supportedFlag(supportedFlag), m_sceneAssistant(std::make_unique<SceneClassAssistant>())
{
    reset();
    m_sceneAssistant->add<FileIdentificationDisplayModeEnum, FileIdentificationDisplayModeEnum::Enum>("m_displayMode",
                                                                                                      &m_displayMode);
    m_sceneAssistant->add<FileIdentificationMapSelectionEnum, FileIdentificationMapSelectionEnum::Enum>(
        "m_mapSelectionMode", &m_mapSelectionMode);
    m_sceneAssistant->add("m_mapIndex", &m_mapIndex);
}

FileIdentificationAttributes::FileIdentificationAttributes(const FileIdentificationAttributes& obj)
    : PelioObject(obj), SceneableInterface(obj), m_supportedFlag(false), m_displayMode(obj.m_displayMode),
      m_mapSelectionMode(obj.m_mapSelectionMode), m_mapIndex(obj.m_mapIndex)
{
}

FileIdentificationAttributes& FileIdentificationAttributes::operator=(const FileIdentificationAttributes& obj)
{
    if (this != &obj) {
        PelioObject::operator=(obj);
        m_displayMode = obj.m_displayMode;
        m_mapSelectionMode = obj.m_mapSelectionMode;
        m_mapIndex = obj.m_mapIndex;
    }
    return *this;
}

FileIdentificationAttributes::~FileIdentificationAttributes() {}

AString FileIdentificationAttributes::toString() const
{
    return "FileIdentificationAttributes";
}

void FileIdentificationAttributes::reset()
{
    m_displayMode = FileIdentificationDisplayModeEnum::OVERLAY;
    m_mapSelectionMode = FileIdentificationMapSelectionEnum::SELECTED;
    m_mapIndex = 0;
}

SceneClass* FileIdentificationAttributes::saveToScene(const SceneAttributes* sceneAttributes,
                                                      const AString& instanceName)
{
    SceneClass* sceneClass = new SceneClass(instanceName, "FileIdentificationAttributes", 2);
    if (m_sceneAssistant) {
        m_sceneAssistant->saveMembers(sceneAttributes, sceneClass);
    }
    return sceneClass;
}

void FileIdentificationAttributes::restoreFromScene(const SceneAttributes* sceneAttributes,
                                                    const SceneClass* sceneClass)
{
    reset();
    if (sceneClass == nullptr) {
        return;
    }
    if (m_sceneAssistant) {
        m_sceneAssistant->restoreMembers(sceneAttributes, sceneClass);
    }
    // Version 1 kept only an on/off switch.
    if (sceneClass->getVersionNumber() == 1) {
        m_displayMode = sceneClass->getBooleanValue("m_enabled", false) ? FileIdentificationDisplayModeEnum::ALWAYS
                                                                        : FileIdentificationDisplayModeEnum::OVERLAY;
    }
}
