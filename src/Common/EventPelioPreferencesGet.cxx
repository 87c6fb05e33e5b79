#include "EventPelioPreferencesGet.h"

using namespace pelio;

EventPelioPreferencesGet::EventPelioPreferencesGet() : Event(EventTypeEnum::EVENT_PELIO_PREFERENCES_GET) {}

EventPelioPreferencesGet::~EventPelioPreferencesGet() = default;
