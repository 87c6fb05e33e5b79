#pragma once

#include <cstdint>

#include "Event.h"

namespace pelio {

class BrowserTabContent;

/// Asks for a new tab; the answer is null when no tab slot is free.
/// Pointers are borrowed, never owned.
class EventBrowserTabNew : public Event
{
public:
    EventBrowserTabNew() : Event(EventTypeEnum::EVENT_BROWSER_TAB_NEW) {}
    ~EventBrowserTabNew() override = default;

    BrowserTabContent* getBrowserTab() const { return m_browserTab; }
    void setBrowserTab(BrowserTabContent* browserTab) { m_browserTab = browserTab; }

private:
    BrowserTabContent* m_browserTab = nullptr;
};

} // namespace pelio
