#include <gtest/gtest.h>

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <array>
#include <memory>

#include "BackgroundAndForegroundColors.h"
#include "BackgroundAndForegroundColorsSceneHelper.h"
#include "Scene.h"
#include "SceneAttributes.h"
#include "SceneClass.h"
#include "SceneXmlStreamReader.h"
#include "SceneXmlStreamWriter.h"

using namespace pelio;

namespace {

using RGB = std::array<uint8_t, 3>;
using C = BackgroundAndForegroundColors;

/// Every colour set to a value unlike any default, distinct per colour.
C distinctColors()
{
    C c;
    void (C::*setters[])(const uint8_t*) = {
        &C::setColorBackgroundWindow,      &C::setColorForegroundWindow,      &C::setColorForegroundAllView,
        &C::setColorBackgroundAllView,     &C::setColorForegroundChartView,   &C::setColorBackgroundChartView,
        &C::setColorForegroundSurfaceView, &C::setColorBackgroundSurfaceView, &C::setColorForegroundVolumeView,
        &C::setColorBackgroundVolumeView,  &C::setColorChartMatrixGridLines,  &C::setColorChartHistogramThreshold,
        &C::setColorForegroundMediaView,   &C::setColorBackgroundMediaView,
    };
    uint8_t n = 10;
    for (auto setter : setters) {
        const uint8_t rgb[3] = {n, static_cast<uint8_t>(n + 1), static_cast<uint8_t>(n + 2)};
        (c.*setter)(rgb);
        n += 10;
    }
    return c;
}

RGB rgb(const C& c, void (C::*getter)(uint8_t*) const)
{
    RGB out{};
    (c.*getter)(out.data());
    return out;
}

/// Writes the class into a scene document and reads it back, as a scene file would.
std::unique_ptr<SceneClass> throughXml(SceneClass* sceneClass)
{
    Scene scene(SceneTypeEnum::SCENE_TYPE_FULL);
    scene.addClass(sceneClass);
    QByteArray bytes;
    {
        QXmlStreamWriter xml(&bytes);
        xml.writeStartDocument();
        xml.writeStartElement("SceneFile");
        SceneXmlStreamWriter writer;
        writer.writeXML(&xml, &scene, 0, "/tmp/s.qp_scene");
        xml.writeEndElement();
        xml.writeEndDocument();
    }
    Scene readBack(SceneTypeEnum::SCENE_TYPE_FULL);
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("Scene")) {
            SceneXmlStreamReader reader;
            reader.readScene(xml, &readBack, "/tmp/s.qp_scene");
            break;
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    const SceneClass* found = readBack.getClassWithName("backgroundAndForegroundColors");
    return std::unique_ptr<SceneClass>(found ? new SceneClass(*found) : nullptr);
}

} // namespace

TEST(BackgroundAndForegroundColorsSceneHelper, SavesAndRestoresEveryColourButHistology)
{
    C source = distinctColors();
    const uint8_t histology[3] = {1, 2, 3};
    source.setColorForegroundHistologyView(histology);
    SceneAttributes attributes(SceneTypeEnum::SCENE_TYPE_FULL, nullptr);
    BackgroundAndForegroundColorsSceneHelper saver(source);
    SceneClass* saved = saver.saveToScene(&attributes, "backgroundAndForegroundColors");
    EXPECT_EQ(saved->getClassName(), "BackgroundAndForegroundColorsSceneHelper");
    EXPECT_EQ(saved->getVersionNumber(), 2);
    EXPECT_EQ(saved->getNumberOfObjects(), 14);
    EXPECT_EQ(saved->getPrimitiveArray("m_colorForegroundHistology"), nullptr);
    const std::unique_ptr<SceneClass> sc = throughXml(saved);
    ASSERT_NE(sc, nullptr);

    C target;
    const uint8_t targetHistology[3] = {9, 8, 7};
    target.setColorBackgroundHistologyView(targetHistology);
    BackgroundAndForegroundColorsSceneHelper restorer(target);
    EXPECT_FALSE(restorer.wasRestoredFromScene());
    restorer.restoreFromScene(&attributes, sc.get());
    EXPECT_TRUE(restorer.wasRestoredFromScene());

    C expected = source;
    const uint8_t defaultWhite[3] = {255, 255, 255};
    expected.setColorForegroundHistologyView(defaultWhite);
    expected.setColorBackgroundHistologyView(targetHistology);
    EXPECT_TRUE(target == expected);
    EXPECT_EQ(restorer.toString(), "BackgroundAndForegroundColorsSceneHelper");

    restorer.saveToScene(&attributes, "again");
    EXPECT_FALSE(restorer.wasRestoredFromScene());
}

TEST(BackgroundAndForegroundColorsSceneHelper, VersionOneTakesWindowColoursFromSurface)
{
    SceneAttributes attributes(SceneTypeEnum::SCENE_TYPE_FULL, nullptr);
    for (int32_t version : {0, 1, 2}) {
        SCOPED_TRACE(version);
        C source = distinctColors();
        std::unique_ptr<SceneClass> saved(
            BackgroundAndForegroundColorsSceneHelper(source).saveToScene(&attributes, "c"));
        SceneClass old("c", "BackgroundAndForegroundColorsSceneHelper", version);
        for (int32_t i = 0; i < saved->getNumberOfObjects(); i++) {
            old.addChild(saved->getObjectAtIndex(i)->clone());
        }
        C target;
        BackgroundAndForegroundColorsSceneHelper helper(target);
        helper.restoreFromScene(&attributes, &old);
        EXPECT_TRUE(helper.wasRestoredFromScene());
        const bool fromSurface = (version <= 1);
        EXPECT_EQ(rgb(target, &C::getColorBackgroundWindow),
                  rgb(source, fromSurface ? &C::getColorBackgroundSurfaceView : &C::getColorBackgroundWindow));
        EXPECT_EQ(rgb(target, &C::getColorForegroundWindow),
                  rgb(source, fromSurface ? &C::getColorForegroundSurfaceView : &C::getColorForegroundWindow));
        EXPECT_EQ(rgb(target, &C::getColorBackgroundSurfaceView), rgb(source, &C::getColorBackgroundSurfaceView));
    }
}

TEST(BackgroundAndForegroundColorsSceneHelper, MissingMembersAndMissingClass)
{
    SceneAttributes attributes(SceneTypeEnum::SCENE_TYPE_FULL, nullptr);
    C target = distinctColors();
    const uint8_t histology[3] = {1, 2, 3};
    target.setColorBackgroundHistologyView(histology);
    BackgroundAndForegroundColorsSceneHelper helper(target);

    SceneClass empty("c", "BackgroundAndForegroundColorsSceneHelper", 2);
    helper.restoreFromScene(&attributes, &empty);
    EXPECT_TRUE(helper.wasRestoredFromScene());
    EXPECT_EQ(rgb(target, &C::getColorForegroundWindow), (RGB{255, 255, 255}));
    EXPECT_EQ(rgb(target, &C::getColorBackgroundVolumeView), (RGB{0, 0, 0}));
    // The missing-member default differs from the colour set's own defaults for these two.
    EXPECT_EQ(rgb(target, &C::getColorChartHistogramThreshold), (RGB{0, 0, 0}));
    EXPECT_EQ(rgb(target, &C::getColorChartMatrixGridLines), (RGB{0, 0, 0}));
    EXPECT_EQ(rgb(target, &C::getColorBackgroundHistologyView), (RGB{1, 2, 3}));

    helper.restoreFromScene(&attributes, nullptr);
    EXPECT_FALSE(helper.wasRestoredFromScene());
    EXPECT_TRUE(target == C());
}
