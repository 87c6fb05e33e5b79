#include "EventBrowserTabClose.h"

using namespace pelio;

EventBrowserTabClose::EventBrowserTabClose(BrowserTabContent* browserTab, const int32_t browserTabIndex,
                                           const int32_t windowIndex, const int32_t windowTabBarPositionIndex)
    : Event(EventTypeEnum::EVENT_BROWSER_TAB_CLOSE), m_browserTab(browserTab), m_browserTabIndex(browserTabIndex),
      m_windowIndex(windowIndex), m_windowTabBarPositionIndex(windowTabBarPositionIndex)
{
}

EventBrowserTabClose::~EventBrowserTabClose() = default;
