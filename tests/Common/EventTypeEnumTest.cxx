#include <gtest/gtest.h>

#include <set>

#include "EventTypeEnum.h"
#include "LogManager.h"
#include "PelioLogger.h"

using namespace pelio;

TEST(EventTypeEnum, TableOrderAndRoundTrips)
{
    std::vector<EventTypeEnum::Enum> all;
    EventTypeEnum::getAllEnums(all);
    ASSERT_EQ(all.size(), 137u);

    std::set<int> values;
    std::set<AString> names;
    for (EventTypeEnum::Enum e : all) {
        values.insert(static_cast<int>(e));
        const AString name = EventTypeEnum::toName(e);
        names.insert(name);
        EXPECT_TRUE(name.startsWith("EVENT_"));
        bool valid = false;
        EXPECT_EQ(EventTypeEnum::fromName(name, &valid), e);
        EXPECT_TRUE(valid);
        EXPECT_FALSE(EventTypeEnum::toGuiName(e).isEmpty());
    }
    EXPECT_EQ(values.size(), 137u);
    EXPECT_EQ(*values.rbegin(), 136);
    EXPECT_EQ(names.size(), 137u);

    // Where the table order leaves value order.
    EXPECT_EQ(all[7], 8);
    EXPECT_EQ(all[8], 9);
    EXPECT_EQ(all[9], 7);
    const std::vector<int> tail(all.end() - 4, all.end());
    EXPECT_EQ(tail, (std::vector<int>{135, 133, 134, 136}));
    auto position = [&](EventTypeEnum::Enum e) { return std::find(all.begin(), all.end(), e) - all.begin(); };
    EXPECT_LT(position(EventTypeEnum::EVENT_BROWSER_TAB_GET_ALL),
              position(EventTypeEnum::EVENT_BROWSER_TAB_INDICES_GET_ALL));
    EXPECT_LT(position(EventTypeEnum::EVENT_BROWSER_TAB_NEW),
              position(EventTypeEnum::EVENT_BROWSER_TAB_GET_AT_WINDOW_XY));
    EXPECT_EQ(position(EventTypeEnum::EVENT_GRAPHICS_OPENGL_CREATE_BUFFER_OBJECT),
              position(EventTypeEnum::EVENT_CHART_MATRIX_YOKING_VALIDATION) + 1);
    EXPECT_LT(position(EventTypeEnum::EVENT_GRAPHICS_TIMING_ONE_WINDOW),
              position(EventTypeEnum::EVENT_GRAPHICS_PAINT_NOW_ALL_WINDOWS));
    EXPECT_LT(position(EventTypeEnum::EVENT_MOVIE_RECORDING_MANUAL_MODE_CAPTURE),
              position(EventTypeEnum::EVENT_MOVIE_RECORDING_DIALOG_UPDATE));
}

TEST(EventTypeEnum, SpotValuesAndStoredSpellings)
{
    EXPECT_EQ(EventTypeEnum::EVENT_MODEL_ADD, 100);
    EXPECT_EQ(EventTypeEnum::EVENT_PROGRESS_UPDATE, 131);
    EXPECT_EQ(EventTypeEnum::toName(EventTypeEnum::EVENT_BROWSER_TAB_DELETE), AString("EVENT_BROWSER_TAB_DELETE"));
    EXPECT_EQ(EventTypeEnum::toName(EventTypeEnum::EVENT_COUNT), AString("EVENT_COUNT"));
    EXPECT_EQ(EventTypeEnum::toName(EventTypeEnum::EVENT_BROWSER_TAB_REOPEN_AVAILBLE),
              AString("EVENT_BROWSER_TAB_REOPEN_AVAILBLE"));
    EXPECT_EQ(EventTypeEnum::toName(EventTypeEnum::EVENT_CHART_TWO_CARTEISAN_AXIS_DISPLAY_GROUP),
              AString("EVENT_CHART_TWO_CARTEISAN_AXIS_DISPLAY_GROUP"));
    EXPECT_EQ(EventTypeEnum::toGuiName(EventTypeEnum::EVENT_SURFACE_NODES_GET_NEAR_XYZ),
              AString("Get surface nodes within some distance of XYZ "));
    EXPECT_EQ(EventTypeEnum::toGuiName(EventTypeEnum::EVENT_SPACER_TAB_GET), AString("Get a spacer tagb"));
    EXPECT_EQ(EventTypeEnum::fromGuiName("Count of events"), EventTypeEnum::EVENT_COUNT);
}

TEST(EventTypeEnum, FailedLookups)
{
    if (PelioLogger::logger == nullptr) {
        LogManager::createLogManager();
    }
    PelioLogger::logger->setLevel(LogLevelEnum::ALL);

    bool valid = true;
    testing::internal::CaptureStderr();
    EXPECT_EQ(EventTypeEnum::fromName("event_model_add", &valid), EventTypeEnum::EVENT_INVALID);
    EXPECT_FALSE(valid);
    EXPECT_EQ(EventTypeEnum::fromGuiName("", &valid), EventTypeEnum::EVENT_INVALID);
    EXPECT_FALSE(valid);
    EXPECT_TRUE(testing::internal::GetCapturedStderr().empty());

    // An unknown number is reported once and printed as the invalid type.
    testing::internal::CaptureStderr();
    EXPECT_EQ(EventTypeEnum::toName(static_cast<EventTypeEnum::Enum>(200)), AString("EVENT_INVALID"));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("SEVERE: Failed to find EventTypeEnum for an enumerated value.  The most likely causes"),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find("SEVERE:"), log.rfind("SEVERE:"));
    PelioLogger::logger->setLevel(LogLevelEnum::CONFIG);
}
