#include <gtest/gtest.h>

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "GiftiMetaData.h"
#include "Scene.h"
#include "SceneClass.h"
#include "SceneInfo.h"
#include "SceneInfoXmlStreamReader.h"
#include "SceneInfoXmlStreamWriter.h"
#include "ScenePathName.h"
#include "TestLogCapture.h"

using namespace pelio;

TEST(Scene, NewNamedCopiedAndModified)
{
    Scene scene(SceneTypeEnum::SCENE_TYPE_FULL);
    EXPECT_EQ(scene.getNumberOfClasses(), 0);
    EXPECT_EQ(scene.getName(), "");
    EXPECT_FALSE(scene.hasFilesWithRemotePaths());
    EXPECT_FALSE(scene.isModified());
    EXPECT_EQ(scene.getAttributes()->getScene(), &scene);

    scene.setName("S");
    EXPECT_TRUE(scene.isModified());
    scene.clearModified();
    scene.setName("S");
    EXPECT_FALSE(scene.isModified());

    auto* a = new SceneClass("guiManager", "GuiManager", 1);
    a->addPathName("p", "/data/a.nii");
    scene.addClass(a);
    scene.addClass(new SceneClass("guiManager", "Other", 1));
    scene.addClass(nullptr);
    EXPECT_TRUE(scene.isModified());
    EXPECT_EQ(scene.getClassWithName("guiManager")->getClassName(), "GuiManager");
    EXPECT_EQ(scene.getDescendants().size(), 3u);
    EXPECT_EQ(scene.getAllScenePathNameDescendants().size(), 1u);
    EXPECT_EQ(scene.getDescendantWithName("p")->getDataType(), SceneObjectDataTypeEnum::SCENE_PATH_NAME);
    scene.setHasFilesWithRemotePaths(true);
    scene.setDescription("D");
    scene.clearModified();

    Scene copy(scene);
    EXPECT_EQ(copy.getName(), "S");
    EXPECT_EQ(copy.getDescription(), "D");
    EXPECT_TRUE(copy.hasFilesWithRemotePaths());
    ASSERT_EQ(copy.getNumberOfClasses(), 2);
    EXPECT_EQ(copy.getClassAtIndex(1)->getClassName(), "Other");
    EXPECT_NE(copy.getClassAtIndex(0), scene.getClassAtIndex(0));
}

TEST(SceneAttributes, MessagesWarningsAndCopies)
{
    SceneAttributes attributes(SceneTypeEnum::SCENE_TYPE_FULL, nullptr);
    EXPECT_EQ(attributes.getRestoreWindowBehaviorInSceneDisplay(), SceneAttributes::RESTORE_WINDOWS_RELATIVE_TO_FIRST);
    EXPECT_TRUE(attributes.isSpecFileNameSavedToScene());
    EXPECT_FALSE(attributes.isLogFilesWithPaletteSettingsErrors());
    EXPECT_EQ(attributes.getSceneLoadWarningMessage(), "");

    attributes.addToErrorMessage("first");
    attributes.addToErrorMessage("");
    attributes.addToErrorMessage("second");
    EXPECT_EQ(attributes.getErrorMessage(), "first\nsecond");

    attributes.setSceneRestoreWarningCode(SceneRestoreWarningCodesEnum::CHART_TWO_MATRIX_CELL_WIDTH_HEIGHT);
    attributes.setSceneRestoreWarningCode(SceneRestoreWarningCodesEnum::CHART_TWO_MATRIX_TRANSFORM);
    attributes.setSceneRestoreWarningCode(SceneRestoreWarningCodesEnum::CHART_TWO_MATRIX_TRANSFORM);
    const AString expected =
        SceneRestoreWarningCodesEnum::toDescriptiveMessage(SceneRestoreWarningCodesEnum::CHART_TWO_MATRIX_TRANSFORM) +
        "\n\n" +
        SceneRestoreWarningCodesEnum::toDescriptiveMessage(
            SceneRestoreWarningCodesEnum::CHART_TWO_MATRIX_CELL_WIDTH_HEIGHT) +
        "\n\nCompare the Scene Preview Image to contents of main window to find differences.\n\n"
        "Note: Warnings are produced for all tabs including those not visible (tile tabs off).";
    EXPECT_EQ(attributes.getSceneLoadWarningMessage(), expected);

    auto* fileA = reinterpret_cast<PelioMappableDataFile*>(0x10);
    attributes.addToMapFilesWithPaletteSettingsErrors(fileA, "one");
    attributes.addToMapFilesWithPaletteSettingsErrors(fileA, "two");
    ASSERT_EQ(attributes.getMapFilesWithPaletteSettingsErrors().size(), 1u);
    EXPECT_EQ(attributes.getMapFilesWithPaletteSettingsErrors()[0].second, "one");

    attributes.setIndicesOfTabsAndWindowsForSavingToScene({1, 4}, {0});
    attributes.setSceneFileName("/a/s.qp_scene");
    attributes.setSceneName("N");
    attributes.setUseSceneForegroundAndBackgroundColors(false);
    SceneAttributes copy(attributes);
    EXPECT_TRUE(copy.isTabIndexSavedToScene(4));
    EXPECT_FALSE(copy.isTabIndexSavedToScene(2));
    EXPECT_TRUE(copy.isWindowIndexSavedToScene(0));
    EXPECT_EQ(copy.getSceneName(), "N");
    EXPECT_FALSE(copy.isUseSceneForegroundAndBackgroundColors());
    EXPECT_EQ(copy.getSceneFileName(), "");
    EXPECT_EQ(copy.getErrorMessage(), "");
    EXPECT_EQ(copy.getSceneLoadWarningMessage(), "");
}

