#include "EventBrowserTabNewClone.h"

using namespace pelio;

EventBrowserTabNewClone::EventBrowserTabNewClone(const int32_t indexOfBrowserTabThatWasCloned)
    : Event(EventTypeEnum::EVENT_BROWSER_TAB_NEW_CLONE),
      m_indexOfBrowserTabThatWasCloned(indexOfBrowserTabThatWasCloned)
{
}

EventBrowserTabNewClone::~EventBrowserTabNewClone() = default;

void EventBrowserTabNewClone::setNewBrowserTab(BrowserTabContent* newBrowserTab, const int32_t newBrowserTabIndex)
{
    m_newBrowserTab = newBrowserTab;
    m_newBrowserTabIndex = newBrowserTabIndex;
}
