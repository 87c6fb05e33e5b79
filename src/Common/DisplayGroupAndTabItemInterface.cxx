#include "DisplayGroupAndTabItemInterface.h"

#include "PelioLogger.h"

using namespace pelio;

namespace {
// Browser-tab slots.
const int32_t NUMBER_OF_TABS = 100;
} // namespace

DisplayGroupAndTabItemInterface::DisplayGroupAndTabItemInterface() = default;

DisplayGroupAndTabItemInterface::~DisplayGroupAndTabItemInterface() = default;

void DisplayGroupAndTabItemInterface::setItemDisplaySelectedInOneTab(const int32_t tabIndex)
{
    for (int32_t i = 0; i < NUMBER_OF_TABS; ++i) {
        setItemDisplaySelected(DisplayGroupEnum::DISPLAY_GROUP_TAB, i, TriStateSelectionStatusEnum::UNSELECTED);
    }
    setItemDisplaySelected(DisplayGroupEnum::DISPLAY_GROUP_TAB, tabIndex, TriStateSelectionStatusEnum::SELECTED);
}

void DisplayGroupAndTabItemInterface::setItemDisplaySelectedInAllTabs()
{
    for (int32_t i = 0; i < NUMBER_OF_TABS; ++i) {
        setItemDisplaySelected(DisplayGroupEnum::DISPLAY_GROUP_TAB, i, TriStateSelectionStatusEnum::SELECTED);
    }
}

void DisplayGroupAndTabItemInterface::setItemDisplaySelectedInAllGroups()
{
    std::vector<DisplayGroupEnum::Enum> groups;
    DisplayGroupEnum::getAllEnumsExceptTab(groups);
    for (const DisplayGroupEnum::Enum group : groups) {
        setItemDisplaySelected(group, 0, TriStateSelectionStatusEnum::SELECTED);
    }
}

void DisplayGroupAndTabItemInterface::setItemDisplaySelectedInNoDisplayGroups()
{
    std::vector<DisplayGroupEnum::Enum> groups;
    DisplayGroupEnum::getAllEnumsExceptTab(groups);
    for (const DisplayGroupEnum::Enum group : groups) {
        setItemDisplaySelected(group, 0, TriStateSelectionStatusEnum::UNSELECTED);
    }
}

void DisplayGroupAndTabItemInterface::setItemDisplaySelectedInOneGroup(const DisplayGroupEnum::Enum displayGroup)
{
    if (displayGroup == DisplayGroupEnum::DISPLAY_GROUP_TAB) {
        if (PelioLogIsWarning()) {
            PelioLogger::logger->log(LogLevelEnum::WARNING,
                                     "virtual void pelio::DisplayGroupAndTabItemInterface::"
                                     "setItemDisplaySelectedInOneGroup(const DisplayGroupEnum::Enum)",
                                     "src/Common/DisplayGroupAndTabItemInterface", __LINE__,
                                     "DisplayGroupEnum::DISPLAY_GROUP_TAB not allowed.");
        }
        return;
    }
    std::vector<DisplayGroupEnum::Enum> groups;
    DisplayGroupEnum::getAllEnumsExceptTab(groups);
    for (const DisplayGroupEnum::Enum group : groups) {
        setItemDisplaySelected(group, 0,
                               (group == displayGroup) ? TriStateSelectionStatusEnum::SELECTED
                                                       : TriStateSelectionStatusEnum::UNSELECTED);
    }
}

TriStateSelectionStatusEnum::Enum DisplayGroupAndTabItemInterface::getChildrenDisplaySelectedHelper(
    DisplayGroupAndTabItemInterface* item, const DisplayGroupEnum::Enum displayGroup, const int32_t tabIndex)
{
    const std::vector<DisplayGroupAndTabItemInterface*> children = item->getItemChildren();
    if (children.empty()) {
        return TriStateSelectionStatusEnum::UNSELECTED;
    }
    size_t selectedCount = 0;
    size_t partialCount = 0;
    for (const DisplayGroupAndTabItemInterface* child : children) {
        switch (child->getItemDisplaySelected(displayGroup, tabIndex)) {
        case TriStateSelectionStatusEnum::SELECTED:
            ++selectedCount;
            break;
        case TriStateSelectionStatusEnum::PARTIALLY_SELECTED:
            ++partialCount;
            break;
        case TriStateSelectionStatusEnum::UNSELECTED:
            break;
        }
    }
    if (selectedCount == children.size()) {
        return TriStateSelectionStatusEnum::SELECTED;
    }
    if ((selectedCount + partialCount) > 0) {
        return TriStateSelectionStatusEnum::PARTIALLY_SELECTED;
    }
    return TriStateSelectionStatusEnum::UNSELECTED;
}

bool DisplayGroupAndTabItemInterface::setChildrenDisplaySelectedHelper(DisplayGroupAndTabItemInterface* item,
                                                                       const DisplayGroupEnum::Enum displayGroup,
                                                                       const int32_t tabIndex,
                                                                       const TriStateSelectionStatusEnum::Enum status)
{
    const std::vector<DisplayGroupAndTabItemInterface*> children = item->getItemChildren();
    for (DisplayGroupAndTabItemInterface* child : children) {
        child->setItemDisplaySelected(displayGroup, tabIndex, status);
    }
    return !children.empty();
}
