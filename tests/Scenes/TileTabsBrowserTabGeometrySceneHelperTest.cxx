#include <gtest/gtest.h>

#include <memory>

#include "SceneAttributes.h"
#include "SceneClass.h"
#include "TileTabsBrowserTabGeometry.h"
#include "TileTabsBrowserTabGeometrySceneHelper.h"

using namespace pelio;

using BG = TileTabsLayoutBackgroundTypeEnum;

TEST(TileTabsBrowserTabGeometrySceneHelper, SavesAndRestoresEveryField)
{
    TileTabsBrowserTabGeometry source(4);
    source.setBounds(12.5f, 40.25f, -3.0f, 110.0f);
    source.setDisplayed(false);
    source.setStackingOrder(-9);
    source.setBackgroundType(BG::TRANSPARENT_BG);
    SceneAttributes attributes(SceneTypeEnum::SCENE_TYPE_FULL, nullptr);
    std::unique_ptr<SceneClass> sc(
        TileTabsBrowserTabGeometrySceneHelper(&source).saveToScene(&attributes, "m_manualLayoutTabGeometry"));
    EXPECT_EQ(sc->getName(), "m_manualLayoutTabGeometry");
    EXPECT_EQ(sc->getClassName(), "TileTabsBrowserTabGeometrySceneHelper");
    EXPECT_EQ(sc->getVersionNumber(), 1);
    EXPECT_EQ(sc->getEnumeratedTypeValueAsString("m_backgroundType"), "TRANSPARENT_BG");

    TileTabsBrowserTabGeometry target(0);
    TileTabsBrowserTabGeometrySceneHelper helper(&target);
    EXPECT_EQ(helper.toString(), "TileTabsBrowserTabGeometrySceneHelper");
    helper.restoreFromScene(&attributes, sc.get());
    EXPECT_EQ(target.toString(), source.toString());
    EXPECT_EQ(target.getTabIndex(), 4);

    helper.restoreFromScene(&attributes, nullptr);
    EXPECT_EQ(target.toString(), source.toString());
}

TEST(TileTabsBrowserTabGeometrySceneHelper, MissingMembersKeepConstructionValuesAndShowTheTab)
{
    TileTabsBrowserTabGeometry target(2);
    target.setDisplayed(false);
    target.setBounds(1, 2, 3, 4);
    target.setStackingOrder(50);
    TileTabsBrowserTabGeometrySceneHelper helper(&target);
    // Changes after construction are not the fallback: the values held at construction are.
    target.setStackingOrder(60);

    SceneClass sc("m_manualLayoutTabGeometry", "TileTabsBrowserTabGeometrySceneHelper", 1);
    sc.addFloat("m_maxX", 70.0f);
    sc.addEnumeratedType("m_backgroundType", "TRANSPARENT");
    SceneAttributes attributes(SceneTypeEnum::SCENE_TYPE_FULL, nullptr);
    helper.restoreFromScene(&attributes, &sc);
    EXPECT_TRUE(target.isDisplayed());
    EXPECT_EQ(target.getMinX(), 1);
    EXPECT_EQ(target.getMaxX(), 70);
    EXPECT_EQ(target.getStackingOrder(), 50);
    EXPECT_EQ(target.getBackgroundType(), BG::TRANSPARENT_BG);

    sc.addBoolean("m_displayFlag", false);
    helper.restoreFromScene(&attributes, &sc);
    EXPECT_FALSE(target.isDisplayed());
}
