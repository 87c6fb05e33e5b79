#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "AString.h"
#include "Vector3D.h"

using namespace pelio;

namespace {

void expectVector(const Vector3D& v, const float x, const float y, const float z, const float tol = 0.0f)
{
    EXPECT_NEAR(v[0], x, tol);
    EXPECT_NEAR(v[1], y, tol);
    EXPECT_NEAR(v[2], z, tol);
}

} // namespace

TEST(Vector3D, ConstructionIndexingAndArithmetic)
{
    expectVector(Vector3D(), 0, 0, 0);
    const float xyz[3] = {1.0f, -2.0f, 3.5f};
    Vector3D v(xyz);
    expectVector(v, 1, -2, 3.5f);
    // the components are contiguous so the first one's address serves as a float array
    EXPECT_EQ(&v[0] + 1, &v[1]);
    EXPECT_EQ(&v[0] + 2, &v[int64_t(2)]);

    Vector3D w;
    w = xyz;
    expectVector(w, 1, -2, 3.5f);
    w.fill(4.0f);
    expectVector(w, 4, 4, 4);
    w.set(1, 2, 3);
    expectVector(w + v, 2, 0, 6.5f);
    expectVector(w - v, 0, 4, -0.5f);
    expectVector(w * 2.0f, 2, 4, 6);
    expectVector(2.0f * w, 2, 4, 6);
    expectVector(w / 2.0f, 0.5f, 1, 1.5f);

    Vector3D u(1, 2, 3);
    (u += Vector3D(1, 1, 1)) *= 2.0f;
    expectVector(u, 4, 6, 8);
    (u -= Vector3D(2, 2, 2)) /= 2.0f;
    expectVector(u, 1, 2, 3);

    const Vector3D neg = -Vector3D(0, 1, -2);
    EXPECT_TRUE(std::signbit(neg[0])); // 0 becomes -0
    expectVector(neg, 0, -1, 2);

    // division by zero follows floating-point rules
    const Vector3D inf = Vector3D(1, -1, 0) / 0.0f;
    EXPECT_TRUE(std::isinf(inf[0]) && inf[0] > 0);
    EXPECT_TRUE(std::isinf(inf[1]) && inf[1] < 0);
    EXPECT_TRUE(std::isnan(inf[2]));
}

TEST(Vector3D, ProductsAndMeasures)
{
    const Vector3D x(1, 0, 0), y(0, 1, 0);
    expectVector(x.cross(y), 0, 0, 1); // right-handed
    expectVector(y.cross(x), 0, 0, -1);
    EXPECT_FLOAT_EQ(Vector3D(1, 2, 3).dot(Vector3D(4, -5, 6)), 12.0f);
    EXPECT_FLOAT_EQ(Vector3D(3, 4, 0).length(), 5.0f);
    EXPECT_FLOAT_EQ(Vector3D(3, 4, 0).lengthsquared(), 25.0f);

    float len = -1.0f;
    expectVector(Vector3D(3, 4, 0).normal(&len), 0.6f, 0.8f, 0.0f, 1e-7f);
    EXPECT_FLOAT_EQ(len, 5.0f);
    expectVector(Vector3D().normal(&len), 0, 0, 0);
    EXPECT_EQ(len, 0.0f);
}

TEST(Vector3D, LexicographicOrder)
{
    EXPECT_TRUE(Vector3D(1, 2, 3) < Vector3D(1, 2, 4));
    EXPECT_FALSE(Vector3D(1, 3, 0) < Vector3D(1, 2, 9));
    EXPECT_TRUE(Vector3D(0, 9, 9) < Vector3D(1, 0, 0));
    EXPECT_FALSE(Vector3D(1, 2, 3) < Vector3D(1, 2, 3));

    std::map<Vector3D, int> keyed;
    keyed[Vector3D(1, 2, 3)] = 1;
    keyed[Vector3D(1, 2, 3)] = 2;
    keyed[Vector3D(0, 5, 5)] = 3;
    ASSERT_EQ(keyed.size(), 2u);
    EXPECT_EQ(keyed.begin()->second, 3);
}

