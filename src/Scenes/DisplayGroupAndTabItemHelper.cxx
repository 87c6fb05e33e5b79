#include "DisplayGroupAndTabItemHelper.h"

#include "SceneClassAssistant.h"

using namespace pelio;

DisplayGroupAndTabItemHelper::DisplayGroupAndTabItemHelper()
{
    initializeNewInstance();
}

DisplayGroupAndTabItemHelper::DisplayGroupAndTabItemHelper(const DisplayGroupAndTabItemHelper& obj)
    : PelioObject(obj), SceneableInterface(obj)
{
    initializeNewInstance();
    copyHelperDisplayGroupAndTabItemHelper(obj);
}

DisplayGroupAndTabItemHelper& DisplayGroupAndTabItemHelper::operator=(const DisplayGroupAndTabItemHelper& obj)
{
    if (this != &obj) {
        PelioObject::operator=(obj);
        copyHelperDisplayGroupAndTabItemHelper(obj);
    }
    return *this;
}

DisplayGroupAndTabItemHelper::~DisplayGroupAndTabItemHelper()
{
    delete m_sceneAssistant;
}

void DisplayGroupAndTabItemHelper::initializeNewInstance()
{
    using TS = TriStateSelectionStatusEnum;
    m_parent = nullptr;
    for (int32_t i = 0; i < NUMBER_OF_DISPLAY_GROUPS; i++) {
        m_selectedInDisplayGroup[i] = TS::SELECTED;
        m_expandedStatusInDisplayGroup[i] = true;
    }
    for (int32_t i = 0; i < NUMBER_OF_TABS; i++) {
        m_selectedInTab[i] = TS::SELECTED;
        m_expandedStatusInTab[i] = true;
    }
    for (int32_t i = 0; i < NUMBER_OF_WINDOWS; i++) {
        m_selectedInWindow[i] = TS::SELECTED;
        m_expandedInWindow[i] = true;
    }
    m_selectedInSpacerTab = TS::SELECTED;

    m_sceneAssistant = new SceneClassAssistant();
    m_sceneAssistant->addTabIndexedEnumeratedTypeArray<TS, TS::Enum>("m_selectedInTab", m_selectedInTab);
    m_sceneAssistant->addTabIndexedBooleanArray("m_expandedStatusInTab", m_expandedStatusInTab);
    m_sceneAssistant->addArray<TS, TS::Enum>("m_selectedInDisplayGroup", m_selectedInDisplayGroup,
                                             NUMBER_OF_DISPLAY_GROUPS, TS::SELECTED);
    m_sceneAssistant->addArray("m_expandedStatusInDisplayGroup", m_expandedStatusInDisplayGroup,
                               NUMBER_OF_DISPLAY_GROUPS, true);
    m_sceneAssistant->addArray<TS, TS::Enum>("m_selectedInWindow", m_selectedInWindow, NUMBER_OF_WINDOWS, TS::SELECTED);
    m_sceneAssistant->addArray("m_expandedInWindow", m_expandedInWindow, NUMBER_OF_WINDOWS, true);
    m_sceneAssistant->add<TS, TS::Enum>("m_selectedInSpacerTab", &m_selectedInSpacerTab);
}

void DisplayGroupAndTabItemHelper::copyHelperDisplayGroupAndTabItemHelper(const DisplayGroupAndTabItemHelper& obj)
{
    for (int32_t i = 0; i < NUMBER_OF_DISPLAY_GROUPS; i++) {
        m_selectedInDisplayGroup[i] = obj.m_selectedInDisplayGroup[i];
        m_expandedStatusInDisplayGroup[i] = obj.m_expandedStatusInDisplayGroup[i];
    }
    for (int32_t i = 0; i < NUMBER_OF_TABS; i++) {
        m_selectedInTab[i] = obj.m_selectedInTab[i];
        m_expandedStatusInTab[i] = obj.m_expandedStatusInTab[i];
    }
    for (int32_t i = 0; i < NUMBER_OF_WINDOWS; i++) {
        m_selectedInWindow[i] = obj.m_selectedInWindow[i];
        m_expandedInWindow[i] = obj.m_expandedInWindow[i];
    }
    m_selectedInSpacerTab = obj.m_selectedInSpacerTab;
}

TriStateSelectionStatusEnum::Enum DisplayGroupAndTabItemHelper::getSelected(const DisplayGroupEnum::Enum displayGroup,
                                                                            const int32_t tabIndex) const
{
    if (displayGroup == DisplayGroupEnum::DISPLAY_GROUP_TAB) {
        return m_selectedInTab[tabIndex];
    }
    return m_selectedInDisplayGroup[static_cast<int32_t>(displayGroup)];
}

void DisplayGroupAndTabItemHelper::setSelected(const DisplayGroupEnum::Enum displayGroup, const int32_t tabIndex,
                                               const TriStateSelectionStatusEnum::Enum status)
{
    if (displayGroup == DisplayGroupEnum::DISPLAY_GROUP_TAB) {
        m_selectedInTab[tabIndex] = status;
    } else {
        m_selectedInDisplayGroup[static_cast<int32_t>(displayGroup)] = status;
    }
}

bool DisplayGroupAndTabItemHelper::isExpanded(const DisplayGroupEnum::Enum displayGroup, const int32_t tabIndex) const
{
    if (displayGroup == DisplayGroupEnum::DISPLAY_GROUP_TAB) {
        return m_expandedStatusInTab[tabIndex];
    }
    return m_expandedStatusInDisplayGroup[static_cast<int32_t>(displayGroup)];
}

void DisplayGroupAndTabItemHelper::setExpanded(const DisplayGroupEnum::Enum displayGroup, const int32_t tabIndex,
                                               const bool status)
{
    if (displayGroup == DisplayGroupEnum::DISPLAY_GROUP_TAB) {
        m_expandedStatusInTab[tabIndex] = status;
    } else {
        m_expandedStatusInDisplayGroup[static_cast<int32_t>(displayGroup)] = status;
    }
}

TriStateSelectionStatusEnum::Enum DisplayGroupAndTabItemHelper::getSelectedInWindow(const int32_t windowIndex) const
{
    return m_selectedInWindow[windowIndex];
}

void DisplayGroupAndTabItemHelper::setSelectedInWindow(const int32_t windowIndex,
                                                       const TriStateSelectionStatusEnum::Enum status)
{
    m_selectedInWindow[windowIndex] = status;
}

bool DisplayGroupAndTabItemHelper::isExpandedInWindow(const int32_t windowIndex) const
{
    return m_expandedInWindow[windowIndex];
}

void DisplayGroupAndTabItemHelper::setExpandedInWindow(const int32_t windowIndex, const bool status)
{
    m_expandedInWindow[windowIndex] = status;
}

SceneClass* DisplayGroupAndTabItemHelper::saveToScene(const SceneAttributes* sceneAttributes,
                                                      const AString& instanceName)
{
    SceneClass* sceneClass = new SceneClass(instanceName, "DisplayGroupAndTabItemHelper", 1);
    m_sceneAssistant->saveMembers(sceneAttributes, sceneClass);
    return sceneClass;
}

void DisplayGroupAndTabItemHelper::restoreFromScene(const SceneAttributes* sceneAttributes,
                                                    const SceneClass* sceneClass)
{
    if (sceneClass == nullptr) {
        return;
    }
    m_sceneAssistant->restoreMembers(sceneAttributes, sceneClass);
}
