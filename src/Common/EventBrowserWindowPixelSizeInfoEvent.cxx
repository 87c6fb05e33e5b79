#include "EventBrowserWindowPixelSizeInfoEvent.h"

using namespace pelio;

EventBrowserWindowPixelSizeInfoEvent::EventBrowserWindowPixelSizeInfoEvent(QWidget* widget)
    : Event(EventTypeEnum::EVENT_BROWSER_WINDOW_PIXEL_SIZE_INFO), m_mode(Mode::MODE_WIDGET), m_widget(widget)
{
}

EventBrowserWindowPixelSizeInfoEvent::EventBrowserWindowPixelSizeInfoEvent(const int32_t windowIndex)
    : Event(EventTypeEnum::EVENT_BROWSER_WINDOW_PIXEL_SIZE_INFO), m_mode(Mode::MODE_WINDOW_INDEX),
      m_windowIndex(windowIndex)
{
}

EventBrowserWindowPixelSizeInfoEvent::~EventBrowserWindowPixelSizeInfoEvent() = default;
