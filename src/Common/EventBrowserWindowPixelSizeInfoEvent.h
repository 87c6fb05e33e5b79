#pragma once

#include <cstdint>

#include "Event.h"

class QWidget;

namespace pelio {

/// Asks for the dots per inch of the screen showing a window or widget; both
/// values stay -1.0 when nobody answers.
class EventBrowserWindowPixelSizeInfoEvent : public Event
{
public:
    enum class Mode
    {
        MODE_WIDGET = 0,
        MODE_WINDOW_INDEX = 1
    };

    explicit EventBrowserWindowPixelSizeInfoEvent(QWidget* widget);
    explicit EventBrowserWindowPixelSizeInfoEvent(const int32_t windowIndex);
    ~EventBrowserWindowPixelSizeInfoEvent() override;

    Mode getMode() const { return m_mode; }
    QWidget* getWidget() const { return m_widget; }
    int32_t getWindowIndex() const { return m_windowIndex; }
    float getLogicalDotsPerInch() const { return m_logicalDotsPerInch; }
    float getPhysicalDotsPerInch() const { return m_physicalDotsPerInch; }
    void setLogicalDotsPerInch(const float logicalDotsPerInch) { m_logicalDotsPerInch = logicalDotsPerInch; }
    void setPhysicalDotsPerInch(const float physicalDotsPerInch) { m_physicalDotsPerInch = physicalDotsPerInch; }

private:
    Mode m_mode;
    QWidget* m_widget = nullptr;
    int32_t m_windowIndex = -1;
    float m_logicalDotsPerInch = -1.0f;
    float m_physicalDotsPerInch = -1.0f;
};

} // namespace pelio
