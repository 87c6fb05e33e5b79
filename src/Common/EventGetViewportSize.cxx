#include "EventGetViewportSize.h"

using namespace pelio;

EventGetViewportSize::EventGetViewportSize(const Mode mode, const int32_t index)
    : Event(EventTypeEnum::EVENT_GET_VIEWPORT_SIZE), m_mode(mode), m_index(index)
{
}

EventGetViewportSize::EventGetViewportSize(const SpacerTabIndex& spacerTabIndex)
    : Event(EventTypeEnum::EVENT_GET_VIEWPORT_SIZE), m_mode(Mode::MODE_SPACER_TAB_INDEX), m_index(-1),
      m_spacerTabIndex(spacerTabIndex)
{
}

EventGetViewportSize::~EventGetViewportSize() = default;

void EventGetViewportSize::getViewportSize(int32_t viewportOut[4]) const
{
    for (int i = 0; i < 4; ++i) {
        viewportOut[i] = m_viewport[i];
    }
}

// An empty viewport is no answer.
void EventGetViewportSize::setViewportSize(const int32_t viewport[4])
{
    for (int i = 0; i < 4; ++i) {
        m_viewport[i] = viewport[i];
    }
    m_viewportValid = (m_viewport[2] > 0) && (m_viewport[3] > 0);
}
