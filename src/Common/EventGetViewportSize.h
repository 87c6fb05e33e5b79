#pragma once

#include <array>
#include <cstdint>

#include "Event.h"
#include "SpacerTabIndex.h"

namespace pelio {

/// Asks for the viewport (x, y, width, height in pixels) of something drawn in
/// a browser window. Read the viewport only when isViewportSizeValid().
class EventGetViewportSize : public Event
{
public:
    enum class Mode
    {
        MODE_SPACER_TAB_INDEX = 0,
        MODE_SURFACE_MONTAGE = 1,
        MODE_TAB_BEFORE_MARGINS_INDEX = 2,
        MODE_TAB_AFTER_MARGINS_INDEX = 3,
        MODE_VOLUME_MONTAGE = 4,
        MODE_WINDOW_INDEX = 5,
        MODE_WINDOW_OF_TAB_INDEX = 6
    };

    EventGetViewportSize(const Mode mode, const int32_t index);
    explicit EventGetViewportSize(const SpacerTabIndex& spacerTabIndex);
    ~EventGetViewportSize() override;

    Mode getMode() const { return m_mode; }
    int32_t getIndex() const { return m_index; }
    SpacerTabIndex getSpacerTabIndex() const { return m_spacerTabIndex; }

    bool isViewportSizeValid() const { return m_viewportValid; }
    void getViewportSize(int32_t viewportOut[4]) const;
    void setViewportSize(const int32_t viewport[4]);

private:
    Mode m_mode;
    int32_t m_index;
    SpacerTabIndex m_spacerTabIndex;
    std::array<int32_t, 4> m_viewport{{0, 0, 0, 0}};
    bool m_viewportValid = false;
};

} // namespace pelio
