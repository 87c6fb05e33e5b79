#include <gtest/gtest.h>

#include "EventProgressUpdate.h"

using namespace pelio;

TEST(EventProgressUpdate, ConstructorsSetRangeValueAndMessage)
{
    const struct
    {
        EventProgressUpdate event;
        int minimum, maximum, value;
        const char* message;
    } cases[] = {
        {EventProgressUpdate(), -1, -1, -1, ""},
        {EventProgressUpdate(QString("Reading")), -1, -1, -1, "Reading"},
        {EventProgressUpdate(0, 7, 3, "file 3"), 0, 7, 3, "file 3"},
        {EventProgressUpdate(static_cast<ProgressObject*>(nullptr)), 0, 100, 0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.event.getEventType(), EventTypeEnum::EVENT_PROGRESS_UPDATE);
        EXPECT_EQ(c.event.getMinimumProgressValue(), c.minimum);
        EXPECT_EQ(c.event.getMaximumProgressValue(), c.maximum);
        EXPECT_EQ(c.event.getProgressValue(), c.value);
        EXPECT_EQ(c.event.getProgressMessage(), QString(c.message));
        EXPECT_FALSE(c.event.isCancelled());
        EXPECT_FALSE(c.event.isStarting() || c.event.isTaskChanged() || c.event.isAmountChanged() ||
                     c.event.isFinished());
    }
}

TEST(EventProgressUpdate, UpdatesKeepRange)
{
    EventProgressUpdate event(0, 10, 0, "start");
    event.setProgress(4, "file 4");
    EXPECT_EQ(event.getProgressValue(), 4);
    EXPECT_EQ(event.getProgressMessage(), QString("file 4"));
    event.setProgressMessage("almost");
    EXPECT_EQ(event.getProgressValue(), 4);
    EXPECT_EQ(event.getProgressMessage(), QString("almost"));
    EXPECT_EQ(event.getMaximumProgressValue(), 10);
    event.setCancelled(true);
    EXPECT_TRUE(event.isCancelled());
    event.setFinished(true);
    EXPECT_TRUE(event.isFinished());
    EXPECT_FALSE(event.isStarting());
}
