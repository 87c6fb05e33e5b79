#include "EventBrowserTabIndicesGetAllViewed.h"

#include <algorithm>

using namespace pelio;

EventBrowserTabIndicesGetAllViewed::EventBrowserTabIndicesGetAllViewed()
    : Event(EventTypeEnum::EVENT_BROWSER_TAB_INDICES_GET_ALL_VIEWED)
{
}

EventBrowserTabIndicesGetAllViewed::~EventBrowserTabIndicesGetAllViewed() = default;

bool EventBrowserTabIndicesGetAllViewed::isValidBrowserTabIndex(const int32_t tabIndex) const
{
    return std::find(m_tabIndices.begin(), m_tabIndices.end(), tabIndex) != m_tabIndices.end();
}
