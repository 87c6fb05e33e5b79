#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "DisplayGroupAndTabItemInterface.h"
#include "LogManager.h"
#include "PelioLogger.h"

using namespace pelio;

namespace {
/// A tree item that records every selection change made on it.
class RecordingItem : public DisplayGroupAndTabItemInterface
{
public:
    using Call = std::tuple<DisplayGroupEnum::Enum, int32_t, TriStateSelectionStatusEnum::Enum>;

    int getNumberOfItemChildren() const override { return static_cast<int>(m_children.size()); }
    DisplayGroupAndTabItemInterface* getItemChild(const int index) const override { return m_children[index]; }
    std::vector<DisplayGroupAndTabItemInterface*> getItemChildren() const override { return m_children; }
    DisplayGroupAndTabItemInterface* getItemParent() const override { return m_parent; }
    void setItemParent(DisplayGroupAndTabItemInterface* itemParent) override { m_parent = itemParent; }
    AString getItemName() const override { return "item"; }
    void getItemIconColorsRGBA(float[4], float[4], float[4]) const override {}
    bool isItemExpandable() const override { return !m_children.empty(); }
    bool isItemExpanded(const DisplayGroupEnum::Enum, const int32_t) const override { return false; }
    void setItemExpanded(const DisplayGroupEnum::Enum, const int32_t, const bool) override {}
    TriStateSelectionStatusEnum::Enum getItemDisplaySelected(const DisplayGroupEnum::Enum, const int32_t) const override
    {
        return m_status;
    }
    void setItemDisplaySelected(const DisplayGroupEnum::Enum displayGroup, const int32_t tabIndex,
                                const TriStateSelectionStatusEnum::Enum status) override
    {
        m_calls.emplace_back(displayGroup, tabIndex, status);
    }
    bool isItemSelectedForEditingInWindow(const int32_t) override { return false; }

    std::vector<DisplayGroupAndTabItemInterface*> m_children;
    DisplayGroupAndTabItemInterface* m_parent = nullptr;
    TriStateSelectionStatusEnum::Enum m_status = TriStateSelectionStatusEnum::UNSELECTED;
    std::vector<Call> m_calls;
};

using TS = TriStateSelectionStatusEnum;
using DG = DisplayGroupEnum;
} // namespace

TEST(DisplayGroupEnum, TableAndFallback)
{
    std::vector<DG::Enum> all;
    DG::getAllEnums(all);
    EXPECT_EQ(all, (std::vector<DG::Enum>{DG::DISPLAY_GROUP_TAB, DG::DISPLAY_GROUP_A, DG::DISPLAY_GROUP_B,
                                          DG::DISPLAY_GROUP_C, DG::DISPLAY_GROUP_D}));
    DG::getAllEnumsExceptTab(all);
    EXPECT_EQ(all, (std::vector<DG::Enum>{DG::DISPLAY_GROUP_A, DG::DISPLAY_GROUP_B, DG::DISPLAY_GROUP_C,
                                          DG::DISPLAY_GROUP_D}));
    EXPECT_EQ(DG::getDefaultValue(), DG::DISPLAY_GROUP_A);

    bool valid = false;
    EXPECT_EQ(DG::fromName("DISPLAY_GROUP_TAB", &valid), DG::DISPLAY_GROUP_TAB);
    EXPECT_TRUE(valid);
    EXPECT_EQ(DG::fromGuiName("Group C", &valid), DG::DISPLAY_GROUP_C);
    EXPECT_TRUE(valid);
    EXPECT_EQ(DG::fromName("Group C", &valid), DG::DISPLAY_GROUP_A);
    EXPECT_FALSE(valid);
    EXPECT_EQ(DG::fromIntegerCode(5, &valid), DG::DISPLAY_GROUP_A);
    EXPECT_FALSE(valid);
    EXPECT_EQ(DG::toIntegerCode(DG::DISPLAY_GROUP_D), 4);
    EXPECT_EQ(DG::toGuiName(DG::DISPLAY_GROUP_TAB), AString("Tab"));
}

