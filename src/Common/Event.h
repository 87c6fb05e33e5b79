#pragma once

#include <cstdint>

#include "AString.h"
#include "EventTypeEnum.h"
#include "PelioObject.h"

namespace pelio {

/// Base of every event on the bus. The sender owns the event, sends it with
/// EventManager::sendEvent and reads the listeners' answers afterwards.
class Event : public PelioObject
{
public:
    explicit Event(const EventTypeEnum::Enum eventType);
    ~Event() override;

    EventTypeEnum::Enum getEventType() const { return m_eventType; }
    Event* getPointer() { return this; }

    bool isError() const { return m_errorStatus; }
    AString getErrorMessage() const { return m_errorMessage; }
    void setErrorMessage(const AString& errorMessage);

    void setEventProcessed() { ++m_eventProcessCount; }
    int32_t getEventProcessCount() const { return m_eventProcessCount; }

    AString toString() const override;

private:
    EventTypeEnum::Enum m_eventType;
    AString m_errorMessage;
    bool m_errorStatus = false;
    int32_t m_eventProcessCount = 0;
};

} // namespace pelio
