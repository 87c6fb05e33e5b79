#include <gtest/gtest.h>

#include <memory>

#include "Scene.h"
#include "SceneBoolean.h"
#include "SceneFloat.h"
#include "SceneInteger.h"
#include "SceneLongInteger.h"
#include "ScenePathName.h"
#include "SceneString.h"
#include "SceneUnsignedByte.h"
#include "TestLogCapture.h"

using namespace pelio;

TEST(SceneObjectDataTypeEnum, XmlNamesAreExactAndCaseSensitive)
{
    bool valid = true;
    EXPECT_EQ(SceneObjectDataTypeEnum::fromXmlName("Integer", &valid), SceneObjectDataTypeEnum::SCENE_INVALID);
    EXPECT_FALSE(valid);
    EXPECT_EQ(SceneObjectDataTypeEnum::fromXmlName("unsignedByte", &valid),
              SceneObjectDataTypeEnum::SCENE_UNSIGNED_BYTE);
    EXPECT_TRUE(valid);
    EXPECT_EQ(SceneObjectDataTypeEnum::toIntegerCode(SceneObjectDataTypeEnum::SCENE_UNSIGNED_BYTE), 8);
    std::vector<AString> names;
    SceneObjectDataTypeEnum::getAllXmlNames(names, true);
    ASSERT_EQ(names.size(), 9u);
    EXPECT_EQ(names.front(), "boolean");
    EXPECT_EQ(names.back(), "unsignedByte");
}

TEST(ScenePrimitive, ConversionsBetweenKinds)
{
    SceneLongInteger big("a", 4294967297LL);
    EXPECT_EQ(big.integerValue(), 1);
    EXPECT_EQ(big.getDataType(), SceneObjectDataTypeEnum::SCENE_INTEGER);
    EXPECT_TRUE(big.toString().startsWith("Scene Object Type=SCENE_INTEGER"));

    EXPECT_EQ(SceneInteger("a", -5).unsignedByteValue(), 0);
    EXPECT_EQ(SceneInteger("a", 300).unsignedByteValue(), 255);
    EXPECT_EQ(SceneInteger("a", -12).stringValue(), "-12");

    EXPECT_EQ(SceneFloat("a", 1e10f).integerValue(), 2147483647);
    EXPECT_EQ(SceneFloat("a", -1e10f).integerValue(), -2147483647 - 1);
    EXPECT_EQ(SceneFloat("a", -3.7f).integerValue(), -3);
    EXPECT_EQ(SceneFloat("a", 255.9f).unsignedByteValue(), 255);
    EXPECT_EQ(SceneFloat("a", -0.5f).unsignedByteValue(), 0);
    EXPECT_EQ(SceneFloat("a", 1234567.0f).stringValue(), "1.23457e+06");
    EXPECT_EQ(SceneFloat("a", 0.1f).stringValue(), "0.1");
    EXPECT_EQ(SceneFloat("a", std::nanf("")).integerValue(), 0);

    struct StringCase
    {
        const char* text;
        bool b;
        int32_t i;
        int64_t l;
        uint8_t u;
    };
    const StringCase cases[] = {
        {"T", true, 0, 0, 0},
        {"1.0", true, 0, 0, 0},
        {"yes", false, 0, 0, 0},
        {"12abc", false, 0, 0, 0},
        {"300", false, 300, 300, 255},
        {"-1", false, -1, -1, 0},
        {"4294967296", false, 0, 4294967296LL, 0},
        {"5000000000", false, 0, 5000000000LL, 0},
    };
    for (const StringCase& c : cases) {
        SCOPED_TRACE(c.text);
        SceneString s("s", c.text);
        EXPECT_EQ(s.booleanValue(), c.b);
        EXPECT_EQ(s.integerValue(), c.i);
        EXPECT_EQ(s.longIntegerValue(), c.l);
        EXPECT_EQ(s.unsignedByteValue(), c.u);
    }
    EXPECT_EQ(SceneBoolean("b", true).stringValue(), "true");
    EXPECT_EQ(SceneUnsignedByte("u", 200).floatValue(), 200.0f);
}

TEST(ScenePrimitive, GettersMarkRestoredAndCopiesStartUnrestored)
{
    SceneFloat f("m_zoom", 1.5f);
    EXPECT_FALSE(f.isRestored());
    EXPECT_EQ(f.toString(), "Scene Object Type=SCENE_FLOAT name=m_zoom value=1.5");
    EXPECT_TRUE(f.isRestored());
    std::unique_ptr<SceneObject> c(f.clone());
    EXPECT_FALSE(c->isRestored());
    EXPECT_EQ(c->castToScenePrimitive()->floatValue(), 1.5f);
    EXPECT_EQ(c->castToSceneClass(), nullptr);
}

