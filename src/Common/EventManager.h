#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <vector>

#include "EventTypeEnum.h"
#include "PelioObject.h"

namespace pelio {

class Event;
class EventListenerInterface;

/// The process's event bus: listeners register per event type and events are
/// delivered synchronously, on the sender's thread, in increasing listener
/// address order. Not thread-safe: use it from one thread at a time.
class EventManager : public PelioObject
{
public:
    static void createEventManager();
    static void deleteEventManager();
    static EventManager* get();

    void addEventListener(EventListenerInterface* eventListener, const EventTypeEnum::Enum listenForEventType);
    void addProcessedEventListener(EventListenerInterface* eventListener, const EventTypeEnum::Enum listenForEventType);
    void removeEventFromListener(EventListenerInterface* eventListener, const EventTypeEnum::Enum listenForEventType);
    void removeAllEventsFromListener(EventListenerInterface* eventListener);

    void sendEvent(Event* event);
    void sendSimpleEvent(const EventTypeEnum::Enum eventType);

    void blockEvent(const EventTypeEnum::Enum eventType, const bool blockStatus);

    int64_t getEventIssuedCounter() const { return m_eventIssuedCounter; }

    void verifyAllListenersRemoved(EventListenerInterface* eventListener);

private:
    friend class EventListenerInterface;

    static constexpr int32_t NUMBER_OF_EVENT_TYPES = static_cast<int32_t>(EventTypeEnum::EVENT_COUNT);

    using ListenerSet = std::set<EventListenerInterface*>;

    /// A copy of one listener set being walked; entries of listeners that leave
    /// during the walk are cleared so that they are never called.
    struct DeliveryPass
    {
        EventTypeEnum::Enum eventType;
        std::vector<EventListenerInterface*> listeners;
    };

    EventManager();
    ~EventManager() override;
    EventManager(const EventManager&) = delete;
    EventManager& operator=(const EventManager&) = delete;

    static bool isValidTypeIndex(const EventTypeEnum::Enum eventType);

    bool deliverToListeners(Event* event, const ListenerSet& listeners);
    void forgetListenerInActivePasses(EventListenerInterface* eventListener, const EventTypeEnum::Enum eventType,
                                      const bool allTypes);
    void listenerDestroyed(EventListenerInterface* eventListener);

    std::array<ListenerSet, NUMBER_OF_EVENT_TYPES> m_eventListeners;
    std::array<ListenerSet, NUMBER_OF_EVENT_TYPES> m_eventProcessedListeners;
    int64_t m_eventIssuedCounter = 0;
    std::vector<int64_t> m_eventBlockingCounter;
    std::vector<DeliveryPass*> m_activePasses;

    static EventManager* s_singletonEventManager;
};

} // namespace pelio
