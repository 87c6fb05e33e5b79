#include <gtest/gtest.h>

#include "TileTabsBrowserTabGeometry.h"

using namespace pelio;

namespace {

void expectBounds(const TileTabsBrowserTabGeometry& g, float minX, float maxX, float minY, float maxY)
{
    EXPECT_EQ(g.getMinX(), minX);
    EXPECT_EQ(g.getMaxX(), maxX);
    EXPECT_EQ(g.getMinY(), minY);
    EXPECT_EQ(g.getMaxY(), maxY);
}

} // namespace

TEST(TileTabsBrowserTabGeometry, DefaultRectangleStepsAlongDiagonalWithinLimits)
{
    struct Case
    {
        int32_t tab;
        float min;
    };
    for (const Case c : {Case{0, 10}, Case{1, 15}, Case{12, 70}, Case{13, 75}, Case{14, 75}, Case{99, 75}, Case{-1, 5},
                         Case{-50, 5}}) {
        SCOPED_TRACE(c.tab);
        const TileTabsBrowserTabGeometry g(c.tab);
        expectBounds(g, c.min, c.min + 20, c.min, c.min + 20);
        EXPECT_EQ(g.getTabIndex(), c.tab);
        EXPECT_EQ(g.getStackingOrder(), c.tab);
        EXPECT_TRUE(g.isDisplayed());
        EXPECT_EQ(g.getBackgroundType(), TileTabsLayoutBackgroundTypeEnum::OPAQUE_BG);
    }
}

TEST(TileTabsBrowserTabGeometry, EdgeSettersKeepOnePercentAndSetBoundsDoesNot)
{
    TileTabsBrowserTabGeometry g(0);
    g.setMinX(50);
    EXPECT_EQ(g.getMinX(), 50);
    EXPECT_EQ(g.getMaxX(), 51);
    g.setMaxX(20);
    EXPECT_EQ(g.getMaxX(), 20);
    EXPECT_EQ(g.getMinX(), 19);

    g.setMinY(50);
    g.setMaxY(50);
    EXPECT_EQ(g.getMinY(), 49);
    EXPECT_EQ(g.getMaxY(), 50);

    g.setBounds(60, 40, 30, 30);
    expectBounds(g, 60, 40, 30, 30);
    float a, b, c, d;
    g.getBounds(a, b, c, d);
    EXPECT_EQ(a, 60);
    EXPECT_EQ(b, 40);
    EXPECT_EQ(c, 30);
    EXPECT_EQ(d, 30);
}

TEST(TileTabsBrowserTabGeometry, CentreSizeAndViewport)
{
    TileTabsBrowserTabGeometry g(0);
    EXPECT_EQ(g.getCenterX(), 20);
    EXPECT_EQ(g.getWidth(), 20);
    g.setCenterX(50);
    g.setCenterY(25);
    expectBounds(g, 40, 60, 15, 35);
    g.setWidth(50);
    g.setHeight(10);
    expectBounds(g, 25, 75, 20, 30);

    const TileTabsBrowserTabGeometry tab0(0);
    int32_t vp[4];
    tab0.getWindowViewport(1000, 500, vp);
    EXPECT_EQ(vp[0], 100);
    EXPECT_EQ(vp[1], 50);
    EXPECT_EQ(vp[2], 200);
    EXPECT_EQ(vp[3], 100);
}

TEST(TileTabsBrowserTabGeometry, IntersectionExcludesSharedEdges)
{
    TileTabsBrowserTabGeometry a(0);
    a.setBounds(0, 10, 0, 10);
    TileTabsBrowserTabGeometry b(1);
    b.setBounds(10, 20, 0, 10);
    EXPECT_FALSE(a.intersectionTest(&b));
    EXPECT_FALSE(b.intersectionTest(&a));
    b.setBounds(9, 20, 9, 20);
    EXPECT_TRUE(a.intersectionTest(&b));
    EXPECT_TRUE(b.intersectionTest(&a));
    b.setBounds(0, 10, 10, 20);
    EXPECT_FALSE(a.intersectionTest(&b));
    EXPECT_TRUE(a.intersectionTest(&a));
}

TEST(TileTabsBrowserTabGeometry, CopiesCarryEveryField)
{
    TileTabsBrowserTabGeometry g(3);
    g.setBounds(1, 2, 3, 4);
    g.setDisplayed(false);
    g.setStackingOrder(-7);
    g.setBackgroundType(TileTabsLayoutBackgroundTypeEnum::TRANSPARENT_BG);

    const TileTabsBrowserTabGeometry copied(g);
    TileTabsBrowserTabGeometry assigned(9);
    assigned = g;
    TileTabsBrowserTabGeometry viaCopy(8);
    viaCopy.copyGeometry(g);
    for (const TileTabsBrowserTabGeometry* c :
         std::initializer_list<const TileTabsBrowserTabGeometry*>{&copied, &assigned, &viaCopy}) {
        EXPECT_EQ(c->toString(), g.toString());
        EXPECT_EQ(c->getTabIndex(), 3);
        expectBounds(*c, 1, 2, 3, 4);
    }
    EXPECT_EQ(g.toString(), "TileTabsBrowserTabGeometry: m_displayFlag=false m_tabIndex=3 m_minX=1 m_maxX=2 "
                            "m_minY=3 m_maxY=4 m_stackingOrder=-7 m_backgroundType=TRANSPARENT_BG");
}
