#include "EventRecentFilesSystemAccessMode.h"

using namespace pelio;

EventRecentFilesSystemAccessMode::EventRecentFilesSystemAccessMode()
    : Event(EventTypeEnum::EVENT_RECENT_FILES_SYSTEM_ACCESS_MODE)
{
}

EventRecentFilesSystemAccessMode::~EventRecentFilesSystemAccessMode() = default;
