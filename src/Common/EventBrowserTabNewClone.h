#pragma once

#include <cstdint>

#include "Event.h"

namespace pelio {

class BrowserTabContent;

/// Asks for a new tab holding a copy of another tab. The new tab is borrowed.
class EventBrowserTabNewClone : public Event
{
public:
    explicit EventBrowserTabNewClone(const int32_t indexOfBrowserTabThatWasCloned);
    ~EventBrowserTabNewClone() override;

    int32_t getIndexOfBrowserTabThatWasCloned() const { return m_indexOfBrowserTabThatWasCloned; }
    BrowserTabContent* getNewBrowserTab() const { return m_newBrowserTab; }
    int32_t getNewBrowserTabIndex() const { return m_newBrowserTabIndex; }
    void setNewBrowserTab(BrowserTabContent* newBrowserTab, const int32_t newBrowserTabIndex);

private:
    int32_t m_indexOfBrowserTabThatWasCloned;
    BrowserTabContent* m_newBrowserTab = nullptr;
    int32_t m_newBrowserTabIndex = -1;
};

} // namespace pelio
