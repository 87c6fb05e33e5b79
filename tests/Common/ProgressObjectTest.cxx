#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Event.h"
#include "EventListenerInterface.h"
#include "EventManager.h"
#include "EventProgressUpdate.h"
#include "ProgressObject.h"

using namespace pelio;

namespace {

/// Records every progress event as one letter per flag: S(tarted) T(ask) A(mount) F(inished).
class ProgressRecorder : public EventListenerInterface
{
public:
    ProgressRecorder() : m_ownsManager(EventManager::get() == nullptr)
    {
        EventManager::createEventManager();
        EventManager::get()->addEventListener(this, EventTypeEnum::EVENT_PROGRESS_UPDATE);
    }
    ~ProgressRecorder() override
    {
        EventManager::get()->removeAllEventsFromListener(this);
        if (m_ownsManager) {
            EventManager::deleteEventManager();
        }
    }
    void receiveEvent(Event* event) override
    {
        auto* progress = dynamic_cast<EventProgressUpdate*>(event);
        ASSERT_NE(progress, nullptr);
        const int flags =
            progress->isStarting() + progress->isTaskChanged() + progress->isAmountChanged() + progress->isFinished();
        EXPECT_EQ(flags, 1) << "exactly one flag per event";
        std::string letter = progress->isStarting()        ? "S"
                             : progress->isTaskChanged()   ? "T"
                             : progress->isAmountChanged() ? "A"
                                                           : "F";
        m_log.push_back(SentEvent{progress->getProgressObject(), letter[0]});
        event->setEventProcessed();
    }
    std::string lettersFor(const ProgressObject* object) const
    {
        std::string letters;
        for (const SentEvent& e : m_log) {
            if (e.object == object)
                letters += e.letter;
        }
        return letters;
    }

    struct SentEvent
    {
        ProgressObject* object;
        char letter;
    };
    std::vector<SentEvent> m_log;
    bool m_ownsManager;
};

} // namespace

TEST(ProgressObject, WeightedFractionsThroughTheTree)
{
    ProgressRecorder recorder;
    ProgressObject root(1.0f);
    ProgressObject* heavy = root.addAlgorithm(3.0f);
    ProgressObject* light = root.addAlgorithm(1.0f);
    EXPECT_FLOAT_EQ(root.getCurrentProgressFraction(), 0.0f);
    {
        LevelProgress level(heavy, 10.0f);
        level.reportProgress(5.0f);
        EXPECT_FLOAT_EQ(heavy->getCurrentProgressFraction(), 0.5f);
        // (1 * 0 + 3 * 0.5 + 1 * 0) / 5
        EXPECT_FLOAT_EQ(root.getCurrentProgressFraction(), 0.3f);
    }
    // the finished child counts with its whole weight
    EXPECT_FLOAT_EQ(heavy->getCurrentProgressFraction(), 1.0f);
    EXPECT_FLOAT_EQ(root.getCurrentProgressFraction(), 0.6f);
    {
        LevelProgress level(light);
        level.reportProgress(0.25f);
        EXPECT_FLOAT_EQ(root.getCurrentProgressFraction(), 3.25f / 5.0f);
    }
    {
        LevelProgress own(&root, 4.0f);
        own.setTask("last step");
        EXPECT_EQ(root.getTaskDescription(), AString("last step"));
        own.reportProgress(2.0f);
        EXPECT_FLOAT_EQ(root.getCurrentProgressFraction(), 4.5f / 5.0f);
        EXPECT_FLOAT_EQ(root.getCurrentProgressPercent(), 90.0f);
    }
    EXPECT_FLOAT_EQ(root.getCurrentProgressFraction(), 1.0f);
    EXPECT_FLOAT_EQ(root.getCurrentProgressPercent(), 100.0f);

    EXPECT_EQ(recorder.lettersFor(heavy), "SAF");
    EXPECT_EQ(recorder.lettersFor(&root), "AAAASTAF");
}

TEST(ProgressObject, ChildPassesProgressOnlyAboveItsResolution)
{
    ProgressRecorder recorder;
    ProgressObject root(0.0f);
    ProgressObject* child = root.addAlgorithm(1.0f, 0.1f);
    LevelProgress level(child, 1.0f, 1.0f, 0.001f);
    level.reportProgress(0.05f);
    EXPECT_FLOAT_EQ(child->getCurrentProgressFraction(), 0.05f);
    EXPECT_FLOAT_EQ(root.getCurrentProgressFraction(), 0.0f) << "a rise within the child's resolution stays put";
    level.reportProgress(0.15f);
    EXPECT_FLOAT_EQ(root.getCurrentProgressFraction(), 0.15f);
}

TEST(LevelProgress, ReportsAreClampedMonotonicAndRateLimited)
{
    ProgressRecorder recorder;
    ProgressObject object(1.0f);
    {
        LevelProgress level(&object, 10.0f);
        const float reports[] = {2.0f, 5.0f, 3.0f, 20.0f};
        const float fractions[] = {0.2f, 0.5f, 0.5f, 1.0f};
        for (int i = 0; i < 4; i++) {
            level.reportProgress(reports[i]);
            EXPECT_FLOAT_EQ(object.getCurrentProgressFraction(), fractions[i]) << reports[i];
        }
    }
    EXPECT_EQ(recorder.lettersFor(&object), "SAAAF") << "the report of 3 sends nothing";

    ProgressObject fine(1.0f);
    LevelProgress level(&fine, 1.0f, 1.0f, 0.0f); // raised to 0.001
    level.reportProgress(0.0005f);
    level.reportProgress(0.0009f);
    EXPECT_EQ(recorder.lettersFor(&fine), "S");
    level.reportProgress(0.0011f);
    EXPECT_EQ(recorder.lettersFor(&fine), "SA");
}

TEST(LevelProgress, NullObjectAcceptsEverything)
{
    LevelProgress level(nullptr, 5.0f);
    level.reportProgress(1.0f);
    level.setTask("ignored");
}

TEST(ProgressObject, DisabledObjectAndFinishing)
{
    ProgressRecorder recorder;
    ProgressObject object(2.0f);
    object.algorithmStartSentinel();
    EXPECT_FALSE(object.isDisabled());
    object.algorithmStartSentinel();
    EXPECT_TRUE(object.isDisabled());
    EXPECT_EQ(object.addAlgorithm(1.0f), &object);
    LevelProgress level(&object, 1.0f, 2.0f);
    level.reportProgress(0.5f);
    EXPECT_FLOAT_EQ(object.getCurrentProgressFraction(), 0.0f);

    ProgressObject empty(0.0f);
    empty.forceFinish();
    EXPECT_FLOAT_EQ(empty.getCurrentProgressFraction(), 0.0f) << "no weight, no fraction";

    ProgressObject once(1.0f);
    once.forceFinish();
    once.forceFinish();
    EXPECT_EQ(recorder.lettersFor(&once), "F");
    EXPECT_FLOAT_EQ(once.getCurrentProgressPercent(), 100.0f);
}

TEST(ProgressObject, DestroyingParentFinishesChildren)
{
    ProgressRecorder recorder;
    ProgressObject* child = nullptr;
    {
        ProgressObject root(1.0f);
        child = root.addAlgorithm(1.0f);
        ProgressObject* grandChild = child->addAlgorithm(1.0f);
        (void)grandChild;
    }
    EXPECT_EQ(recorder.lettersFor(child), "F");
}
