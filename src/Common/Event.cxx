#include "Event.h"

using namespace pelio;

Event::Event(const EventTypeEnum::Enum eventType) : m_eventType(eventType) {}

Event::~Event() = default;

// An empty message is ignored, and the flag is never cleared: once a listener
// reports an error, the sender sees it whatever later listeners do.
void Event::setErrorMessage(const AString& errorMessage)
{
    if (!errorMessage.isEmpty()) {
        m_errorMessage = errorMessage;
        m_errorStatus = true;
    }
}

AString Event::toString() const
{
    return EventTypeEnum::toName(m_eventType);
}
