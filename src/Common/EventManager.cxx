#include "EventManager.h"

#include <QThread>

#include <iostream>

#include "ApplicationInformation.h"
#include "Event.h"
#include "EventAlertUser.h"
#include "EventListenerInterface.h"
#include "PelioLogger.h"
#include "SystemBacktrace.h"

using namespace pelio;

EventManager* EventManager::s_singletonEventManager = nullptr;

namespace {
const char* const LOCATION = "src/Common/EventManager";
const char* const SEND_EVENT_METHOD = "void pelio::EventManager::sendEvent(Event *)";
const char* const SEND_SIMPLE_EVENT_METHOD = "void pelio::EventManager::sendSimpleEvent(const EventTypeEnum::Enum)";
const char* const BLOCK_EVENT_METHOD = "void pelio::EventManager::blockEvent(const EventTypeEnum::Enum, const bool)";
const char* const VERIFY_METHOD = "void pelio::EventManager::verifyAllListenersRemoved(EventListenerInterface *)";
} // namespace

EventManager::EventManager() : m_eventBlockingCounter(NUMBER_OF_EVENT_TYPES, 0) {}

EventManager::~EventManager()
{
    for (int32_t i = 0; i < NUMBER_OF_EVENT_TYPES; ++i) {
        if (!m_eventListeners[i].empty()) {
            std::cout << "Not all listeners removed for event "
                      << EventTypeEnum::toName(static_cast<EventTypeEnum::Enum>(i)).toStdString()
                      << ", count is: " << m_eventListeners[i].size() << std::endl;
        }
    }
    for (int32_t i = 0; i < NUMBER_OF_EVENT_TYPES; ++i) {
        if (!m_eventProcessedListeners[i].empty()) {
            std::cout << "Not all listeners removed for processed event "
                      << EventTypeEnum::toName(static_cast<EventTypeEnum::Enum>(i)).toStdString()
                      << ", count is: " << m_eventProcessedListeners[i].size() << std::endl;
        }
    }
}

void EventManager::createEventManager()
{
    if (s_singletonEventManager == nullptr) {
        s_singletonEventManager = new EventManager();
    }
}

void EventManager::deleteEventManager()
{
    delete s_singletonEventManager;
    s_singletonEventManager = nullptr;
}

EventManager* EventManager::get()
{
    return s_singletonEventManager;
}

// Types at or past EVENT_COUNT have no slot; callers asking for them are ignored.
bool EventManager::isValidTypeIndex(const EventTypeEnum::Enum eventType)
{
    const int32_t index = static_cast<int32_t>(eventType);
    return (index >= 0) && (index < NUMBER_OF_EVENT_TYPES);
}

void EventManager::addEventListener(EventListenerInterface* eventListener, const EventTypeEnum::Enum listenForEventType)
{
    if (isValidTypeIndex(listenForEventType) && (eventListener != nullptr)) {
        m_eventListeners[listenForEventType].insert(eventListener);
    }
}

void EventManager::addProcessedEventListener(EventListenerInterface* eventListener,
                                             const EventTypeEnum::Enum listenForEventType)
{
    if (isValidTypeIndex(listenForEventType) && (eventListener != nullptr)) {
        m_eventProcessedListeners[listenForEventType].insert(eventListener);
    }
}

void EventManager::removeEventFromListener(EventListenerInterface* eventListener,
                                           const EventTypeEnum::Enum listenForEventType)
{
    if (!isValidTypeIndex(listenForEventType)) {
        return;
    }
    m_eventListeners[listenForEventType].erase(eventListener);
    m_eventProcessedListeners[listenForEventType].erase(eventListener);
    forgetListenerInActivePasses(eventListener, listenForEventType, false);
}

void EventManager::removeAllEventsFromListener(EventListenerInterface* eventListener)
{
    for (int32_t i = 0; i < NUMBER_OF_EVENT_TYPES; ++i) {
        removeEventFromListener(eventListener, static_cast<EventTypeEnum::Enum>(i));
    }
}

void EventManager::forgetListenerInActivePasses(EventListenerInterface* eventListener,
                                                const EventTypeEnum::Enum eventType, const bool allTypes)
{
    for (DeliveryPass* pass : m_activePasses) {
        if (allTypes || (pass->eventType == eventType)) {
            for (EventListenerInterface*& listener : pass->listeners) {
                if (listener == eventListener) {
                    listener = nullptr;
                }
            }
        }
    }
}

