#pragma once

namespace pelio {

class Event;

/// What an object implements to receive events. Listeners register in their
/// constructors and must call EventManager::removeAllEventsFromListener in
/// their destructors.
class EventListenerInterface
{
public:
    virtual ~EventListenerInterface();

    virtual void receiveEvent(Event* event) = 0;
};

} // namespace pelio
