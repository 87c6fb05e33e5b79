#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>

#include "LogManager.h"
#include "MathFunctions.h"
#include "PelioLogger.h"
#include "Plane.h"

using namespace pelio;

namespace {

void expect3(const float* v, const float x, const float y, const float z, const float tol = 1e-5f)
{
    EXPECT_NEAR(v[0], x, tol);
    EXPECT_NEAR(v[1], y, tol);
    EXPECT_NEAR(v[2], z, tol);
}

/// Standard error written while running f, with the product logger present.
template <typename F> std::string stderrOf(F f)
{
    if (PelioLogger::logger == nullptr) {
        LogManager::createLogManager();
    }
    testing::internal::CaptureStderr();
    f();
    return testing::internal::GetCapturedStderr();
}

const float ORIGIN[3] = {0, 0, 0}, X1[3] = {1, 0, 0}, Y1[3] = {0, 1, 0};

} // namespace

TEST(Plane, ThreePointsGiveRightHandedNormal)
{
    const Plane ccw(ORIGIN, X1, Y1);
    ASSERT_TRUE(ccw.isValidPlane());
    float n[3];
    ccw.getNormalVector(n);
    expect3(n, 0, 0, 1);
    const float viewer[3] = {0.2f, 0.2f, 5};
    EXPECT_DOUBLE_EQ(ccw.signedDistanceToPlane(viewer), 5.0);
    EXPECT_EQ((ccw.toString()).toStdString(), "0x + 0y + 1z + 0");

    const Plane cw(ORIGIN, Y1, X1);
    EXPECT_NEAR(cw.getNormalVector()[2], -1.0f, 1e-7f);
    EXPECT_DOUBLE_EQ(cw.signedDistanceToPlane(viewer), -5.0);
    EXPECT_DOUBLE_EQ(cw.absoluteDistanceToPlane(viewer), 5.0);

    const float c3[3] = {2, 0, 0};
    const Plane collinear(ORIGIN, X1, c3);
    EXPECT_FALSE(collinear.isValidPlane());
    EXPECT_EQ((collinear.toString()).toStdString(), "invalid");
    EXPECT_EQ((collinear.toFormattedString()).toStdString(), "");
    AString abcd = "x", point = "y";
    EXPECT_FALSE(collinear.toAbcdAndPointXYZ(abcd, point));
    EXPECT_TRUE(abcd.isEmpty() && point.isEmpty());
    // an invalid plane with zero coefficients crosses nothing
    float out[3];
    const float a[3] = {0, 0, -1}, b[3] = {0, 0, 1};
    EXPECT_FALSE(collinear.lineSegmentIntersectPlane(a, b, out));
    EXPECT_FALSE(Plane().isValidPlane());
}

TEST(Plane, OtherConstructorsAndQueries)
{
    const float normal[3] = {0, 0, 2}, point[3] = {1, 1, 3};
    const Plane unnormalised(normal, point);
    EXPECT_TRUE(unnormalised.isValidPlane());
    double A, B, C, D;
    unnormalised.getPlane(A, B, C, D);
    EXPECT_EQ(C, 2.0); // kept as given
    EXPECT_EQ(D, -6.0);
    const float zero[3] = {0, 0, 0};
    EXPECT_FALSE(Plane(zero, point).isValidPlane());

    const float p[3] = {1, 2, 2};
    const Plane coeff(0, 0, 1, -2, p);
    EXPECT_TRUE(coeff.isValidPlane());
    EXPECT_EQ((coeff.toString()).toStdString(), "0x + 0y + 1z + -2");
    AString abcd, pointText;
    EXPECT_TRUE(coeff.toAbcdAndPointXYZ(abcd, pointText));
    EXPECT_EQ((abcd).toStdString(), "A=0, B=0, C=1, D=-2");
    EXPECT_EQ((pointText).toStdString(), "Point on Plane: 1, 2, 2");
    EXPECT_FALSE(Plane(0, 0, 0, 5, p).isValidPlane());

    const Plane tenth(0.1f, 0, 0, 0, p);
    const std::array<double, 4> eq = tenth.getPlaneEquation();
    EXPECT_EQ(eq[0], static_cast<double>(0.1f));

    // copies are independent and complete
    Plane copy = coeff;
    copy.shiftPlane(1.0);
    EXPECT_EQ((coeff.toString()).toStdString(), "0x + 0y + 1z + -2");
    EXPECT_EQ((copy.toString()).toStdString(), "0x + 0y + 1z + -1");
    copy = copy;
    EXPECT_TRUE(copy.isValidPlane());
}