TEST(Vector3D, DistanceToLineAndSegment)
{
    struct Case
    {
        Vector3D point, p1, p2;
        bool segment;
        float distance;
        Vector3D nearest;
    };
    const Case cases[] = {
        {{5, 3, 0}, {0, 0, 0}, {10, 0, 0}, false, 3, {5, 0, 0}},
        {{15, 4, 0}, {0, 0, 0}, {10, 0, 0}, false, 4, {15, 0, 0}},
        {{15, 4, 0}, {0, 0, 0}, {10, 0, 0}, true, std::sqrt(41.0f), {10, 0, 0}}, // beyond p2
        {{-3, 4, 0}, {0, 0, 0}, {10, 0, 0}, true, 5, {0, 0, 0}},                 // before p1
        {{3, 4, 0}, {1, 1, 1}, {1, 1, 1}, false, std::sqrt(14.0f), {1, 1, 1}},   // coincident ends
        {{3, 4, 0}, {1, 1, 1}, {1, 1, 1}, true, std::sqrt(14.0f), {1, 1, 1}},
    };
    for (const Case& c : cases) {
        Vector3D nearest(99, 99, 99);
        const float d =
            c.segment ? c.point.distToLineSegment(c.p1, c.p2, &nearest) : c.point.distToLine(c.p1, c.p2, &nearest);
        EXPECT_NEAR(d, c.distance, 1e-5f) << c.point.toString();
        expectVector(nearest, c.nearest[0], c.nearest[1], c.nearest[2], 1e-5f);
        // the output is optional
        EXPECT_FLOAT_EQ(c.segment ? c.point.distToLineSegment(c.p1, c.p2) : c.point.distToLine(c.p1, c.p2), d);
    }
}

TEST(Vector3D, SignedAngle)
{
    const Vector3D x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    EXPECT_FLOAT_EQ(x.signedAngleRadians(y, z), float(M_PI_2));
    EXPECT_FLOAT_EQ(x.signedAngleRadians(y, -z), -float(M_PI_2));
    EXPECT_FLOAT_EQ(x.signedAngleRadians(x * 3.0f, z), 0.0f);
    EXPECT_FLOAT_EQ(x.signedAngleRadians(-x, z), float(M_PI)); // zero cross product keeps it positive
    EXPECT_FLOAT_EQ(x.signedAngleRadians(-x, -z), float(M_PI));
}

TEST(Vector3D, Average)
{
    expectVector(Vector3D::average({}), 0, 0, 0);
    expectVector(Vector3D::average({Vector3D(1, 2, 3)}), 1, 2, 3);
    expectVector(Vector3D::average({Vector3D(0, 0, 0), Vector3D(2, 4, -6), Vector3D(4, 2, 0)}), 2, 2, -2);
}

TEST(Vector3D, TextForms)
{
    EXPECT_EQ((Vector3D(1, 2.5f, -3).toString(3)).toStdString(), "(1.000, 2.500, -3.000)");
    EXPECT_EQ((Vector3D(1, 2.5f, -3).toString()).toStdString(), "(1.000, 2.500, -3.000)");
    EXPECT_EQ((Vector3D(0.125f, 0, 1e6f).toString(1)).toStdString(), "(0.1, 0.0, 1000000.0)");
    EXPECT_EQ((AString::fromNumbers(Vector3D(0.5f, 1e6f, 3.14159265f), ", ")).toStdString(), "0.5, 1e+06, 3.14159");
    EXPECT_EQ(AString::fromNumbers(Vector3D(1, 2, 3), ";", 'f', 2).toStdString(), "1.00;2.00;3.00");

    struct Case
    {
        const char* text;
        bool valid;
        Vector3D value;
    };
    const Case cases[] = {
        {"1.5, -2, 3e2", true, {1.5f, -2, 300}},
        {"1, 2, 3", true, {1, 2, 3}},
        {"1,2,,3", true, {1, 2, 3}},
        {"1 2 3", false, {0, 0, 0}},
        {"a,2,3", false, {0, 2, 3}},
        {"(1.000, 2.500, -3.000)", false, {0, 2.5f, 0}}, // its own display form is not accepted
        {"1,2", false, {0, 0, 0}},
        {"1,2,3,4", false, {0, 0, 0}},
        {"", false, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        bool valid = !c.valid;
        const Vector3D v = Vector3D::fromString(c.text, &valid);
        EXPECT_EQ(valid, c.valid) << c.text;
        expectVector(v, c.value[0], c.value[1], c.value[2]);
        expectVector(Vector3D::fromString(c.text), c.value[0], c.value[1], c.value[2]);
    }
}
