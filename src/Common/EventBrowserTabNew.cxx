#include "EventBrowserTabNew.h"

using namespace pelio;

EventBrowserTabNew::EventBrowserTabNew() : Event(EventTypeEnum::EVENT_BROWSER_TAB_NEW) {}

EventBrowserTabNew::~EventBrowserTabNew() = default;
