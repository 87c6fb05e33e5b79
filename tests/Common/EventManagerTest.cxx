#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "ApplicationInformation.h"
#include "Event.h"
#include "EventAlertUser.h"
#include "EventListenerInterface.h"
#include "EventManager.h"
#include "LogManager.h"
#include "PelioLogger.h"

using namespace pelio;

namespace {

/// Records every call in a shared journal and runs an optional action.
class JournalListener : public EventListenerInterface
{
public:
    explicit JournalListener(std::vector<const JournalListener*>& journal) : m_journal(journal) {}
    ~JournalListener() override
    {
        if (m_unregisterOnDestruction && EventManager::get() != nullptr) {
            EventManager::get()->removeAllEventsFromListener(this);
        }
    }
    void receiveEvent(Event* event) override
    {
        m_journal.push_back(this);
        if (m_action) {
            m_action(event);
        }
    }
    std::function<void(Event*)> m_action;
    bool m_unregisterOnDestruction = true;

private:
    std::vector<const JournalListener*>& m_journal;
};

class EventManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (PelioLogger::logger == nullptr) {
            LogManager::createLogManager();
        }
        PelioLogger::logger->setLevel(LogLevelEnum::ALL);
        ApplicationInformation::setApplicationType(ApplicationTypeEnum::APPLICATION_TYPE_COMMAND_LINE);
        EventManager::createEventManager();
        manager = EventManager::get();
    }
    void TearDown() override
    {
        listeners.clear();
        EventManager::deleteEventManager();
        PelioLogger::logger->setLevel(LogLevelEnum::CONFIG);
    }

    /// Listeners sorted by address, which is the delivery order.
    std::vector<JournalListener*> makeListeners(const size_t count)
    {
        std::vector<JournalListener*> made;
        for (size_t i = 0; i < count; ++i) {
            listeners.push_back(std::make_unique<JournalListener>(journal));
            made.push_back(listeners.back().get());
        }
        std::sort(made.begin(), made.end());
        return made;
    }

    EventManager* manager = nullptr;
    std::vector<const JournalListener*> journal;
    std::vector<std::unique_ptr<JournalListener>> listeners;
};

const EventTypeEnum::Enum TYPE = EventTypeEnum::EVENT_MODEL_ADD;

} // namespace

TEST_F(EventManagerTest, DeliversOnceToEachListenerInAddressOrder)
{
    std::vector<JournalListener*> ordered = makeListeners(4);
    // Registration order is the reverse of address order, with a repeat.
    for (auto it = ordered.rbegin(); it != ordered.rend(); ++it) {
        manager->addEventListener(*it, TYPE);
    }
    manager->addEventListener(ordered[1], TYPE);
    manager->addEventListener(ordered[3], EventTypeEnum::EVENT_RESET_VIEW);

    Event event(TYPE);
    manager->sendEvent(event.getPointer());

    EXPECT_EQ(journal, std::vector<const JournalListener*>(ordered.begin(), ordered.end()));
    EXPECT_EQ(event.getEventProcessCount(), 0);
    EXPECT_FALSE(event.isError());
    EXPECT_EQ(manager->getEventIssuedCounter(), 1);
}

TEST_F(EventManagerTest, TypeWithoutListenersStillCountsAndSkipsProcessedListeners)
{
    std::vector<JournalListener*> l = makeListeners(1);
    manager->addProcessedEventListener(l[0], TYPE);

    Event event(TYPE);
    manager->sendEvent(event.getPointer());
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(manager->getEventIssuedCounter(), 1);

    // A sender that marks the event processed itself wakes the second pass.
    Event marked(TYPE);
    marked.setEventProcessed();
    manager->sendEvent(marked.getPointer());
    EXPECT_EQ(journal.size(), 1u);
    EXPECT_EQ(manager->getEventIssuedCounter(), 2);
}