namespace {
QByteArray writeInfo(const SceneInfo& info)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument();
    xml.writeStartElement("Root");
    SceneInfoXmlStreamWriter writer;
    writer.writeXML(&xml, &info, 3);
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

AString readInfo(const QByteArray& bytes, SceneInfo* info, SceneInfoXmlStreamReader& reader)
{
    QXmlStreamReader xml(bytes);
    xml.readNextStartElement();
    xml.readNextStartElement();
    reader.readSceneInfo(xml, info);
    return xml.hasError() ? AString(xml.errorString()) : AString();
}
} // namespace

TEST(SceneInfo, RoundTripWithImageAndMetadata)
{
    SceneInfo info;
    info.setName("Name & <more>");
    info.setDescription("desc");
    info.setKiploSceneID("id-1");
    QByteArray image;
    for (int i = 0; i < 256; i++) {
        image.append(char(i));
    }
    EXPECT_TRUE(info.isModified());
    info.clearModified();
    info.setImageBytes(image, "");
    EXPECT_FALSE(info.isModified());
    info.getMetaData()->set("key", "value");
    const QByteArray bytes = writeInfo(info);
    EXPECT_TRUE(bytes.contains("<SceneInfo Index=\"3\">"));
    EXPECT_TRUE(bytes.contains("Encoding=\"Base64\" Format=\"\""));

    SceneInfo back;
    SceneInfoXmlStreamReader reader;
    ASSERT_EQ(readInfo(bytes, &back, reader), "");
    EXPECT_EQ(back.getName(), "Name & <more>");
    EXPECT_EQ(back.getKiploSceneID(), "id-1");
    QByteArray backImage;
    AString backFormat = "x";
    back.getImageBytes(backImage, backFormat);
    EXPECT_EQ(backImage, image);
    EXPECT_EQ(backFormat, "");
    EXPECT_EQ(back.getMetaData()->get("key"), "value");

    SceneInfo empty;
    const QByteArray emptyBytes = writeInfo(empty);
    EXPECT_FALSE(emptyBytes.contains("MetaData"));
    EXPECT_FALSE(emptyBytes.contains("Image"));
    EXPECT_TRUE(emptyBytes.contains("<Name></Name>"));
}

TEST(SceneInfo, ReaderOddInputAndErrors)
{
    TestLogCapture capture;
    SceneInfoXmlStreamReader reader;
    SceneInfo info;
    const QByteArray doc = "<Root><SceneInfo Index=\"9\"><Extra><Name>no</Name></Extra><Extra/>"
                           "<Image Encoding=\"base64\" Format=\"png\">AAAA</Image>"
                           "<Description>d</Description><Name>n</Name></SceneInfo></Root>";
    ASSERT_EQ(readInfo(doc, &info, reader), "");
    EXPECT_EQ(info.getName(), "n");
    EXPECT_EQ(info.getDescription(), "d");
    EXPECT_FALSE(info.hasImage());
    EXPECT_EQ(reader.getUnexpectedElements(), (std::set<AString>{"Extra"}));
    ASSERT_EQ(capture.countLevel(LogLevelEnum::SEVERE), 1);
    EXPECT_EQ(capture.records().back().text, "Invalid encoding (base64) for scene thumbnail image.");

    SceneInfo other;
    EXPECT_EQ(readInfo("<Root><Wrong/></Root>", &other, reader), "First element is \"Wrong\" but should be SceneInfo");
    EXPECT_EQ(readInfo("<Root><SceneInfo><Name>a<b/></Name></SceneInfo></Root>", &other, reader).isEmpty(), false);
}

TEST(SceneInfo, VersionInfoAndPrefixes)
{
    EXPECT_EQ(SceneInfo::removeNamePrefix("Commit: abc"), "abc");
    EXPECT_EQ(SceneInfo::removeNamePrefix(": abc"), ": abc");
    EXPECT_EQ(SceneInfo::removeNamePrefix("none"), "none");
    EXPECT_EQ(SceneInfo::removeNamePrefix("a: b: c"), "b: c");
    GiftiMetaData md;
    SceneInfo::addTavrinVersionInfoToMetaData(&md);
    SceneInfo::addTavrinVersionInfoToMetaData(&md);
    EXPECT_EQ(md.getNumberOfMetaData(), 5);
    EXPECT_FALSE(md.get("TavrinCurrentTime").isEmpty());
}