// A listener that is gone must never be called again, even when it forgot to
// unregister: drop it from every set and from any walk in progress.
void EventManager::listenerDestroyed(EventListenerInterface* eventListener)
{
    for (int32_t i = 0; i < NUMBER_OF_EVENT_TYPES; ++i) {
        m_eventListeners[i].erase(eventListener);
        m_eventProcessedListeners[i].erase(eventListener);
    }
    forgetListenerInActivePasses(eventListener, EventTypeEnum::EVENT_INVALID, true);
}

// Walks a copy of the set so that listeners may (un)register while being
// called; returns true when a listener set an error, which ends the walk.
bool EventManager::deliverToListeners(Event* event, const ListenerSet& listeners)
{
    DeliveryPass pass{event->getEventType(), std::vector<EventListenerInterface*>(listeners.begin(), listeners.end())};

    struct ActivePassGuard
    {
        std::vector<DeliveryPass*>& passes;
        ~ActivePassGuard() { passes.pop_back(); }
    };
    m_activePasses.push_back(&pass);
    ActivePassGuard guard{m_activePasses};

    for (size_t i = 0; i < pass.listeners.size(); ++i) {
        EventListenerInterface* listener = pass.listeners[i];
        if (listener == nullptr) {
            continue;
        }
        listener->receiveEvent(event);
        if (event->isError()) {
            return true;
        }
    }
    return false;
}

void EventManager::sendEvent(Event* event)
{
    if (event == nullptr) {
        return;
    }
    const EventTypeEnum::Enum eventType = event->getEventType();
    if (!isValidTypeIndex(eventType)) {
        if (PelioLogger::logger != nullptr && PelioLogger::logger->isSevere()) {
            PelioLogger::logger->log(LogLevelEnum::SEVERE, SEND_EVENT_METHOD, LOCATION, __LINE__,
                                     "Event type " + AString::number(static_cast<int64_t>(eventType)) +
                                         " is not a valid event type and is not sent.");
        }
        return;
    }

    // Read now: events sent by listeners may deliver before this one finishes.
    const int64_t eventNumber = m_eventIssuedCounter;

    const int64_t blockingCount = m_eventBlockingCounter[eventType];
    if (blockingCount > 0) {
        if (PelioLogger::logger != nullptr && PelioLogger::logger->isFiner()) {
            const AString prefix =
                "Event " + AString::number(eventNumber) + ": " + event->toString() +
                " from thread: " + AString::number(reinterpret_cast<quintptr>(QThread::currentThread())) + " ";
            PelioLogger::logger->log(LogLevelEnum::FINER, SEND_EVENT_METHOD, LOCATION, __LINE__,
                                     prefix + " is blocked.  Blocking counter=" + AString::number(blockingCount));
        }
        return;
    }

    if ((eventType == EventTypeEnum::EVENT_ALERT_USER) &&
        (ApplicationInformation::getApplicationType() !=
         ApplicationTypeEnum::APPLICATION_TYPE_GRAPHICAL_USER_INTERFACE)) {
        // Without a user interface nobody can show the alert: log it instead.
        const EventAlertUser* alertEvent = dynamic_cast<const EventAlertUser*>(event);
        if ((alertEvent != nullptr) && (PelioLogger::logger != nullptr) && PelioLogger::logger->isSevere()) {
            PelioLogger::logger->log(LogLevelEnum::SEVERE, SEND_EVENT_METHOD, LOCATION, __LINE__,
                                     alertEvent->getMessage());
        }
        return;
    }

    if (deliverToListeners(event, m_eventListeners[eventType])) {
        if (PelioLogger::logger != nullptr && PelioLogger::logger->isWarning()) {
            PelioLogger::logger->log(LogLevelEnum::WARNING, SEND_EVENT_METHOD, LOCATION, __LINE__,
                                     "Event " + AString::number(eventNumber) + " had error: " + event->toString() +
                                         ": " + event->getErrorMessage());
        }
    }

    // Processed listeners hear only about events someone actually handled.
    if (event->getEventProcessCount() > 0) {
        if (deliverToListeners(event, m_eventProcessedListeners[eventType])) {
            if (PelioLogger::logger != nullptr && PelioLogger::logger->isWarning()) {
                PelioLogger::logger->log(LogLevelEnum::WARNING, SEND_EVENT_METHOD, LOCATION, __LINE__,
                                         "Event " + AString::number(eventNumber) + " had error: " + event->toString());
            }
        }
    }

    ++m_eventIssuedCounter;
}