TEST_F(EventManagerTest, ProcessedListenersRunAfterAllOthersAndOnlyWhenProcessed)
{
    std::vector<JournalListener*> l = makeListeners(3);
    manager->addEventListener(l[2], TYPE);
    manager->addProcessedEventListener(l[0], TYPE);
    manager->addProcessedEventListener(l[1], TYPE);
    manager->addEventListener(l[1], TYPE); // in both sets: called twice

    l[2]->m_action = [](Event* e) { e->setEventProcessed(); };
    Event event(TYPE);
    manager->sendEvent(event.getPointer());
    EXPECT_EQ(journal, (std::vector<const JournalListener*>{l[1], l[2], l[0], l[1]}));

    journal.clear();
    l[2]->m_action = nullptr;
    Event unprocessed(TYPE);
    manager->sendEvent(unprocessed.getPointer());
    EXPECT_EQ(journal, (std::vector<const JournalListener*>{l[1], l[2]}));
}

TEST_F(EventManagerTest, ErrorEndsEachPassAndIsLogged)
{
    std::vector<JournalListener*> l = makeListeners(5);
    for (int i = 0; i < 3; ++i) {
        manager->addEventListener(l[i], TYPE);
    }
    manager->addProcessedEventListener(l[3], TYPE);
    manager->addProcessedEventListener(l[4], TYPE);
    l[0]->m_action = [](Event* e) { e->setEventProcessed(); };
    l[1]->m_action = [](Event* e) { e->setErrorMessage("no model here"); };

    Event event(TYPE);
    testing::internal::CaptureStderr();
    manager->sendEvent(event.getPointer());
    const std::string log = testing::internal::GetCapturedStderr();

    // Third first-pass listener skipped; the error is still set, so the second
    // pass stops after its first listener.
    EXPECT_EQ(journal, (std::vector<const JournalListener*>{l[0], l[1], l[3]}));
    EXPECT_TRUE(event.isError());
    EXPECT_EQ(event.getErrorMessage(), AString("no model here"));
    EXPECT_NE(log.find("Event 0 had error: EVENT_MODEL_ADD: no model here"), std::string::npos) << log;
    EXPECT_NE(log.find("Event 0 had error: EVENT_MODEL_ADD\n"), std::string::npos) << log;
    EXPECT_EQ(manager->getEventIssuedCounter(), 1);
}

TEST_F(EventManagerTest, RemovedListenerLeavesBothSets)
{
    std::vector<JournalListener*> l = makeListeners(2);
    manager->addEventListener(l[0], TYPE);
    manager->addEventListener(l[1], TYPE);
    manager->addProcessedEventListener(l[1], TYPE);
    l[0]->m_action = [](Event* e) { e->setEventProcessed(); };
    manager->removeEventFromListener(l[1], TYPE);
    manager->removeEventFromListener(l[1], TYPE); // absent: ignored

    Event event(TYPE);
    manager->sendEvent(event.getPointer());
    EXPECT_EQ(journal, (std::vector<const JournalListener*>{l[0]}));
}

TEST_F(EventManagerTest, ListenersLeavingOrJoiningDuringDeliveryAreNotCalled)
{
    std::vector<JournalListener*> l = makeListeners(4);
    for (JournalListener* listener : l) {
        manager->addEventListener(listener, TYPE);
    }
    std::unique_ptr<JournalListener> late = std::make_unique<JournalListener>(journal);
    // The first listener removes the second, destroys the third and adds a newcomer.
    l[0]->m_action = [&](Event*) {
        manager->removeEventFromListener(l[1], TYPE);
        for (auto& owned : listeners) {
            if (owned.get() == l[2]) {
                owned.reset();
            }
        }
        manager->addEventListener(late.get(), TYPE);
    };

    Event event(TYPE);
    manager->sendEvent(event.getPointer());
    EXPECT_EQ(journal, (std::vector<const JournalListener*>{l[0], l[3]}));

    journal.clear();
    l[0]->m_action = nullptr;
    manager->removeEventFromListener(late.get(), TYPE);
    Event again(TYPE);
    manager->sendEvent(again.getPointer());
    EXPECT_EQ(journal, (std::vector<const JournalListener*>{l[0], l[3]}));
}

