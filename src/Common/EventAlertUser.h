#pragma once

#include "Event.h"

namespace pelio {

/// Tells the user about a problem outside any dialog. The viewer shows it;
/// the command-line program logs it instead of delivering it.
class EventAlertUser : public Event
{
public:
    explicit EventAlertUser(const AString& message) : Event(EventTypeEnum::EVENT_ALERT_USER), m_message(message) {}
    ~EventAlertUser() override = default;

    AString getMessage() const { return m_message; }

private:
    AString m_message;
};

} // namespace pelio
