#include "EventBrowserTabReopenClosed.h"

using namespace pelio;

EventBrowserTabReopenClosed::EventBrowserTabReopenClosed() : Event(EventTypeEnum::EVENT_BROWSER_TAB_REOPEN_CLOSED) {}

EventBrowserTabReopenClosed::~EventBrowserTabReopenClosed() = default;

void EventBrowserTabReopenClosed::setBrowserTabContent(BrowserTabContent* browserTabContent, const int32_t tabIndex)
{
    m_browserTabContent = browserTabContent;
    m_tabIndex = tabIndex;
}