TEST_F(EventManagerTest, ForgetfulListenerIsReportedAndNeverCalledAgain)
{
    auto forgetful = std::make_unique<JournalListener>(journal);
    forgetful->m_unregisterOnDestruction = false;
    manager->addEventListener(forgetful.get(), EventTypeEnum::EVENT_RESET_VIEW);
    manager->addProcessedEventListener(forgetful.get(), EventTypeEnum::EVENT_MODEL_ADD);
    manager->addEventListener(forgetful.get(), EventTypeEnum::EVENT_MODEL_ADD);

    testing::internal::CaptureStderr();
    forgetful.reset();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("Failed to remove events from class instance.  Event names:\n"
                       "    EVENT_MODEL_ADD\n    EVENT_RESET_VIEW:\n"),
              std::string::npos)
        << log;

    Event event(EventTypeEnum::EVENT_RESET_VIEW);
    event.setEventProcessed();
    manager->sendEvent(event.getPointer());
    EXPECT_TRUE(journal.empty());
}

TEST_F(EventManagerTest, BlockingNestsAndDiscardsEvents)
{
    std::vector<JournalListener*> l = makeListeners(1);
    manager->addEventListener(l[0], TYPE);

    manager->blockEvent(TYPE, true);
    manager->blockEvent(TYPE, true);
    manager->blockEvent(TYPE, false);
    testing::internal::CaptureStderr();
    Event blocked(TYPE);
    manager->sendEvent(blocked.getPointer());
    const std::string blockedLog = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(manager->getEventIssuedCounter(), 0);
    EXPECT_NE(blockedLog.find("  is blocked.  Blocking counter=1"), std::string::npos) << blockedLog;
    EXPECT_EQ(blockedLog.find("Event 0: EVENT_MODEL_ADD from thread: "), blockedLog.find("Event 0:"));

    manager->blockEvent(TYPE, false);
    testing::internal::CaptureStderr();
    manager->blockEvent(TYPE, false); // not blocked: refused, stays at 0
    const std::string warning = testing::internal::GetCapturedStderr();
    EXPECT_NE(warning.find("Trying to unblock event EVENT_MODEL_ADD but it is not blocked"), std::string::npos);

    Event delivered(TYPE);
    manager->sendEvent(delivered.getPointer());
    EXPECT_EQ(journal.size(), 1u);

    manager->blockEvent(TYPE, true); // one block is enough again
    Event blockedAgain(TYPE);
    manager->sendEvent(blockedAgain.getPointer());
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(EventManagerTest, SimpleEventsOnlyForTypesWithoutSubclass)
{
    std::vector<JournalListener*> l = makeListeners(1);
    manager->addEventListener(l[0], EventTypeEnum::EVENT_BROWSER_WINDOW_MENUS_UPDATE);
    manager->addEventListener(l[0], EventTypeEnum::EVENT_MODEL_ADD);
    EventTypeEnum::Enum seen = EventTypeEnum::EVENT_INVALID;
    l[0]->m_action = [&](Event* e) { seen = e->getEventType(); };

    manager->sendSimpleEvent(EventTypeEnum::EVENT_BROWSER_WINDOW_MENUS_UPDATE);
    EXPECT_EQ(seen, EventTypeEnum::EVENT_BROWSER_WINDOW_MENUS_UPDATE);
    EXPECT_EQ(manager->getEventIssuedCounter(), 1);

    const struct
    {
        int type;
        const char* expected;
    } refused[] = {
        {EventTypeEnum::EVENT_MODEL_ADD,
         "EVENT_MODEL_ADD has an special subclass of class Event and should never be sent as an event."},
        {EventTypeEnum::EVENT_INVALID, "EVENT_INVALID should never be sent as an event."},
        {EventTypeEnum::EVENT_COUNT, "EVENT_COUNT should never be sent as an event."},
        {200, nullptr},
    };
    for (const auto& c : refused) {
        testing::internal::CaptureStderr();
        manager->sendSimpleEvent(static_cast<EventTypeEnum::Enum>(c.type));
        const std::string log = testing::internal::GetCapturedStderr();
        if (c.expected != nullptr) {
            EXPECT_NE(log.find(std::string("SEVERE: ") + c.expected), std::string::npos) << log;
        } else {
            EXPECT_TRUE(log.empty()) << log;
        }
    }
    EXPECT_EQ(journal.size(), 1u);
    EXPECT_EQ(manager->getEventIssuedCounter(), 1);
}

TEST_F(EventManagerTest, AlertIsLoggedWithoutViewerAndDeliveredInViewer)
{
    std::vector<JournalListener*> l = makeListeners(1);
    manager->addEventListener(l[0], EventTypeEnum::EVENT_ALERT_USER);

    EventAlertUser alert("Axis has NaN values");
    testing::internal::CaptureStderr();
    manager->sendEvent(alert.getPointer());
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("SEVERE: Axis has NaN values\n"), std::string::npos) << log;
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(manager->getEventIssuedCounter(), 0);

    ApplicationInformation::setApplicationType(ApplicationTypeEnum::APPLICATION_TYPE_GRAPHICAL_USER_INTERFACE);
    manager->sendEvent(alert.getPointer());
    ApplicationInformation::setApplicationType(ApplicationTypeEnum::APPLICATION_TYPE_COMMAND_LINE);
    EXPECT_EQ(journal.size(), 1u);
    EXPECT_EQ(manager->getEventIssuedCounter(), 1);
}

