#pragma once

#include "DisplayGroupEnum.h"
#include "PelioObject.h"
#include "SceneableInterface.h"
#include "TriStateSelectionStatusEnum.h"

namespace pelio {

class DisplayGroupAndTabItemInterface;
class SceneClassAssistant;

/// Selection and expansion of one display-group tree item per display group, tab,
/// window and in the spacer tab, saved with the item's owner.
class DisplayGroupAndTabItemHelper : public PelioObject, public SceneableInterface
{
public:
    DisplayGroupAndTabItemHelper();
    /// A copy has its own assistant bound to its own fields and no parent.
    DisplayGroupAndTabItemHelper(const DisplayGroupAndTabItemHelper& obj);
    /// Keeps this helper's parent.
    DisplayGroupAndTabItemHelper& operator=(const DisplayGroupAndTabItemHelper& obj);
    ~DisplayGroupAndTabItemHelper() override;

    DisplayGroupAndTabItemInterface* getParent() const { return m_parent; }
    void setParent(DisplayGroupAndTabItemInterface* parent) { m_parent = parent; }

    TriStateSelectionStatusEnum::Enum getSelected(const DisplayGroupEnum::Enum displayGroup,
                                                  const int32_t tabIndex) const;
    void setSelected(const DisplayGroupEnum::Enum displayGroup, const int32_t tabIndex,
                     const TriStateSelectionStatusEnum::Enum status);
    bool isExpanded(const DisplayGroupEnum::Enum displayGroup, const int32_t tabIndex) const;
    void setExpanded(const DisplayGroupEnum::Enum displayGroup, const int32_t tabIndex, const bool status);

    TriStateSelectionStatusEnum::Enum getSelectedInWindow(const int32_t windowIndex) const;
    void setSelectedInWindow(const int32_t windowIndex, const TriStateSelectionStatusEnum::Enum status);
    bool isExpandedInWindow(const int32_t windowIndex) const;
    void setExpandedInWindow(const int32_t windowIndex, const bool status);

    TriStateSelectionStatusEnum::Enum getSelectedInSpacerTab() const { return m_selectedInSpacerTab; }
    void setSelectedInSpacerTab(const TriStateSelectionStatusEnum::Enum status) { m_selectedInSpacerTab = status; }

    SceneClass* saveToScene(const SceneAttributes* sceneAttributes, const AString& instanceName) override;
    void restoreFromScene(const SceneAttributes* sceneAttributes, const SceneClass* sceneClass) override;

    static constexpr int32_t NUMBER_OF_DISPLAY_GROUPS = 5;
    static constexpr int32_t NUMBER_OF_TABS = 100;
    static constexpr int32_t NUMBER_OF_WINDOWS = 10;

private:
    void initializeNewInstance();
    void copyHelperDisplayGroupAndTabItemHelper(const DisplayGroupAndTabItemHelper& obj);

    DisplayGroupAndTabItemInterface* m_parent = nullptr;
    SceneClassAssistant* m_sceneAssistant = nullptr;
    TriStateSelectionStatusEnum::Enum m_selectedInDisplayGroup[NUMBER_OF_DISPLAY_GROUPS];
    TriStateSelectionStatusEnum::Enum m_selectedInTab[NUMBER_OF_TABS];
    bool m_expandedStatusInDisplayGroup[NUMBER_OF_DISPLAY_GROUPS];
    bool m_expandedStatusInTab[NUMBER_OF_TABS];
    TriStateSelectionStatusEnum::Enum m_selectedInWindow[NUMBER_OF_WINDOWS];
    bool m_expandedInWindow[NUMBER_OF_WINDOWS];
    TriStateSelectionStatusEnum::Enum m_selectedInSpacerTab = TriStateSelectionStatusEnum::SELECTED;
};

} // namespace pelio