TEST(Plane, ProjectionsLieOnThePlane)
{
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> dist(-50.0f, 50.0f);
    for (int i = 0; i < 30; i++) {
        float p[3][3], q[3];
        for (auto& pt : p) {
            for (float& c : pt) {
                c = dist(rng);
            }
        }
        for (float& c : q) {
            c = dist(rng);
        }
        const Plane plane(p[0], p[1], p[2]);
        ASSERT_TRUE(plane.isValidPlane());
        // the three points are on it
        for (const auto& pt : p) {
            EXPECT_NEAR(plane.signedDistanceToPlane(pt), 0.0, 1e-3);
        }
        const Vector3D proj = plane.projectPointToPlane(q);
        EXPECT_NEAR(plane.signedDistanceToPlane(&proj[0]), 0.0, 1e-3);
        // q - projection is along the normal and as long as q's distance
        const Vector3D offset = Vector3D(q) - proj;
        EXPECT_NEAR(offset.dot(plane.getNormalVector()), plane.signedDistanceToPlane(q), 1e-3);
        EXPECT_NEAR(offset.length(), plane.absoluteDistanceToPlane(q), 1e-3);

        // a segment from q to its mirror image crosses the plane at the projection
        const Vector3D mirror = proj - offset;
        float crossing[3];
        ASSERT_TRUE(plane.lineSegmentIntersectPlane(q, &mirror[0], crossing));
        expect3(crossing, proj[0], proj[1], proj[2], 1e-3f);
    }
}

TEST(Plane, SegmentTriangleAndRayCrossings)
{
    const float p[3] = {0, 0, 2};
    const Plane z2(0, 0, 1, -2, p);
    float out[3] = {-9, -9, -9};
    const float below[3] = {1, 1, 0}, onPlane[3] = {3, 3, 2}, above[3] = {1, 1, 4}, high[3] = {1, 1, 9};
    ASSERT_TRUE(z2.lineSegmentIntersectPlane(below, onPlane, out)); // ends exactly on the plane
    expect3(out, 3, 3, 2);
    ASSERT_TRUE(z2.lineSegmentIntersectPlane(below, above, out));
    expect3(out, 1, 1, 2);
    out[0] = -9;
    EXPECT_FALSE(z2.lineSegmentIntersectPlane(above, high, out));
    EXPECT_FALSE(z2.lineSegmentIntersectPlane(above, above, out)); // parallel (zero length)
    EXPECT_EQ(out[0], -9.0f);

    float o1[3], o2[3];
    const float t1[3] = {0, 0, 0}, t2[3] = {4, 0, 4}, t3[3] = {0, 4, 4};
    ASSERT_TRUE(z2.triangleIntersectPlane(t1, t2, t3, o1, o2));
    expect3(o1, 2, 0, 2); // edge t1-t2 first
    expect3(o2, 0, 2, 2); // then t3-t1 (t2-t3 lies above the plane)
    const float u1[3] = {0, 0, 3}, u2[3] = {4, 0, 4}, u3[3] = {0, 4, 5};
    EXPECT_FALSE(z2.triangleIntersectPlane(u1, u2, u3, o1, o2));
    const float v1[3] = {0, 0, 2}, v2[3] = {4, 0, 4}, v3[3] = {0, 4, 0};
    ASSERT_TRUE(z2.triangleIntersectPlane(v1, v2, v3, o1, o2)); // through a vertex
    expect3(o1, 0, 0, 2);

    float hit[3], distance = -1;
    const float origin[3] = {1, 1, -3}, dir[3] = {0, 0, 10};
    ASSERT_TRUE(z2.rayIntersection(origin, dir, hit, distance));
    expect3(hit, 1, 1, 2);
    EXPECT_FLOAT_EQ(distance, 5.0f);
    const float backwards[3] = {0, 0, -0.5f};
    ASSERT_TRUE(z2.rayIntersection(origin, backwards, hit, distance));
    EXPECT_FLOAT_EQ(distance, -5.0f);
    const float flat[3] = {1, 0, 0};
    distance = 42;
    EXPECT_FALSE(z2.rayIntersection(origin, flat, hit, distance));
    EXPECT_EQ(distance, 42.0f);
    Vector3D hitV;
    ASSERT_TRUE(z2.rayIntersection(Vector3D(origin), Vector3D(dir), hitV, distance));
    EXPECT_FLOAT_EQ(hitV[2], 2.0f);
}

TEST(Plane, ShiftAndInvert)
{
    const float p[3] = {0, 0, 2};
    Plane plane(0, 0, 1, -2, p);
    plane.shiftPlane(1.0);
    const float q[3] = {5, 5, 1};
    EXPECT_DOUBLE_EQ(plane.signedDistanceToPlane(q), 0.0); // z = 2 became z = 1
    plane.invertNormalVector();
    double A, B, C, D;
    plane.getPlane(A, B, C, D);
    EXPECT_EQ(C, -1.0);
    EXPECT_EQ(D, -1.0); // D is kept
    EXPECT_EQ(plane.getNormalVector()[2], -1.0f);
}

