#include "EventResetView.h"

using namespace pelio;

EventResetView::EventResetView(const int32_t tabIndex) : Event(EventTypeEnum::EVENT_RESET_VIEW), m_tabIndex(tabIndex) {}

EventResetView::~EventResetView() = default;
