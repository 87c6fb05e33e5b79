#pragma once

#include <cstdint>

#include "Event.h"

namespace pelio {

class BrowserTabContent;

/// Asks to reopen the most recently closed tab. The tab is borrowed.
class EventBrowserTabReopenClosed : public Event
{
public:
    EventBrowserTabReopenClosed();
    ~EventBrowserTabReopenClosed() override;

    BrowserTabContent* getBrowserTabContent() const { return m_browserTabContent; }
    int32_t getTabIndex() const { return m_tabIndex; }
    void setBrowserTabContent(BrowserTabContent* browserTabContent, const int32_t tabIndex);

private:
    BrowserTabContent* m_browserTabContent = nullptr;
    int32_t m_tabIndex = -1;
};

} // namespace pelio
