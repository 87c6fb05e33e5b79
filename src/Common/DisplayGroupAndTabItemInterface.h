#pragma once

#include <cstdint>
#include <vector>

#include "AString.h"
#include "DisplayGroupEnum.h"
#include "TriStateSelectionStatusEnum.h"

namespace pelio {

/// An item of a selection tree whose display selection is kept per display
/// group and, for the tab choice, per browser tab. The bulk operations change
/// the selection only through setItemDisplaySelected, so each implementation
/// decides how far a change travels to its children.
class DisplayGroupAndTabItemInterface
{
public:
    DisplayGroupAndTabItemInterface();
    virtual ~DisplayGroupAndTabItemInterface();

    virtual int getNumberOfItemChildren() const = 0;
    virtual DisplayGroupAndTabItemInterface* getItemChild(const int index) const = 0;
    virtual std::vector<DisplayGroupAndTabItemInterface*> getItemChildren() const = 0;
    virtual DisplayGroupAndTabItemInterface* getItemParent() const = 0;
    virtual void setItemParent(DisplayGroupAndTabItemInterface* itemParent) = 0;
    virtual AString getItemName() const = 0;
    virtual void getItemIconColorsRGBA(float backgroundRgbaOut[4], float outlineRgbaOut[4],
                                       float textRgbaOut[4]) const = 0;
    virtual bool isItemExpandable() const = 0;
    virtual bool isItemExpanded(const DisplayGroupEnum::Enum displayGroup, const int32_t tabIndex) const = 0;
    virtual void setItemExpanded(const DisplayGroupEnum::Enum displayGroup, const int32_t tabIndex,
                                 const bool status) = 0;
    virtual TriStateSelectionStatusEnum::Enum getItemDisplaySelected(const DisplayGroupEnum::Enum displayGroup,
                                                                     const int32_t tabIndex) const = 0;
    virtual void setItemDisplaySelected(const DisplayGroupEnum::Enum displayGroup, const int32_t tabIndex,
                                        const TriStateSelectionStatusEnum::Enum status) = 0;

    virtual void setItemDisplaySelectedInOneTab(const int32_t tabIndex);
    virtual void setItemDisplaySelectedInAllTabs();
    virtual void setItemDisplaySelectedInAllGroups();
    virtual void setItemDisplaySelectedInNoDisplayGroups();
    virtual void setItemDisplaySelectedInOneGroup(const DisplayGroupEnum::Enum displayGroup);

    virtual bool isItemSelectedForEditingInWindow(const int32_t windowIndex) = 0;

    static TriStateSelectionStatusEnum::Enum getChildrenDisplaySelectedHelper(DisplayGroupAndTabItemInterface* item,
                                                                              const DisplayGroupEnum::Enum displayGroup,
                                                                              const int32_t tabIndex);
    static bool setChildrenDisplaySelectedHelper(DisplayGroupAndTabItemInterface* item,
                                                 const DisplayGroupEnum::Enum displayGroup, const int32_t tabIndex,
                                                 const TriStateSelectionStatusEnum::Enum status);
};

} // namespace pelio
