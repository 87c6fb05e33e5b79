#include <gtest/gtest.h>

#include "EventGetViewportSize.h"

using namespace pelio;

TEST(EventGetViewportSize, ValidOnlyWithPositiveWidthAndHeight)
{
    EventGetViewportSize event(EventGetViewportSize::Mode::MODE_TAB_AFTER_MARGINS_INDEX, 3);
    EXPECT_EQ(event.getEventType(), EventTypeEnum::EVENT_GET_VIEWPORT_SIZE);
    EXPECT_EQ(event.getIndex(), 3);
    EXPECT_FALSE(event.getSpacerTabIndex().isValid());
    EXPECT_FALSE(event.isViewportSizeValid());

    const int32_t empty[4] = {0, 0, 640, 0};
    event.setViewportSize(empty);
    EXPECT_FALSE(event.isViewportSizeValid());

    const int32_t viewport[4] = {10, 20, 640, 480};
    event.setViewportSize(viewport);
    EXPECT_TRUE(event.isViewportSizeValid());
    int32_t out[4] = {-1, -1, -1, -1};
    event.getViewportSize(out);
    EXPECT_EQ(std::vector<int32_t>(out, out + 4), std::vector<int32_t>(viewport, viewport + 4));

    // A later empty answer makes it invalid again.
    const int32_t negative[4] = {0, 0, -5, 10};
    event.setViewportSize(negative);
    EXPECT_FALSE(event.isViewportSizeValid());
}

TEST(EventGetViewportSize, SpacerTabForm)
{
    EventGetViewportSize event(SpacerTabIndex(1, 2, 3));
    EXPECT_EQ(event.getMode(), EventGetViewportSize::Mode::MODE_SPACER_TAB_INDEX);
    EXPECT_EQ(event.getIndex(), -1);
    EXPECT_TRUE(event.getSpacerTabIndex() == SpacerTabIndex(1, 2, 3));
    int32_t out[4] = {7, 7, 7, 7};
    event.getViewportSize(out);
    EXPECT_EQ(std::vector<int32_t>(out, out + 4), (std::vector<int32_t>{0, 0, 0, 0}));
}
