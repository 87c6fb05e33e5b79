#pragma once

#include <cstdint>

#include "Event.h"

namespace pelio {

class PelioPreferences;

/// Asks for the session's preferences.
/// Pointers are borrowed, never owned.
class EventPelioPreferencesGet : public Event
{
public:
    EventPelioPreferencesGet() : Event(EventTypeEnum::EVENT_PELIO_PREFERENCES_GET) {}
    ~EventPelioPreferencesGet() override = default;

    PelioPreferences* getPelioPreferences() const { return m_pelioPreferences; }
    void setPelioPreferences(PelioPreferences* pelioPreferences) { m_pelioPreferences = pelioPreferences; }

private:
    PelioPreferences* m_pelioPreferences = nullptr;
};

} // namespace pelio
