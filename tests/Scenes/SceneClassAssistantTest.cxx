#include <gtest/gtest.h>

#include <memory>

#include "SceneBooleanArray.h"
#include "SceneClassAssistant.h"
#include "SceneFloat.h"
#include "TriStateSelectionStatusEnum.h"

using namespace pelio;

namespace {

class Nested : public SceneableInterface
{
public:
    SceneClass* saveToScene(const SceneAttributes*, const AString& instanceName) override
    {
        if (m_saveNothing) {
            return nullptr;
        }
        auto* sc = new SceneClass(instanceName, "Nested", 1);
        sc->addInteger("v", m_value);
        return sc;
    }
    void restoreFromScene(const SceneAttributes*, const SceneClass* sceneClass) override
    {
        ++m_restoreCalls;
        m_value = sceneClass->getIntegerValue("v", -1);
    }
    int m_value = 0;
    int m_restoreCalls = 0;
    bool m_saveNothing = false;
};

struct Owner
{
    float f = 1.5f;
    int32_t i = 3;
    int64_t l = 5000000000LL;
    bool b = true;
    AString s = "text";
    AString p = "/data/a.nii";
    TriStateSelectionStatusEnum::Enum e = TriStateSelectionStatusEnum::PARTIALLY_SELECTED;
    bool boolArray[4] = {false, false, false, false};
    int32_t tabInts[100];
    TriStateSelectionStatusEnum::Enum enumArray[3] = {TriStateSelectionStatusEnum::UNSELECTED,
                                                      TriStateSelectionStatusEnum::UNSELECTED,
                                                      TriStateSelectionStatusEnum::UNSELECTED};
    Nested nested;
    SceneClassAssistant assistant;

    Owner()
    {
        for (auto& t : tabInts) {
            t = 7;
        }
        using TS = TriStateSelectionStatusEnum;
        assistant.add("f", &f);
        assistant.add("i", &i);
        assistant.add("l", &l);
        assistant.add("b", &b);
        assistant.add("s", &s);
        assistant.addPathName("p", &p);
        assistant.add<TS, TS::Enum>("e", &e);
        assistant.addArray("boolArray", boolArray, 4, true);
        assistant.addTabIndexedIntegerArray("tabInts", tabInts);
        assistant.addArray<TS, TS::Enum>("enumArray", enumArray, 3, TS::SELECTED);
        assistant.add("nested", "Nested", &nested);
    }
};

} // namespace

TEST(SceneClassAssistant, SaveAndRestoreAllRegisteredMembers)
{
    SceneAttributes attributes(SceneTypeEnum::SCENE_TYPE_FULL, nullptr);
    attributes.setIndicesOfTabsAndWindowsForSavingToScene({2, 5, 100, -1}, {});
    Owner source;
    source.f = 3.0f;
    source.s = "changed";
    source.tabInts[2] = 20;
    source.tabInts[5] = 50;
    source.boolArray[1] = true;
    source.nested.m_value = 42;
    SceneClass sc("owner", "Owner", 1);
    source.assistant.saveMembers(&attributes, &sc);

    const SceneObjectMapIntegerKey* map = sc.getMapIntegerKey("tabInts");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getKeys(), (std::vector<int32_t>{2, 5}));

    Owner target;
    target.assistant.restoreMembers(&attributes, &sc);
    EXPECT_EQ(target.f, 3.0f);
    EXPECT_EQ(target.s, "changed");
    EXPECT_EQ(target.l, 5000000000LL);
    EXPECT_TRUE(target.boolArray[1]);
    EXPECT_FALSE(target.boolArray[0]);
    for (int t = 0; t < 100; t++) {
        EXPECT_EQ(target.tabInts[t], (t == 2) ? 20 : ((t == 5) ? 50 : 7)) << t;
    }
    EXPECT_EQ(target.nested.m_value, 42);
    EXPECT_EQ(target.nested.m_restoreCalls, 1);
}

TEST(SceneClassAssistant, MissingMembersTakeRegistrationDefaults)
{
    SceneAttributes attributes(SceneTypeEnum::SCENE_TYPE_FULL, nullptr);
    Owner owner;
    owner.f = 9.0f;
    owner.e = TriStateSelectionStatusEnum::SELECTED;
    owner.boolArray[3] = false;
    owner.enumArray[0] = TriStateSelectionStatusEnum::PARTIALLY_SELECTED;
    SceneClass sc("owner", "Owner", 1);
    sc.addFloat("i", 2.9f);
    const bool twoStored[2] = {false, false};
    sc.addBooleanArray("boolArray", twoStored, 2);
    sc.addEnumeratedTypeVector("enumArray", {"UNSELECTED"});
    auto* badMap = new SceneObjectMapIntegerKey("tabInts", SceneObjectDataTypeEnum::SCENE_INTEGER);
    badMap->addInteger(100, 1);
    badMap->addClass(4, new SceneClass("x", "X", 1));
    sc.addChild(badMap);

    owner.assistant.restoreMembers(&attributes, &sc);
    EXPECT_EQ(owner.f, 1.5f);
    EXPECT_EQ(owner.i, 2);
    EXPECT_EQ(owner.e, TriStateSelectionStatusEnum::PARTIALLY_SELECTED);
    EXPECT_TRUE(owner.boolArray[2]);
    EXPECT_TRUE(owner.boolArray[3]);
    EXPECT_EQ(owner.enumArray[0], TriStateSelectionStatusEnum::UNSELECTED);
    EXPECT_EQ(owner.enumArray[1], TriStateSelectionStatusEnum::UNSELECTED);
    EXPECT_EQ(owner.tabInts[4], 7);
    EXPECT_EQ(owner.nested.m_restoreCalls, 0);
}

TEST(SceneClassAssistant, EmptyCountsNullObjectsAndNullSaves)
{
    SceneAttributes attributes(SceneTypeEnum::SCENE_TYPE_FULL, nullptr);
    using TS = TriStateSelectionStatusEnum;
    bool noBools[1] = {false};
    TS::Enum noEnums[1] = {TS::SELECTED};
    Nested savesNothing;
    savesNothing.m_saveNothing = true;
    SceneClassAssistant assistant;
    assistant.addArray("noBools", noBools, 0, true);
    assistant.addArray<TS, TS::Enum>("noEnums", noEnums, 0, TS::UNSELECTED);
    assistant.add("nullObject", "Nested", nullptr);
    assistant.add("savesNothing", "Nested", &savesNothing);
    SceneClass sc("c", "C", 1);
    assistant.saveMembers(&attributes, &sc);
    ASSERT_EQ(sc.getNumberOfObjects(), 1);
    EXPECT_EQ(sc.getObjectAtIndex(0)->getName(), "noEnums");
    assistant.restoreMembers(&attributes, &sc);
    EXPECT_EQ(noEnums[0], TS::SELECTED);

    SceneClassAssistant empty;
    SceneClass sc2("c", "C", 1);
    empty.saveMembers(&attributes, &sc2);
    EXPECT_EQ(sc2.getNumberOfObjects(), 0);
}
