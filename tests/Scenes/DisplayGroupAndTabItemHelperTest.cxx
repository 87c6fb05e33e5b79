#include <gtest/gtest.h>

#include <memory>

#include "DisplayGroupAndTabItemHelper.h"
#include "SceneAttributes.h"
#include "SceneClass.h"

using namespace pelio;

using TS = TriStateSelectionStatusEnum;
using DG = DisplayGroupEnum;

TEST(DisplayGroupAndTabItemHelper, AccessorsByGroupTabAndWindow)
{
    DisplayGroupAndTabItemHelper h;
    EXPECT_EQ(h.getSelected(DG::DISPLAY_GROUP_C, 3), TS::SELECTED);
    EXPECT_TRUE(h.isExpanded(DG::DISPLAY_GROUP_TAB, 99));
    EXPECT_EQ(h.getSelectedInWindow(9), TS::SELECTED);
    EXPECT_EQ(h.getSelectedInSpacerTab(), TS::SELECTED);

    h.setSelected(DG::DISPLAY_GROUP_TAB, 7, TS::UNSELECTED);
    EXPECT_EQ(h.getSelected(DG::DISPLAY_GROUP_TAB, 7), TS::UNSELECTED);
    EXPECT_EQ(h.getSelected(DG::DISPLAY_GROUP_TAB, 6), TS::SELECTED);
    h.setSelected(DG::DISPLAY_GROUP_B, 7, TS::UNSELECTED);
    EXPECT_EQ(h.getSelected(DG::DISPLAY_GROUP_B, 0), TS::UNSELECTED);
    EXPECT_EQ(h.getSelected(DG::DISPLAY_GROUP_A, 0), TS::SELECTED);
}

TEST(DisplayGroupAndTabItemHelper, CopyHasOwnAssistantAndNoParent)
{
    auto* original = new DisplayGroupAndTabItemHelper();
    auto* parent = reinterpret_cast<DisplayGroupAndTabItemInterface*>(0x20);
    original->setParent(parent);
    original->setExpandedInWindow(2, false);
    DisplayGroupAndTabItemHelper copy(*original);
    delete original;
    EXPECT_EQ(copy.getParent(), nullptr);
    EXPECT_FALSE(copy.isExpandedInWindow(2));

    SceneAttributes attributes(SceneTypeEnum::SCENE_TYPE_FULL, nullptr);
    std::unique_ptr<SceneClass> sc(copy.saveToScene(&attributes, "m_displayGroupAndTabItemHelper"));
    EXPECT_EQ(sc->getClassName(), "DisplayGroupAndTabItemHelper");
    EXPECT_EQ(sc->getVersionNumber(), 1);

    DisplayGroupAndTabItemHelper assigned;
    assigned.setParent(parent);
    assigned = copy;
    EXPECT_EQ(assigned.getParent(), parent);
    EXPECT_FALSE(assigned.isExpandedInWindow(2));
}

TEST(DisplayGroupAndTabItemHelper, SavesOnlyNamedTabsAndRestoresThem)
{
    DisplayGroupAndTabItemHelper source;
    source.setSelected(DG::DISPLAY_GROUP_TAB, 2, TS::PARTIALLY_SELECTED);
    source.setSelected(DG::DISPLAY_GROUP_TAB, 3, TS::UNSELECTED);
    source.setExpanded(DG::DISPLAY_GROUP_TAB, 2, false);
    source.setSelected(DG::DISPLAY_GROUP_D, 0, TS::UNSELECTED);
    source.setSelectedInWindow(4, TS::PARTIALLY_SELECTED);
    source.setSelectedInSpacerTab(TS::UNSELECTED);
    SceneAttributes attributes(SceneTypeEnum::SCENE_TYPE_FULL, nullptr);
    attributes.setIndicesOfTabsAndWindowsForSavingToScene({2}, {});
    std::unique_ptr<SceneClass> sc(source.saveToScene(&attributes, "h"));
    EXPECT_EQ(sc->getMapIntegerKey("m_selectedInTab")->getKeys(), (std::vector<int32_t>{2}));

    DisplayGroupAndTabItemHelper target;
    target.restoreFromScene(&attributes, sc.get());
    EXPECT_EQ(target.getSelected(DG::DISPLAY_GROUP_TAB, 2), TS::PARTIALLY_SELECTED);
    EXPECT_EQ(target.getSelected(DG::DISPLAY_GROUP_TAB, 3), TS::SELECTED);
    EXPECT_FALSE(target.isExpanded(DG::DISPLAY_GROUP_TAB, 2));
    EXPECT_EQ(target.getSelected(DG::DISPLAY_GROUP_D, 0), TS::UNSELECTED);
    EXPECT_EQ(target.getSelectedInWindow(4), TS::PARTIALLY_SELECTED);
    EXPECT_EQ(target.getSelectedInSpacerTab(), TS::UNSELECTED);

    target.restoreFromScene(&attributes, nullptr);
    EXPECT_EQ(target.getSelectedInSpacerTab(), TS::UNSELECTED);
}
