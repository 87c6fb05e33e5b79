#include <gtest/gtest.h>

#include <memory>

#include "SceneBooleanArray.h"
#include "SceneClass.h"
#include "SceneClassArray.h"
#include "SceneFloat.h"
#include "SceneFloatArray.h"
#include "SceneInteger.h"
#include "SceneIntegerArray.h"
#include "ScenePrimitive.h"
#include "SceneStringArray.h"
#include "TestLogCapture.h"
#include "TriStateSelectionStatusEnum.h"

using namespace pelio;

namespace {
/// Scene debug logging is process-wide; tests that switch it on switch it off again.
struct DebugLogging
{
    DebugLogging() { SceneClass::setDebugLoggingEnabled(true); }
    ~DebugLogging() { SceneClass::setDebugLoggingEnabled(false); }
};
} // namespace

TEST(SceneClass, EmptyClassGivesDefaults)
{
    SceneClass sc("inst", "Cls", 3);
    EXPECT_EQ(sc.getNumberOfObjects(), 0);
    EXPECT_TRUE(sc.getDescendants().empty());
    EXPECT_EQ(sc.getIntegerValue("x", 7), 7);
    EXPECT_EQ(sc.getStringValue("x", "d"), "d");
    EXPECT_EQ(sc.getPathNameValue("x", "/p"), "/p");
    EXPECT_EQ(sc.getClass("x"), nullptr);
    EXPECT_EQ(sc.getMapIntegerKey("x"), nullptr);
    float values[3] = {0, 0, 0};
    EXPECT_EQ(sc.getFloatArrayValue("x", values, 3, 2.5f), 0);
    EXPECT_EQ(values[2], 2.5f);
    sc.addClass(nullptr);
    sc.addChild(nullptr);
    EXPECT_EQ(sc.getNumberOfObjects(), 0);
}

TEST(SceneClass, DuplicateNamesWithAndWithoutDebugLogging)
{
    SceneClass sc("inst", "Cls", 1);
    sc.addInteger("n", 1);
    sc.addInteger("n", 2);
    sc.addInteger("n", 3);
    {
        TestLogCapture capture;
        EXPECT_EQ(sc.getIntegerValue("n", 0), 1);
        EXPECT_TRUE(sc.getObjectAtIndex(0)->isRestored());
        EXPECT_FALSE(sc.getObjectWithName("zz") != nullptr);
        EXPECT_TRUE(capture.records().empty());
    }
    SceneClass sc2("inst", "Cls", 1);
    sc2.addInteger("n", 1);
    sc2.addInteger("n", 2);
    sc2.addInteger("n", 3);
    TestLogCapture capture;
    DebugLogging debug;
    EXPECT_EQ(sc2.getIntegerValue("n", 0), 3);
    ASSERT_EQ(capture.countLevel(LogLevelEnum::WARNING), 1);
    EXPECT_EQ(capture.records().front().text,
              "Scene class named \"inst\" contains more than one child named \"n\".  If replacing the scene does not "
              "eliminate this message there is an error in the source code");
    EXPECT_EQ(sc2.getStringValue("missing", "d"), "d");
    EXPECT_EQ(capture.records().back().text, "Scene Primitive Type not found: missing");
    EXPECT_EQ(capture.records().back().level, LogLevelEnum::FINER);
}

TEST(SceneClass, WrongKindsGiveDefaultsButAreMarkedRestored)
{
    SceneClass sc("inst", "Cls", 1);
    sc.addClass(new SceneClass("child", "Child", 1));
    sc.addInteger("i", 42);
    sc.addEnumeratedType("e", "SELECTED");
    sc.addPathName("p", "/a/b.nii");
    EXPECT_EQ(sc.getFloatValue("child", 2.5f), 2.5f);
    EXPECT_TRUE(sc.getObjectWithName("child")->isRestored());
    EXPECT_EQ(sc.getStringValue("i", "d"), "42");
    EXPECT_TRUE(sc.getBooleanValue("i", false));
    EXPECT_EQ(sc.getStringValue("e", "d"), "d");
    EXPECT_EQ(sc.getStringValue("p", "d"), "d");
    EXPECT_EQ(sc.getPathNameValue("p", "d"), "/a/b.nii");
}