TEST(Plane, TextFormRoundTrip)
{
    const float p[3] = {1, 2, 2};
    const Plane plane(0, 0, 1, -2, p);
    const AString text = plane.toFormattedString();
    EXPECT_EQ((text).toStdString(), "0.00000000 0.00000000 1.00000000 -2.00000000 1.00000000 2.00000000 2.00000000 "
                                    "1.00000000");
    const Plane back = Plane::fromFormattedString(text);
    EXPECT_TRUE(back.isValidPlane());
    EXPECT_EQ(back.toFormattedString(), text);

    std::mt19937 rng(9);
    std::uniform_real_distribution<float> dist(-100.0f, 100.0f);
    for (int i = 0; i < 20; i++) {
        float pts[3][3];
        for (auto& pt : pts) {
            for (float& c : pt) {
                c = dist(rng);
            }
        }
        const Plane random(pts[0], pts[1], pts[2]);
        const AString formatted = random.toFormattedString();
        const Plane reread = Plane::fromFormattedString(formatted);
        ASSERT_TRUE(reread.isValidPlane()) << formatted.toStdString();
        EXPECT_EQ(reread.toFormattedString(), formatted);
        EXPECT_NEAR(reread.signedDistanceToPlane(pts[1]), 0.0, 1e-3);
    }
}

TEST(Plane, TextFormRejectsBadInput)
{
    const char* bad[] = {"0 0 1 -2 1 2 2", "0 0 1 -2 1 2 2 0", "", "0 0 1 -2 1 2 2 1 5"};
    for (const char* text : bad) {
        Plane plane;
        const std::string err = stderrOf([&] { plane = Plane::fromFormattedString(text); });
        EXPECT_FALSE(plane.isValidPlane()) << text;
        EXPECT_NE(err.find(std::string("SEVERE: ERROR: Unable to decode Plane from string \"") + text + "\""),
                  std::string::npos)
            << err;
    }
    // numbers may be separated by other characters; a zero normal reads back as an invalid plane
    EXPECT_TRUE(Plane::fromFormattedString("0,0,1,-2;1 2 2 1").isValidPlane());
    EXPECT_FALSE(Plane::fromFormattedString("0 0 0 -2 1 2 2 1").isValidPlane());
}

TEST(Plane, Orthogonality)
{
    const Vector3D x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    AString message = "untouched";
    EXPECT_TRUE(Plane::arePlanesOrthogonal(x, y, z, &message));
    EXPECT_EQ((message).toStdString(), "untouched");
    EXPECT_TRUE(Plane::arePlanesOrthogonal(x, y, -z));
    EXPECT_FALSE(Plane::arePlanesOrthogonal(x, x, z, &message));
    EXPECT_EQ((message).toStdString(), "Planes one and two are not 90 degrees; dot product=1, angle=0 degrees");

    const Vector3D d = Vector3D(1, 1, 0).normal();
    EXPECT_FALSE(Plane::arePlanesOrthogonal(d, x, x, &message));
    EXPECT_EQ((message).toStdString(),
              "Planes one and two are not 90 degrees; dot product=0.707107, angle=45 degrees\n"
              "Planes one and three are not 90 degrees; dot product=0.707107, angle=45 degrees\n"
              "Planes two and three are not 90 degrees; dot product=1, angle=0 degrees");
    EXPECT_FALSE(Plane::arePlanesOrthogonal(x, y, Vector3D(0, 0, 0), &message));
    EXPECT_EQ((message).toStdString(),
              "Vector formed by cross product of first two vectors not aligned with third plane, "
              "should be 0 or 180; dot product=0, angle=90 degrees.");
}

TEST(Plane, AngleBetweenPlanes)
{
    const Plane up(ORIGIN, X1, Y1), down(ORIGIN, Y1, X1);
    const float z1[3] = {0, 0, 1};
    const Plane wall(ORIGIN, X1, z1);
    bool valid = false;
    EXPECT_FLOAT_EQ(Plane::angleDegreesOfPlaneNormalVectors(up, down, &valid), 180.0f);
    EXPECT_TRUE(valid);
    EXPECT_FLOAT_EQ(Plane::angleDegreesOfPlaneNormalVectors(up, up, &valid), 0.0f);
    EXPECT_FLOAT_EQ(Plane::angleDegreesOfPlaneNormalVectors(up, wall, &valid), 90.0f);

    const Plane invalid;
    std::string err = stderrOf([&] { EXPECT_EQ(Plane::angleDegreesOfPlaneNormalVectors(up, invalid, &valid), 0); });
    EXPECT_FALSE(valid);
    EXPECT_TRUE(err.empty()) << err;
    err = stderrOf([&] { EXPECT_EQ(Plane::angleDegreesOfPlaneNormalVectors(invalid, up), 0); });
    EXPECT_NE(err.find("SEVERE: Program error: Plane p1 is invalid."), std::string::npos) << err;
    err = stderrOf([&] { EXPECT_EQ(Plane::angleDegreesOfPlaneNormalVectors(up, invalid), 0); });
    EXPECT_NE(err.find("SEVERE: Program error: Plane p2 is invalid."), std::string::npos) << err;
}

TEST(Plane, SelfCheckPasses)
{
    std::ostringstream out;
    Plane::unitTest(out, false);
    EXPECT_EQ(out.str(), "Plane::unitTest is starting\nPlane::unitTest has ended\n");
}