TEST(ScenePathName, RelativeToSceneFileForWriting)
{
    struct Case
    {
        const char* stored;
        const char* sceneFile;
        const char* written;
    };
    const Case cases[] = {
        {"/data/study/sub/a.nii", "/data/study/scenes/s.qp_scene", "../sub/a.nii"},
        {"/data/study/sub/a.nii", "/data/study/sub/s.qp_scene", "a.nii"},
        {"/Volumes/Disk2/x/a.nii", "/Users/u/scenes/s.qp_scene", "../../../Volumes/Disk2/x/a.nii"},
        {"/data/Study/a.nii", "/data/study/s.qp_scene", "../Study/a.nii"},
        {"https://host.org/d/a.nii", "/data/s.qp_scene", "https://host.org/d/a.nii"},
        {"http://host.org/a.nii", "/data/s.qp_scene", "http://host.org/a.nii"},
        {"/data/a.nii", "https://host.org/s.qp_scene", "/data/a.nii"},
        {"sub/a.nii", "/data/s.qp_scene", "sub/a.nii"},
        {"", "/data/s.qp_scene", ""},
        {"/data/a.nii", "", "/data/a.nii"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " | " + c.sceneFile);
        ScenePathName p("p", c.stored);
        EXPECT_EQ(p.getRelativePathToSceneFile(c.sceneFile), AString(c.written));
    }
}

TEST(ScenePathName, AbsoluteFromSceneFileForReading)
{
    struct Case
    {
        const char* text;
        const char* sceneFile;
        const char* stored;
    };
    const Case cases[] = {
        {"../sub/a.nii", "/data/study/scenes/s.qp_scene", "/data/study/sub/a.nii"},
        {"sub\\b.nii", "/data/study/scenes/s.qp_scene", "/data/study/scenes/sub/b.nii"},
        {"a.nii", "/data/study/scenes/s.qp_scene", "/data/study/scenes/a.nii"},
        {"/abs/a.nii", "/data/s.qp_scene", "/abs/a.nii"},
        {"https://host.org/a.nii", "/data/s.qp_scene", "https://host.org/a.nii"},
        {"sub/a.nii", "https://host.org/scenes/s.qp_scene", "https://host.org/scenes/sub/a.nii"},
        {"../a.nii", "https://host.org/scenes/s.qp_scene", "https://host.org/a.nii"},
        {"sub/a.nii", "", "sub/a.nii"},
        {"sub/a.nii", "relative/s.qp_scene", "sub/a.nii"},
        {"", "/data/s.qp_scene", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " | " + c.sceneFile);
        ScenePathName p("p", "");
        p.setValueToAbsolutePath(c.sceneFile, c.text);
        EXPECT_EQ(p.stringValue(), AString(c.stored));
    }
}

TEST(ScenePathName, RemotePathMarksSceneBeingCreated)
{
    Scene scene(SceneTypeEnum::SCENE_TYPE_FULL);
    Scene::setSceneBeingCreatedHasFilesWithRemotePaths();
    EXPECT_FALSE(scene.hasFilesWithRemotePaths());

    Scene::setSceneBeingCreated(&scene);
    ScenePathName local("p", "/data/a.nii");
    EXPECT_FALSE(scene.hasFilesWithRemotePaths());
    ScenePathName remote("p", "https://host.org/a.nii");
    EXPECT_TRUE(scene.hasFilesWithRemotePaths());
    EXPECT_FALSE(scene.isModified());
    Scene::setSceneBeingCreated(nullptr);

    Scene other(SceneTypeEnum::SCENE_TYPE_FULL);
    ScenePathName later("p", "http://host.org/a.nii");
    EXPECT_FALSE(other.hasFilesWithRemotePaths());
}

TEST(SceneObject, LogObjectsFailedRestoreListsAtMost24)
{
    TestLogCapture capture;
    std::vector<std::unique_ptr<SceneObject>> owned;
    std::vector<SceneObject*> objects;
    for (int i = 0; i < 32; i++) {
        owned.emplace_back(new SceneInteger("i" + AString::number(i), i));
        objects.push_back(owned.back().get());
    }
    objects[0]->setRestored(true);
    objects[1]->setRestored(true);
    SceneObject::logObjectsFailedRestore("Restoring test", objects);
    ASSERT_EQ(capture.countLevel(LogLevelEnum::WARNING), 1);
    const AString text = capture.records().front().text;
    EXPECT_TRUE(text.startsWith("Restoring test\nFailed to restore 30 scene objects.\n    Scene Object Type="));
    EXPECT_EQ(text.count("\n    "), 24);

    SceneObject::setRestoredStatus(objects, true);
    SceneObject::logObjectsFailedRestore("again", objects);
    EXPECT_EQ(capture.countLevel(LogLevelEnum::WARNING), 1);
}
