#include "EventListenerInterface.h"

#include "EventManager.h"

using namespace pelio;

EventListenerInterface::~EventListenerInterface()
{
    EventManager* manager = EventManager::get();
    if (manager != nullptr) {
        manager->verifyAllListenersRemoved(this);
        manager->listenerDestroyed(this);
    }
}
