#pragma once

#include <cstdint>

#include "Event.h"

namespace pelio {

/// Announces that a tab's view was reset.
class EventResetView : public Event
{
public:
    explicit EventResetView(const int32_t tabIndex) : Event(EventTypeEnum::EVENT_RESET_VIEW), m_tabIndex(tabIndex) {}
    ~EventResetView() override = default;

    int32_t getTabIndex() const { return m_tabIndex; }

private:
    int32_t m_tabIndex;
};

} // namespace pelio
