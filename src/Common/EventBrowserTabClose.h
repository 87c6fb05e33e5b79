#pragma once

#include <cstdint>

#include "Event.h"

namespace pelio {

class BrowserTabContent;

/// Closes a tab so that it can be reopened later.
/// Pointers are borrowed, never owned.
class EventBrowserTabClose : public Event
{
public:
    EventBrowserTabClose(BrowserTabContent* browserTab, const int32_t browserTabIndex, const int32_t windowIndex,
                         const int32_t windowTabBarPositionIndex)
        : Event(EventTypeEnum::EVENT_BROWSER_TAB_CLOSE), m_browserTab(browserTab), m_browserTabIndex(browserTabIndex),
          m_windowIndex(windowIndex), m_windowTabBarPositionIndex(windowTabBarPositionIndex)
    {
    }
    ~EventBrowserTabClose() override = default;

    BrowserTabContent* getBrowserTab() const { return m_browserTab; }
    int32_t getBrowserTabIndex() const { return m_browserTabIndex; }
    int32_t getWindowIndex() const { return m_windowIndex; }
    int32_t getWindowTabBarPositionIndex() const { return m_windowTabBarPositionIndex; }

private:
    BrowserTabContent* m_browserTab;
    int32_t m_browserTabIndex;
    int32_t m_windowIndex;
    int32_t m_windowTabBarPositionIndex;
};

} // namespace pelio
