#include <gtest/gtest.h>

#include <memory>

#include "FileIdentificationAttributes.h"
#include "SceneAttributes.h"
#include "SceneClass.h"

using namespace pelio;

namespace {
SceneAttributes& sceneAttributes()
{
    static SceneAttributes attributes(SceneTypeEnum::SCENE_TYPE_FULL, nullptr);
    return attributes;
}
} // namespace

TEST(FileIdentificationAttributes, SaveAndRestore)
{
    FileIdentificationAttributes a(true);
    EXPECT_EQ(a.getDisplayMode(), FileIdentificationDisplayModeEnum::OVERLAY);
    EXPECT_EQ(a.getMapSelectionMode(), FileIdentificationMapSelectionEnum::SELECTED);
    EXPECT_EQ(a.getMapIndex(), 0);
    a.setDisplayMode(FileIdentificationDisplayModeEnum::NEVER);
    a.setMapSelectionMode(FileIdentificationMapSelectionEnum::ALL);
    a.setMapIndex(3);

    std::unique_ptr<SceneClass> sc(a.saveToScene(&sceneAttributes(), "ids"));
    EXPECT_EQ(sc->getClassName(), AString("FileIdentificationAttributes"));
    EXPECT_EQ(sc->getVersionNumber(), 2);
    EXPECT_EQ(sc->getEnumeratedTypeValueAsString("m_displayMode"), AString("NEVER"));
    EXPECT_EQ(sc->getEnumeratedTypeValueAsString("m_mapSelectionMode"), AString("ALL"));
    EXPECT_EQ(sc->getIntegerValue("m_mapIndex"), 3);

    FileIdentificationAttributes b(true);
    b.restoreFromScene(&sceneAttributes(), sc.get());
    EXPECT_EQ(b.getDisplayMode(), FileIdentificationDisplayModeEnum::NEVER);
    EXPECT_EQ(b.getMapSelectionMode(), FileIdentificationMapSelectionEnum::ALL);
    EXPECT_EQ(b.getMapIndex(), 3);

    b.restoreFromScene(&sceneAttributes(), nullptr);
    EXPECT_EQ(b.getDisplayMode(), FileIdentificationDisplayModeEnum::OVERLAY);
    EXPECT_EQ(b.getMapSelectionMode(), FileIdentificationMapSelectionEnum::SELECTED);
    EXPECT_EQ(b.getMapIndex(), 0);
}

TEST(FileIdentificationAttributes, OlderAndUnknownSceneContent)
{
    struct Case
    {
        int version;
        const char* enabled;     // null: absent
        const char* displayMode; // null: absent
        FileIdentificationDisplayModeEnum::Enum expected;
    };
    const Case cases[] = {
        {1, "true", nullptr, FileIdentificationDisplayModeEnum::ALWAYS},
        {1, "false", nullptr, FileIdentificationDisplayModeEnum::OVERLAY},
        {1, nullptr, nullptr, FileIdentificationDisplayModeEnum::OVERLAY},
        {2, "true", nullptr, FileIdentificationDisplayModeEnum::OVERLAY},
        {2, nullptr, "NO_SUCH_MODE", FileIdentificationDisplayModeEnum::ALWAYS},
    };
    for (const Case& tc : cases) {
        SceneClass sc("ids", "FileIdentificationAttributes", tc.version);
        if (tc.enabled != nullptr) {
            sc.addBoolean("m_enabled", AString(tc.enabled) == "true");
        }
        if (tc.displayMode != nullptr) {
            sc.addEnumeratedType("m_displayMode", tc.displayMode);
        }
        sc.addInteger("m_mapIndex", 5);
        FileIdentificationAttributes a(true);
        a.setDisplayMode(FileIdentificationDisplayModeEnum::NEVER);
        a.restoreFromScene(&sceneAttributes(), &sc);
        EXPECT_EQ(a.getDisplayMode(), tc.expected) << tc.version;
        EXPECT_EQ(a.getMapSelectionMode(), FileIdentificationMapSelectionEnum::SELECTED);
        EXPECT_EQ(a.getMapIndex(), 5);
    }
}

TEST(FileIdentificationAttributes, CopyAndAssignment)
{
    FileIdentificationAttributes unsupported(false);
    unsupported.setMapIndex(9);
    FileIdentificationAttributes supported(true);
    supported = unsupported;
    EXPECT_TRUE(supported.isSupported());
    EXPECT_EQ(supported.getMapIndex(), 9);

    const FileIdentificationAttributes copy(supported);
    EXPECT_FALSE(copy.isSupported());
    EXPECT_EQ(copy.getMapIndex(), 9);
}

TEST(FileIdentificationDisplayModeEnum, ToolTipsForAllValues)
{
    const AString text = FileIdentificationDisplayModeEnum::toToolTipForAllEnums();
    const QStringList lines = text.split('\n');
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0], QString("<html>"));
    EXPECT_EQ(lines[1], QString("<ul>"));
    EXPECT_EQ(lines[2], QString("<li> Always - Always display information from file"));
    EXPECT_EQ(lines[3], QString("<li> Overlay - Display information from file if file is in an enabled overlay"));
    EXPECT_EQ(lines[4], QString("<li> Never - Never display information from file"));
    EXPECT_EQ(lines[6], QString("</html>"));
    EXPECT_EQ(FileIdentificationMapSelectionEnum::toGuiName(FileIdentificationMapSelectionEnum::ALL),
              AString("All Maps"));
}
