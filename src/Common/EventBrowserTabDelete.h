#pragma once

#include <cstdint>

#include "Event.h"

namespace pelio {

class BrowserTabContent;

/// Deletes a tab.
/// Pointers are borrowed, never owned.
class EventBrowserTabDelete : public Event
{
public:
    EventBrowserTabDelete(BrowserTabContent* browserTab, const int32_t browserTabIndex, const int32_t windowIndex)
        : Event(EventTypeEnum::EVENT_BROWSER_TAB_DELETE), m_browserTab(browserTab), m_browserTabIndex(browserTabIndex),
          m_windowIndex(windowIndex)
    {
    }
    ~EventBrowserTabDelete() override = default;

    BrowserTabContent* getBrowserTab() const { return m_browserTab; }
    int32_t getBrowserTabIndex() const { return m_browserTabIndex; }
    int32_t getWindowIndex() const { return m_windowIndex; }

private:
    BrowserTabContent* m_browserTab;
    int32_t m_browserTabIndex;
    int32_t m_windowIndex;
};

} // namespace pelio