void EventManager::sendSimpleEvent(const EventTypeEnum::Enum eventType)
{
    switch (eventType) {
    case EventTypeEnum::EVENT_ANNOTATION_TOOLBAR_UPDATE:
    case EventTypeEnum::EVENT_BROWSER_WINDOW_MENUS_UPDATE:
    case EventTypeEnum::EVENT_MOVIE_RECORDING_DIALOG_UPDATE:
    case EventTypeEnum::EVENT_TOOLBAR_CHART_ORIENTED_AXES_UPDATE:
    case EventTypeEnum::EVENT_UPDATE_VOLUME_SLICE_INDICES_COORDS_TOOLBAR: {
        Event event(eventType);
        sendEvent(event.getPointer());
        return;
    }
    default:
        break;
    }

    const int32_t index = static_cast<int32_t>(eventType);
    if ((index < 0) || (index > static_cast<int32_t>(EventTypeEnum::EVENT_COUNT))) {
        return;
    }
    if ((PelioLogger::logger == nullptr) || !PelioLogger::logger->isSevere()) {
        return;
    }
    if ((eventType == EventTypeEnum::EVENT_INVALID) || (eventType == EventTypeEnum::EVENT_COUNT)) {
        PelioLogger::logger->log(LogLevelEnum::SEVERE, SEND_SIMPLE_EVENT_METHOD, LOCATION, __LINE__,
                                 EventTypeEnum::toName(eventType) + " should never be sent as an event.");
    } else {
        PelioLogger::logger->log(LogLevelEnum::SEVERE, SEND_SIMPLE_EVENT_METHOD, LOCATION, __LINE__,
                                 EventTypeEnum::toName(eventType) +
                                     " has an special subclass of class Event and should never be sent as an event.");
    }
}

void EventManager::blockEvent(const EventTypeEnum::Enum eventType, const bool blockStatus)
{
    if (!isValidTypeIndex(eventType)) {
        return;
    }
    const AString eventName = EventTypeEnum::toName(eventType);
    int64_t& counter = m_eventBlockingCounter[eventType];
    if (blockStatus) {
        ++counter;
        if (PelioLogger::logger != nullptr && PelioLogger::logger->isFiner()) {
            PelioLogger::logger->log(LogLevelEnum::FINER, BLOCK_EVENT_METHOD, LOCATION, __LINE__,
                                     "Blocking event " + eventName + " blocking counter is now " +
                                         AString::number(counter));
        }
    } else if (counter > 0) {
        --counter;
        if (PelioLogger::logger != nullptr && PelioLogger::logger->isFiner()) {
            PelioLogger::logger->log(LogLevelEnum::FINER, BLOCK_EVENT_METHOD, LOCATION, __LINE__,
                                     "Unblocking event " + eventName + " blocking counter is now " +
                                         AString::number(counter));
        }
    } else {
        if (PelioLogger::logger != nullptr && PelioLogger::logger->isWarning()) {
            PelioLogger::logger->log(LogLevelEnum::WARNING, BLOCK_EVENT_METHOD, LOCATION, __LINE__,
                                     "Trying to unblock event " + eventName + " but it is not blocked");
        }
    }
}

void EventManager::verifyAllListenersRemoved(EventListenerInterface* eventListener)
{
    AString typeNames;
    for (int32_t i = 0; i < NUMBER_OF_EVENT_TYPES; ++i) {
        if ((m_eventListeners[i].count(eventListener) > 0) || (m_eventProcessedListeners[i].count(eventListener) > 0)) {
            typeNames.appendWithNewLine("    " + EventTypeEnum::toName(static_cast<EventTypeEnum::Enum>(i)));
        }
    }
    if (typeNames.isEmpty()) {
        return;
    }
    SystemBacktrace backtrace;
    SystemBacktrace::getBackTrace(backtrace);
    if (PelioLogger::logger != nullptr && PelioLogger::logger->isSevere()) {
        PelioLogger::logger->log(LogLevelEnum::SEVERE, VERIFY_METHOD, LOCATION, __LINE__,
                                 "Failed to remove events from class instance.  Event names:\n" + typeNames + ":\n" +
                                     backtrace.toSymbolString());
    }
}
