#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "BoundingBox.h"

using namespace pelio;

namespace {

const float MAXf = std::numeric_limits<float>::max();
const float INFf = std::numeric_limits<float>::infinity();
const float NaNf = std::numeric_limits<float>::quiet_NaN();

void expectBounds(const BoundingBox& box, const std::array<float, 6>& expected)
{
    for (int i = 0; i < 6; i++) {
        EXPECT_EQ(box.getBounds()[i], expected[i]) << "bound " << i;
    }
}

} // namespace

TEST(BoundingBox, ResetStates)
{
    BoundingBox box;
    expectBounds(box, {MAXf, -MAXf, MAXf, -MAXf, MAXf, -MAXf});
    EXPECT_FALSE(box.isValid());
    EXPECT_EQ(box.getDifferenceX(), -INFf);
    EXPECT_EQ(box.getCenterX(), 0.0f);
    box.resetZeros();
    expectBounds(box, {0, 0, 0, 0, 0, 0});
    box.resetWithMaximumExtent();
    expectBounds(box, {-MAXf, MAXf, -MAXf, MAXf, -MAXf, MAXf});
    EXPECT_TRUE(box.isValid());
    box.resetForUpdate();
    expectBounds(box, {MAXf, -MAXf, MAXf, -MAXf, MAXf, -MAXf});
}

TEST(BoundingBox, UpdateAndValidity)
{
    BoundingBox box;
    box.update(1, 2, 3);
    expectBounds(box, {1, 1, 2, 2, 3, 3});
    EXPECT_FALSE(box.isValid()); // a single point has no extent
    const float p[3] = {4, 5, 6};
    box.update(p);
    EXPECT_TRUE(box.isValid());
    box.update(std::array<float, 3>{NaNf, 0, 10}); // NaN changes nothing on its axis
    expectBounds(box, {1, 4, 0, 5, 3, 10});

    BoundingBox partial;
    partial.updateExcludeNanInf(NaNf, 2, INFf);
    expectBounds(partial, {MAXf, -MAXf, 2, 2, MAXf, -MAXf});
    const float q[3] = {-INFf, 7, 1};
    partial.updateExcludeNanInf(q);
    expectBounds(partial, {MAXf, -MAXf, 2, 7, 1, 1});

    BoundingBox flat;
    flat.set(0, 1, 0, 1, 2, 2);
    EXPECT_FALSE(flat.isValid());
    EXPECT_TRUE(flat.isValid2D());
    EXPECT_TRUE(flat.isValidTwoAxis());
    flat.set(0, 1, 3, 3, 2, 2);
    EXPECT_FALSE(flat.isValid2D());
    EXPECT_FALSE(flat.isValidTwoAxis());
}

TEST(BoundingBox, SettingOrdersOnlyThroughSet)
{
    BoundingBox box;
    box.set(5, 1, 0, 1, 0, 1);
    EXPECT_EQ(box.getMinX(), 1.0f);
    EXPECT_EQ(box.getMaxX(), 5.0f);
    const float raw[6] = {5, 1, 0, 1, 0, 1};
    const BoundingBox kept(raw);
    EXPECT_EQ(kept.getMinX(), 5.0f);
    EXPECT_EQ(kept.getMaxX(), 1.0f);

    const float xyz[9] = {1, 2, 3, -1, 8, 0, 4, 4, 4};
    box.set(xyz, 3);
    expectBounds(box, {-1, 4, 2, 8, 0, 4});
    const float a[3] = {0, 0, 0}, b[3] = {1, 0, 0}, c[3] = {1, 1, 0}, d[3] = {0, 1, -1};
    box.set(a, b, c, d);
    expectBounds(box, {0, 1, 0, 1, -1, 0});
    box.setMaxZ(-5);
    EXPECT_EQ(box.getMaxZ(), -5.0f);

    BoundingBox copy(box);
    EXPECT_EQ(copy.getMaxZ(), -5.0f);
    copy = copy;
    EXPECT_EQ(copy.getMaxZ(), -5.0f);
}

TEST(BoundingBox, Queries)
{
    BoundingBox box;
    box.set(0, 2, -1, 3, 10, 11);
    EXPECT_EQ(box.getDifferenceY(), 4.0f);
    EXPECT_EQ(box.getMaximumDifferenceOfXYZ(), 4.0f);
    float center[3];
    box.getCenter(center);
    EXPECT_EQ(center[0], 1.0f);
    EXPECT_EQ(center[1], 1.0f);
    EXPECT_EQ(center[2], 10.5f);
    EXPECT_EQ(box.getMinXYZ()[1], -1.0f);
    EXPECT_EQ(box.getMaxXYZ()[2], 11.0f);
    float bounds[6];
    box.getBounds(bounds);
    EXPECT_EQ(bounds[4], 10.0f);

    const float onFace[3] = {2, 0, 10.5f}, outside[3] = {1, 1, 12};
    EXPECT_TRUE(box.isCoordinateWithinBoundingBox(onFace));
    EXPECT_FALSE(box.isCoordinateWithinBoundingBox(outside));

    float f[3] = {-5, 1, 20};
    box.limitCoordinateToBoundingBox(f);
    EXPECT_EQ(f[0], 0.0f);
    EXPECT_EQ(f[1], 1.0f);
    EXPECT_EQ(f[2], 11.0f);
    double dd[3] = {0.1, 9, -9};
    box.limitCoordinateToBoundingBox(dd);
    EXPECT_EQ(dd[0], 0.1);
    EXPECT_EQ(dd[1], 3.0);
    EXPECT_EQ(dd[2], 10.0);

    BoundingBox sample;
    sample.set(0, 1, 0, 2.5f, 0, 3);
    EXPECT_EQ((sample.toString()).toStdString(), "BoundingBox=[x=(0,1), y=(0,2.5), z=(0,3)]");
    sample.set(-1e-7f, 1234567, 0, 0, NaNf, 0.1f);
    EXPECT_EQ((sample.toString()).toStdString(), "BoundingBox=[x=(-1e-07,1.23457e+06), y=(0,0), z=(nan,0.1)]");
}

TEST(BoundingBox, IntersectsXY)
{
    BoundingBox a, b, c;
    a.set(0, 1, 0, 1, 0, 0);
    b.set(1, 2, 0, 1, 5, 6); // touches along an edge
    c.set(0.5f, 2, 0.5f, 2, 50, 60);
    EXPECT_FALSE(a.intersectsXY(b));
    EXPECT_FALSE(b.intersectsXY(a));
    EXPECT_TRUE(a.intersectsXY(c)); // Z ignored
    EXPECT_TRUE(c.intersectsXY(a));
    BoundingBox empty;
    EXPECT_TRUE(empty.intersectsXY(empty));
    EXPECT_FALSE(empty.intersectsXY(BoundingBox()));
}

TEST(BoundingBox, Union)
{
    BoundingBox a, b;
    a.set(0, 1, 0, 1, 0, 1);
    b.set(-1, 0.5f, 2, 3, 0.2f, 0.3f);
    a.unionOperation(b);
    expectBounds(a, {-1, 1, 0, 3, 0, 1});

    BoundingBox empty;
    empty.unionOperation(b); // an empty receiver takes over the other's bounds
    expectBounds(empty, {-1, 0.5f, 2, 3, 0.2f, 0.3f});

    b.unionOperation(BoundingBox()); // an empty other spreads to the maximum extent
    expectBounds(b, {-MAXf, MAXf, -MAXf, MAXf, -MAXf, MAXf});

    a.unionOperation(a);
    expectBounds(a, {-1, 1, 0, 3, 0, 1});
}
