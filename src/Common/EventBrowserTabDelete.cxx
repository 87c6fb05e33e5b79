#include "EventBrowserTabDelete.h"

using namespace pelio;

EventBrowserTabDelete::EventBrowserTabDelete(BrowserTabContent* browserTab, const int32_t browserTabIndex,
                                             const int32_t windowIndex)
    : Event(EventTypeEnum::EVENT_BROWSER_TAB_DELETE), m_browserTab(browserTab), m_browserTabIndex(browserTabIndex),
      m_windowIndex(windowIndex)
{
}

EventBrowserTabDelete::~EventBrowserTabDelete() = default;