TEST(SceneClass, ArrayGettersFillDefaultsAndReturnStoredLength)
{
    SceneClass sc("inst", "Cls", 1);
    const float five[5] = {1, 2, 3, 4, 5};
    const float two[2] = {7, 8};
    sc.addFloatArray("five", five, 5);
    sc.addFloatArray("two", two, 2);
    float out[4] = {0, 0, 0, 0};
    EXPECT_EQ(sc.getFloatArrayValue("five", out, 3, -1.0f), 5);
    EXPECT_EQ(out[2], 3.0f);
    EXPECT_EQ(out[3], 0.0f);
    EXPECT_EQ(sc.getFloatArrayValue("two", out, 4, -1.0f), 2);
    EXPECT_EQ(out[1], 8.0f);
    EXPECT_EQ(out[2], -1.0f);
    EXPECT_EQ(out[3], -1.0f);
    int32_t asInt[2];
    EXPECT_EQ(sc.getIntegerArrayValue("two", asInt, 2, 0), 2);
    EXPECT_EQ(asInt[0], 7);
}

TEST(SceneClass, EnumerationTemplates)
{
    using TS = TriStateSelectionStatusEnum;
    SceneClass sc("inst", "Cls", 1);
    sc.addEnumeratedType<TS, TS::Enum>("sel", TS::PARTIALLY_SELECTED);
    sc.addEnumeratedType("bad", "NOT_A_VALUE");
    EXPECT_EQ((sc.getEnumeratedTypeValue<TS, TS::Enum>("sel", TS::SELECTED)), TS::PARTIALLY_SELECTED);
    EXPECT_EQ((sc.getEnumeratedTypeValue<TS, TS::Enum>("bad", TS::SELECTED)), TS::UNSELECTED);
    EXPECT_EQ((sc.getEnumeratedTypeValue<TS, TS::Enum>("missing", TS::SELECTED)), TS::SELECTED);

    const TS::Enum stored[2] = {TS::UNSELECTED, TS::PARTIALLY_SELECTED};
    sc.addEnumeratedTypeArray<TS, TS::Enum>("arr", stored, 2);
    TS::Enum out[4] = {TS::SELECTED, TS::SELECTED, TS::SELECTED, TS::SELECTED};
    EXPECT_EQ((sc.getEnumerateTypeArray<TS, TS::Enum>("arr", out, 4, TS::UNSELECTED)), 2);
    EXPECT_EQ(out[1], TS::PARTIALLY_SELECTED);
    EXPECT_EQ(out[2], TS::SELECTED);
    EXPECT_EQ((sc.getEnumerateTypeArray<TS, TS::Enum>("none", out, 4, TS::UNSELECTED)), 0);
    EXPECT_EQ(out[3], TS::SELECTED);

    TS::Enum tabs[100];
    for (auto& t : tabs) {
        t = TS::SELECTED;
    }
    tabs[3] = TS::UNSELECTED;
    tabs[7] = TS::PARTIALLY_SELECTED;
    sc.addEnumeratedTypeArrayForTabIndices<TS, TS::Enum>("tabs", tabs, {3, 7});
    SceneObjectMapIntegerKey* map =
        new SceneObjectMapIntegerKey("tabsBad", SceneObjectDataTypeEnum::SCENE_ENUMERATED_TYPE);
    map->addEnumeratedType(100, "UNSELECTED");
    map->addEnumeratedType(-1, "UNSELECTED");
    map->addEnumeratedType(5, "UNSELECTED");
    sc.addChild(map);
    TS::Enum restored[100];
    for (auto& t : restored) {
        t = TS::SELECTED;
    }
    sc.getEnumerateTypeArrayForTabIndices<TS, TS::Enum>("tabs", restored);
    sc.getEnumerateTypeArrayForTabIndices<TS, TS::Enum>("tabsBad", restored);
    for (int i = 0; i < 100; i++) {
        const TS::Enum expected =
            (i == 3 || i == 5) ? TS::UNSELECTED : (i == 7 ? TS::PARTIALLY_SELECTED : TS::SELECTED);
        EXPECT_EQ(restored[i], expected) << i;
    }
}

TEST(SceneClass, CloneIsDeepAndReplaceChildKeepsPosition)
{
    auto* sc = new SceneClass("inst", "Cls", 4);
    auto* child = new SceneClass("child", "Child", 1);
    child->addInteger("x", 5);
    sc->addClass(child);
    sc->addFloat("f", 1.0f);
    std::unique_ptr<SceneObject> copy(sc->clone());
    delete sc;
    const SceneClass* c = copy->castToSceneClass();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->getClassName(), "Cls");
    EXPECT_EQ(c->getVersionNumber(), 4);
    EXPECT_EQ(c->getClass("child")->getIntegerValue("x", 0), 5);
    ASSERT_EQ(c->getDescendants().size(), 3u);
    EXPECT_EQ(c->getDescendants()[1]->getName(), "x");

    SceneClass holder("h", "H", 1);
    holder.addInteger("a", 1);
    holder.addInteger("b", 2);
    const SceneObject* old = holder.getObjectWithName("a");
    SceneInteger other("z", 9);
    EXPECT_FALSE(holder.replaceChild(&other, nullptr));
    std::unique_ptr<const SceneObject> released(old);
    EXPECT_TRUE(holder.replaceChild(old, new SceneFloat("c", 3.0f)));
    EXPECT_EQ(holder.getObjectAtIndex(0)->getName(), "c");
}

