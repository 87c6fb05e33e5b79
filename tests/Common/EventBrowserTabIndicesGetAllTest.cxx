#include <gtest/gtest.h>

#include "EventBrowserTabIndicesGetAll.h"
#include "EventBrowserTabIndicesGetAllViewed.h"

using namespace pelio;

template <typename E> void expectCollectsInOrder()
{
    E event;
    EXPECT_TRUE(event.getAllBrowserTabIndices().empty());
    for (int32_t index : {0, 3, 5}) {
        event.addBrowserTabIndex(index);
    }
    EXPECT_EQ(event.getAllBrowserTabIndices(), (std::vector<int32_t>{0, 3, 5}));
    EXPECT_FALSE(event.isValidBrowserTabIndex(4));
    EXPECT_TRUE(event.isValidBrowserTabIndex(3));
    event.addBrowserTabIndex(3);
    EXPECT_EQ(event.getAllBrowserTabIndices(), (std::vector<int32_t>{0, 3, 5, 3}));
}

TEST(EventBrowserTabIndicesGetAll, CollectsInOrderWithRepeats)
{
    expectCollectsInOrder<EventBrowserTabIndicesGetAll>();
    expectCollectsInOrder<EventBrowserTabIndicesGetAllViewed>();
    EXPECT_EQ(EventBrowserTabIndicesGetAll().getEventType(), EventTypeEnum::EVENT_BROWSER_TAB_INDICES_GET_ALL);
    EXPECT_EQ(EventBrowserTabIndicesGetAllViewed().getEventType(),
              EventTypeEnum::EVENT_BROWSER_TAB_INDICES_GET_ALL_VIEWED);
}