TEST_F(EventManagerTest, EventsSentFromListenersCompleteFirst)
{
    std::vector<JournalListener*> l = makeListeners(2);
    manager->addEventListener(l[0], TYPE);
    manager->addEventListener(l[1], EventTypeEnum::EVENT_RESET_VIEW);
    int64_t counterSeenInside = -1;
    l[0]->m_action = [&](Event*) {
        Event inner(EventTypeEnum::EVENT_RESET_VIEW);
        manager->sendEvent(inner.getPointer());
        counterSeenInside = manager->getEventIssuedCounter();
    };
    Event outer(TYPE);
    manager->sendEvent(outer.getPointer());
    EXPECT_EQ(journal, (std::vector<const JournalListener*>{l[0], l[1]}));
    EXPECT_EQ(counterSeenInside, 1);
    EXPECT_EQ(manager->getEventIssuedCounter(), 2);
}

TEST_F(EventManagerTest, OutOfRangeTypesAreIgnored)
{
    std::vector<JournalListener*> l = makeListeners(1);
    const auto bad = static_cast<EventTypeEnum::Enum>(EventTypeEnum::EVENT_COUNT);
    manager->addEventListener(l[0], bad);
    manager->addProcessedEventListener(l[0], bad);
    manager->blockEvent(bad, true);
    manager->removeEventFromListener(l[0], bad);
    testing::internal::CaptureStderr();
    Event event(bad);
    manager->sendEvent(event.getPointer());
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(manager->getEventIssuedCounter(), 0);
}

TEST(EventManagerLifetime, DestroyingManagerReportsLeftoverListeners)
{
    std::vector<const JournalListener*> journal;
    EventManager::createEventManager();
    auto listener = std::make_unique<JournalListener>(journal);
    listener->m_unregisterOnDestruction = false;
    EventManager::get()->addEventListener(listener.get(), EventTypeEnum::EVENT_RESET_VIEW);
    EventManager::get()->addProcessedEventListener(listener.get(), EventTypeEnum::EVENT_MODEL_ADD);

    testing::internal::CaptureStdout();
    EventManager::deleteEventManager();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "Not all listeners removed for event EVENT_RESET_VIEW, count is: 1\n"
                   "Not all listeners removed for processed event EVENT_MODEL_ADD, count is: 1\n");
    EXPECT_EQ(EventManager::get(), nullptr);
    listener.reset(); // no manager any more: nothing to tell
}

TEST(Event, ErrorMessageAndProcessCount)
{
    Event event(EventTypeEnum::EVENT_ALERT_USER);
    EXPECT_EQ(event.toString(), AString("EVENT_ALERT_USER"));
    EXPECT_EQ(event.getPointer(), &event);
    event.setErrorMessage("");
    EXPECT_FALSE(event.isError());
    event.setErrorMessage("first");
    event.setErrorMessage("");
    EXPECT_TRUE(event.isError());
    EXPECT_EQ(event.getErrorMessage(), AString("first"));
    event.setErrorMessage("second");
    EXPECT_EQ(event.getErrorMessage(), AString("second"));
    event.setEventProcessed();
    event.setEventProcessed();
    EXPECT_EQ(event.getEventProcessCount(), 2);
}
