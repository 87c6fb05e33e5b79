#include <gtest/gtest.h>

#include "EventBrowserTabClose.h"
#include "EventBrowserTabDelete.h"
#include "EventBrowserTabNew.h"
#include "EventBrowserTabNewClone.h"
#include "EventBrowserTabReopenClosed.h"
#include "EventBrowserWindowPixelSizeInfoEvent.h"
#include "EventManager.h"
#include "EventPelioPreferencesGet.h"
#include "EventRecentFilesSystemAccessMode.h"
#include "EventResetView.h"
#include "EventTileTabsGridConfigurationModification.h"

using namespace pelio;

// Requests that nobody answers keep their initial answers.
TEST(EventBrowserTabNewClone, UnansweredRequestsKeepInitialAnswers)
{
    EventManager::createEventManager();
    EventManager* manager = EventManager::get();

    EventBrowserTabNewClone clone(100);
    manager->sendEvent(clone.getPointer());
    EXPECT_EQ(clone.getIndexOfBrowserTabThatWasCloned(), 100);
    EXPECT_EQ(clone.getNewBrowserTab(), nullptr);
    EXPECT_EQ(clone.getNewBrowserTabIndex(), -1);

    EventRecentFilesSystemAccessMode mode;
    manager->sendEvent(mode.getPointer());
    EXPECT_EQ(mode.getMode(), RecentFilesSystemAccessModeEnum::OFF);

    EventBrowserWindowPixelSizeInfoEvent pixels(2);
    manager->sendEvent(pixels.getPointer());
    EXPECT_EQ(pixels.getMode(), EventBrowserWindowPixelSizeInfoEvent::Mode::MODE_WINDOW_INDEX);
    EXPECT_EQ(pixels.getWindowIndex(), 2);
    EXPECT_EQ(pixels.getWidget(), nullptr);
    EXPECT_EQ(pixels.getLogicalDotsPerInch(), -1.0f);
    EXPECT_EQ(pixels.getPhysicalDotsPerInch(), -1.0f);
    EXPECT_EQ(pixels.getEventProcessCount(), 0);

    EventBrowserTabNew newTab;
    EventBrowserTabReopenClosed reopen;
    EventPelioPreferencesGet preferences;
    manager->sendEvent(newTab.getPointer());
    manager->sendEvent(reopen.getPointer());
    manager->sendEvent(preferences.getPointer());
    EXPECT_EQ(newTab.getBrowserTab(), nullptr);
    EXPECT_EQ(reopen.getBrowserTabContent(), nullptr);
    EXPECT_EQ(reopen.getTabIndex(), -1);
    EXPECT_EQ(preferences.getPelioPreferences(), nullptr);
    EXPECT_EQ(manager->getEventIssuedCounter(), 6);
    EventManager::deleteEventManager();
}

TEST(EventBrowserTabNewClone, RequestFieldsAndTypes)
{
    auto* tab = reinterpret_cast<BrowserTabContent*>(0x10);
    EventBrowserTabNewClone clone(4);
    EXPECT_EQ(clone.getEventType(), EventTypeEnum::EVENT_BROWSER_TAB_NEW_CLONE);
    clone.setNewBrowserTab(tab, 9);
    EXPECT_EQ(clone.getNewBrowserTab(), tab);
    EXPECT_EQ(clone.getNewBrowserTabIndex(), 9);

    const EventBrowserTabClose close(tab, 1, 2, 3);
    EXPECT_EQ(close.getEventType(), EventTypeEnum::EVENT_BROWSER_TAB_CLOSE);
    EXPECT_EQ(close.getBrowserTab(), tab);
    EXPECT_EQ(close.getBrowserTabIndex(), 1);
    EXPECT_EQ(close.getWindowIndex(), 2);
    EXPECT_EQ(close.getWindowTabBarPositionIndex(), 3);

    const EventBrowserTabDelete deletion(tab, 5, 6);
    EXPECT_EQ(deletion.getEventType(), EventTypeEnum::EVENT_BROWSER_TAB_DELETE);
    EXPECT_EQ(deletion.getBrowserTabIndex(), 5);
    EXPECT_EQ(deletion.getWindowIndex(), 6);

    const EventResetView reset(8);
    EXPECT_EQ(reset.getEventType(), EventTypeEnum::EVENT_RESET_VIEW);
    EXPECT_EQ(reset.getTabIndex(), 8);
    EXPECT_EQ(reset.toString(), AString("EVENT_RESET_VIEW"));

    EventTileTabsGridConfigurationModification grid(
        nullptr, 2, EventTileTabsGridConfigurationModification::RowColumnType::ROW_COLUMN_TYPE_ROW,
        EventTileTabsGridConfigurationModification::Operation::OPERATION_MOVE_BEFORE);
    EXPECT_EQ(grid.getEventType(), EventTypeEnum::EVENT_TILE_TABS_MODIFICATION);
    EXPECT_EQ(grid.getWindowIndex(), -1);
    grid.setWindowIndex(1);
    EXPECT_EQ(grid.getWindowIndex(), 1);
    EXPECT_EQ(grid.getRowColumnIndex(), 2);
    EXPECT_EQ(grid.getOperation(), EventTileTabsGridConfigurationModification::Operation::OPERATION_MOVE_BEFORE);
}