TEST(SceneClass, FindsClassSavedUnderFileName)
{
    SceneClass sc("inst", "Cls", 1);
    sc.addClass(new SceneClass("../sub/a.nii", "File", 1));
    sc.addClass(new SceneClass("b.nii", "File", 1));
    const AString sceneFile = "/data/study/scenes/s.qp_scene";
    const SceneClass* found = sc.getClassNamedWithFileName("/data/study/sub/a.nii", "a.nii", sceneFile);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->getName(), "../sub/a.nii");
    found = sc.getClassNamedWithFileName("/elsewhere/b.nii", "b.nii", sceneFile);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->getName(), "b.nii");
    EXPECT_EQ(sc.getClassNamedWithFileName("", "b.nii", sceneFile)->getName(), "b.nii");
    EXPECT_EQ(sc.getClassNamedWithFileName("/x/c.nii", "c.nii", sceneFile), nullptr);
}

TEST(SceneArrays, WholeArrayGettersAndRestoredFlags)
{
    const int32_t three[3] = {4, 5, 6};
    SceneIntegerArray ia("ia", three, 3);
    int32_t buf[5] = {0, 0, 0, 0, 0};
    ia.integerValues(buf, 5, -1);
    EXPECT_EQ(buf[2], 6);
    EXPECT_EQ(buf[4], -1);
    int32_t small[2];
    ia.integerValues(small, 2, -1);
    EXPECT_EQ(small[1], 5);
    EXPECT_EQ(ia.unsignedByteValue(0), 4);

    SceneFloatArray fa("fa", std::vector<float>{1.5f, -2.5f, 3e10f, 4.0f});
    std::vector<float> fv(9, 0.0f);
    fa.floatVectorValues(fv);
    EXPECT_EQ(fv.size(), 4u);
    EXPECT_EQ(fa.integerValue(2), 2147483647);
    EXPECT_EQ(fa.integerValue(1), -2);

    SceneStringArray sa("sa", std::vector<AString>{"true", "12abc"});
    SceneBooleanArray ba("ba", std::vector<bool>{true, false});
    bool out[2];
    sa.booleanValues(out, 2, false);
    ba.booleanValues(out, 2, false);
    EXPECT_TRUE(sa.isRestored());
    EXPECT_FALSE(ba.isRestored());
    EXPECT_EQ(sa.integerValue(1), 0);
    EXPECT_EQ(ba.stringValue(1), "false");
}

TEST(SceneArrays, ClassArrayDescendantsAndDeepCopy)
{
    auto* first = new SceneClass("c0", "C", 1);
    first->addInteger("x", 1);
    auto* arr = new SceneClassArray("arr", std::vector<SceneClass*>{first, new SceneClass("c1", "C", 1)});
    const std::vector<SceneObject*> d = arr->getDescendants();
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0]->getName(), "c0");
    EXPECT_EQ(d[1]->getName(), "x");
    EXPECT_EQ(d[2]->getName(), "c1");
    std::unique_ptr<SceneObject> copy(arr->clone());
    delete arr;
    EXPECT_EQ(copy->castToSceneObjectArray()->castToSceneClassArray()->getClassAtIndex(0)->getIntegerValue("x", 0), 1);

    SceneClassArray sized("s", 3);
    EXPECT_EQ(sized.getClassAtIndex(1), nullptr);
    EXPECT_TRUE(sized.getDescendants().empty());
}

TEST(SceneObjectMapIntegerKey, KeysOrderedFirstValueKept)
{
    SceneObjectMapIntegerKey map("m", SceneObjectDataTypeEnum::SCENE_INTEGER);
    map.addInteger(5, 50);
    map.addInteger(1, 10);
    map.addInteger(3, 7);
    map.addInteger(3, 9);
    map.addLongInteger(8, 5000000000LL);
    EXPECT_EQ(map.getKeys(), (std::vector<int32_t>{1, 3, 5, 8}));
    EXPECT_EQ(map.integerValue(3), 7);
    EXPECT_EQ(map.longIntegerValue(8), 5000000000LL);
    EXPECT_EQ(map.getObject(8)->getName(), "i");
    EXPECT_EQ(map.getObject(8)->getDataType(), SceneObjectDataTypeEnum::SCENE_INTEGER);
    EXPECT_EQ(map.integerValue(99), 0);
    EXPECT_EQ(map.classValue(1), nullptr);
    std::unique_ptr<SceneObject> copy(map.clone());
    EXPECT_EQ(copy->castToSceneObjectMapIntegerKey()->integerValue(5), 50);
}
