#pragma once

#include <cstdint>

#include "Event.h"
#include "RecentFilesSystemAccessModeEnum.h"

namespace pelio {

/// Asks whether new recent-file items may inspect the file system; OFF when nobody answers.
class EventRecentFilesSystemAccessMode : public Event
{
public:
    EventRecentFilesSystemAccessMode() : Event(EventTypeEnum::EVENT_RECENT_FILES_SYSTEM_ACCESS_MODE) {}
    ~EventRecentFilesSystemAccessMode() override = default;

    RecentFilesSystemAccessModeEnum::Enum getMode() const { return m_mode; }
    void setMode(const RecentFilesSystemAccessModeEnum::Enum mode) { m_mode = mode; }

private:
    RecentFilesSystemAccessModeEnum::Enum m_mode = RecentFilesSystemAccessModeEnum::OFF;
};

} // namespace pelio