TEST(DisplayGroupAndTabItemInterface, BulkSelectionCalls)
{
    RecordingItem item;
    item.setItemDisplaySelectedInOneTab(7);
    ASSERT_EQ(item.m_calls.size(), 101u);
    for (int32_t i = 0; i < 100; ++i) {
        EXPECT_EQ(item.m_calls[i], RecordingItem::Call(DG::DISPLAY_GROUP_TAB, i, TS::UNSELECTED));
    }
    EXPECT_EQ(item.m_calls.back(), RecordingItem::Call(DG::DISPLAY_GROUP_TAB, 7, TS::SELECTED));

    item.m_calls.clear();
    item.setItemDisplaySelectedInAllTabs();
    ASSERT_EQ(item.m_calls.size(), 100u);
    EXPECT_EQ(item.m_calls[99], RecordingItem::Call(DG::DISPLAY_GROUP_TAB, 99, TS::SELECTED));

    item.m_calls.clear();
    item.setItemDisplaySelectedInAllGroups();
    EXPECT_EQ(item.m_calls, (std::vector<RecordingItem::Call>{{DG::DISPLAY_GROUP_A, 0, TS::SELECTED},
                                                              {DG::DISPLAY_GROUP_B, 0, TS::SELECTED},
                                                              {DG::DISPLAY_GROUP_C, 0, TS::SELECTED},
                                                              {DG::DISPLAY_GROUP_D, 0, TS::SELECTED}}));
    item.m_calls.clear();
    item.setItemDisplaySelectedInNoDisplayGroups();
    EXPECT_EQ(item.m_calls.size(), 4u);
    EXPECT_EQ(item.m_calls[2], RecordingItem::Call(DG::DISPLAY_GROUP_C, 0, TS::UNSELECTED));

    item.m_calls.clear();
    item.setItemDisplaySelectedInOneGroup(DG::DISPLAY_GROUP_C);
    EXPECT_EQ(item.m_calls, (std::vector<RecordingItem::Call>{{DG::DISPLAY_GROUP_A, 0, TS::UNSELECTED},
                                                              {DG::DISPLAY_GROUP_B, 0, TS::UNSELECTED},
                                                              {DG::DISPLAY_GROUP_C, 0, TS::SELECTED},
                                                              {DG::DISPLAY_GROUP_D, 0, TS::UNSELECTED}}));

    if (PelioLogger::logger == nullptr) {
        LogManager::createLogManager();
    }
    item.m_calls.clear();
    testing::internal::CaptureStderr();
    item.setItemDisplaySelectedInOneGroup(DG::DISPLAY_GROUP_TAB);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(item.m_calls.empty());
    EXPECT_NE(log.find("WARNING: DisplayGroupEnum::DISPLAY_GROUP_TAB not allowed."), std::string::npos) << log;
}

TEST(DisplayGroupAndTabItemInterface, ChildrenHelpers)
{
    RecordingItem parent;
    EXPECT_EQ(DisplayGroupAndTabItemInterface::getChildrenDisplaySelectedHelper(&parent, DG::DISPLAY_GROUP_A, 0),
              TS::UNSELECTED);
    EXPECT_FALSE(DisplayGroupAndTabItemInterface::setChildrenDisplaySelectedHelper(&parent, DG::DISPLAY_GROUP_A, 0,
                                                                                   TS::SELECTED));

    RecordingItem a;
    RecordingItem b;
    parent.m_children = {&a, &b};
    const struct
    {
        TS::Enum first;
        TS::Enum second;
        TS::Enum expected;
    } cases[] = {
        {TS::SELECTED, TS::SELECTED, TS::SELECTED},
        {TS::PARTIALLY_SELECTED, TS::PARTIALLY_SELECTED, TS::PARTIALLY_SELECTED},
        {TS::SELECTED, TS::UNSELECTED, TS::PARTIALLY_SELECTED},
        {TS::UNSELECTED, TS::PARTIALLY_SELECTED, TS::PARTIALLY_SELECTED},
        {TS::UNSELECTED, TS::UNSELECTED, TS::UNSELECTED},
    };
    for (const auto& c : cases) {
        a.m_status = c.first;
        b.m_status = c.second;
        EXPECT_EQ(DisplayGroupAndTabItemInterface::getChildrenDisplaySelectedHelper(&parent, DG::DISPLAY_GROUP_B, 3),
                  c.expected);
    }

    EXPECT_TRUE(DisplayGroupAndTabItemInterface::setChildrenDisplaySelectedHelper(&parent, DG::DISPLAY_GROUP_TAB, 5,
                                                                                  TS::SELECTED));
    EXPECT_EQ(a.m_calls, (std::vector<RecordingItem::Call>{{DG::DISPLAY_GROUP_TAB, 5, TS::SELECTED}}));
    EXPECT_EQ(b.m_calls, a.m_calls);
    EXPECT_TRUE(parent.m_calls.empty());
}
