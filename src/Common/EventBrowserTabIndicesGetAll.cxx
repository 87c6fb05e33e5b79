#include "EventBrowserTabIndicesGetAll.h"

#include <algorithm>

using namespace pelio;

EventBrowserTabIndicesGetAll::EventBrowserTabIndicesGetAll() : Event(EventTypeEnum::EVENT_BROWSER_TAB_INDICES_GET_ALL)
{
}

EventBrowserTabIndicesGetAll::~EventBrowserTabIndicesGetAll() = default;

bool EventBrowserTabIndicesGetAll::isValidBrowserTabIndex(const int32_t tabIndex) const
{
    return std::find(m_tabIndices.begin(), m_tabIndices.end(), tabIndex) != m_tabIndices.end();
}
