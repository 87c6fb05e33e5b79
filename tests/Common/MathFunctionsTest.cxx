#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "LogManager.h"
#include "MathFunctions.h"
#include "PelioLogger.h"
#include "Vector3D.h"

using namespace pelio;

namespace {

const float NaNf = std::numeric_limits<float>::quiet_NaN();
const float INFf = std::numeric_limits<float>::infinity();
const float MAXf = std::numeric_limits<float>::max();

void expect3(const float* v, const float x, const float y, const float z, const float tol = 1e-6f)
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

} // namespace

// ---------------------------------------------------------------- vector algebra

TEST(MathFunctions, NormalizeVector)
{
    struct Case
    {
        float in[3];
        float length;
        float out[3];
    };
    const Case cases[] = {
        {{0, 0, 0}, 0, {0, 0, 0}},
        {{3, 4, 0}, 5, {0.6f, 0.8f, 0}},
        {{0, 0, -2}, 2, {0, 0, -1}},
    };
    for (const Case& c : cases) {
        float v[3] = {c.in[0], c.in[1], c.in[2]};
        EXPECT_FLOAT_EQ(MathFunctions::normalizeVector(v), c.length);
        expect3(v, c.out[0], c.out[1], c.out[2]);

        double d[3] = {c.in[0], c.in[1], c.in[2]};
        EXPECT_DOUBLE_EQ(MathFunctions::normalizeVector(d), c.length);
        EXPECT_NEAR(d[0], c.out[0], 1e-6);

        // offset form counts array elements
        float all[6] = {9, 9, 9, c.in[0], c.in[1], c.in[2]};
        EXPECT_FLOAT_EQ(MathFunctions::normalizeVector(all, 3), c.length);
        expect3(&all[3], c.out[0], c.out[1], c.out[2]);
        EXPECT_EQ(all[0], 9.0f);
    }
}

TEST(MathFunctions, CrossDotLengthsAndDistances)
{
    const float x[3] = {1, 0, 0}, y[3] = {0, 1, 0};
    float out[3];
    MathFunctions::crossProduct(x, y, out);
    expect3(out, 0, 0, 1);
    double xd[3] = {1, 0, 0}, yd[3] = {0, 1, 0}, outd[3];
    MathFunctions::crossProduct(yd, xd, outd);
    EXPECT_EQ(outd[2], -1.0);

    // output may alias an input
    float a[3] = {2, 0, 0};
    MathFunctions::crossProduct(a, y, a);
    expect3(a, 0, 0, 2);

    const float big[3] = {5, 0, 0}, small[3] = {0, 0.5f, 0};
    MathFunctions::normalizedCrossProduct(big, small, out);
    expect3(out, 0, 0, 1);
    const float zero[3] = {0, 0, 0};
    MathFunctions::normalizedCrossProduct(big, zero, out);
    expect3(out, 0, 0, 0);

    const float p[3] = {1, 2, 3}, q[3] = {4, 6, 3};
    EXPECT_FLOAT_EQ(MathFunctions::dotProduct(p, q), 25.0f);
    EXPECT_FLOAT_EQ(MathFunctions::distance3D(p, q), 5.0f);
    EXPECT_FLOAT_EQ(MathFunctions::distanceSquared3D(p, q), 25.0f);
    EXPECT_EQ(MathFunctions::distance3D(p, p), 0.0f);
    const float all[6] = {1, 2, 3, 4, 6, 3};
    EXPECT_FLOAT_EQ(MathFunctions::distanceSquared3D(all, 0, 3), 25.0f);
    EXPECT_FLOAT_EQ(MathFunctions::vectorLength(all, 3), std::sqrt(61.0f));
    EXPECT_DOUBLE_EQ(MathFunctions::distanceSquared2D(1, 1, 4, 5), 25.0);

    MathFunctions::createUnitVector(p, q, out);
    expect3(out, 0.6f, 0.8f, 0);
    MathFunctions::createUnitVector(p, p, out);
    expect3(out, 0, 0, 0);

    double v[3] = {1, 2, 3};
    const double off[3] = {0.5, 0.5, 0.5};
    MathFunctions::addOffsetToVector(v, off);
    EXPECT_EQ(v[0], 1.5);
    MathFunctions::subtractOffsetFromVector(v, off);
    EXPECT_EQ(v[0], 1.0);
}

TEST(MathFunctions, Averages)
{
    const float pts[12] = {0, 0, 0, 3, 0, 0, 0, 3, 0, 1, 1, 4};
    float out[3];
    MathFunctions::averageOfTwoCoordinates(&pts[0], &pts[3], out);
    expect3(out, 1.5f, 0, 0);
    MathFunctions::averageOfThreeCoordinates(&pts[0], &pts[3], &pts[6], out);
    expect3(out, 1, 1, 0);
    float outAll[6] = {7, 7, 7, 7, 7, 7};
    MathFunctions::averageOfThreeCoordinates(pts, 0, 3, 6, outAll, 3);
    expect3(&outAll[3], 1, 1, 0);
    EXPECT_EQ(outAll[2], 7.0f);
    MathFunctions::averageOfFourCoordinates(&pts[0], &pts[3], &pts[6], &pts[9], out);
    expect3(out, 1, 1, 1);
}

// ---------------------------------------------------------------- triangles

TEST(MathFunctions, TriangleNormalIsRightHanded)
{
    const float p1[3] = {0, 0, 0}, p2[3] = {1, 0, 0}, p3[3] = {0, 1, 0};
    float n[3];
    EXPECT_TRUE(MathFunctions::normalVector(p1, p2, p3, n));
    expect3(n, 0, 0, 1);
    EXPECT_TRUE(MathFunctions::normalVector(p1, p3, p2, n)); // clockwise flips it
    expect3(n, 0, 0, -1);
    MathFunctions::normalVectorDirection(p1, p2, p3, n);
    expect3(n, 0, 0, 1);

    const float c1[3] = {0, 0, 0}, c2[3] = {1, 1, 1}, c3[3] = {3, 3, 3};
    n[0] = n[1] = n[2] = 5;
    EXPECT_FALSE(MathFunctions::normalVector(c1, c2, c3, n));
    expect3(n, 0, 0, 0);

    // random triangles: the normal is perpendicular to both edges and agrees with (p2 - p1) x (p3 - p1)
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> dist(-100.0f, 100.0f);
    for (int i = 0; i < 50; i++) {
        double d[3][3];
        for (auto& pt : d) {
            for (double& c : pt) {
                c = dist(rng);
            }
        }
        double nd[3];
        ASSERT_TRUE(MathFunctions::normalVector(d[0], d[1], d[2], nd));
        double e1[3], e2[3], c[3];
        MathFunctions::subtractVectors(d[1], d[0], e1);
        MathFunctions::subtractVectors(d[2], d[0], e2);
        MathFunctions::crossProduct(e1, e2, c);
        MathFunctions::normalizeVector(c);
        EXPECT_NEAR(MathFunctions::dotProduct(nd, c), 1.0, 1e-9);
        EXPECT_NEAR(MathFunctions::vectorLength(nd), 1.0, 1e-12);
    }
}

TEST(MathFunctions, TriangleAreas)
{
    const float p1[3] = {0, 0, 0}, p2[3] = {1, 0, 0}, p3[3] = {0, 1, 0};
    EXPECT_FLOAT_EQ(MathFunctions::triangleArea(p1, p2, p3), 0.5f);
    const double d1[3] = {0, 0, 0}, d2[3] = {4, 0, 0}, d3[3] = {0, 3, 7};
    EXPECT_FLOAT_EQ(MathFunctions::triangleArea(d1, d2, d3), 0.5f * 4.0f * std::sqrt(58.0f));
    const float all[9] = {5, 5, 5, 0, 0, 0, 2, 0, 0};
    const float c[3] = {1, 1, 1};
    EXPECT_FLOAT_EQ(MathFunctions::triangleArea(all, 3, 6, 0), MathFunctions::triangleArea(&all[3], &all[6], &all[0]));
    const float col[3] = {2, 2, 2};
    EXPECT_NEAR(MathFunctions::triangleArea(p1, c, col), 0.0f, 1e-6f);

    const float a[2] = {0, 0}, b[2] = {1, 0}, e[2] = {0, 1};
    EXPECT_FLOAT_EQ(MathFunctions::triangleAreaSigned2D(a, b, e), 0.5f);
    EXPECT_FLOAT_EQ(MathFunctions::triangleAreaSigned2D(a, e, b), -0.5f);

    const float up[3] = {0, 0, 1}, down[3] = {0, 0, -1}, side[3] = {1, 0, 0};
    EXPECT_FLOAT_EQ(MathFunctions::triangleAreaSigned3D(up, p1, p2, p3), 0.5f);
    EXPECT_FLOAT_EQ(MathFunctions::triangleAreaSigned3D(down, p1, p2, p3), -0.5f);
    EXPECT_FLOAT_EQ(MathFunctions::triangleAreaSigned3D(side, p1, p2, p3), 0.5f);
}

// ---------------------------------------------------------------- angles

TEST(MathFunctions, Angles)
{
    const float o[3] = {0, 0, 0}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, z[3] = {0, 0, 1}, mz[3] = {0, 0, -1};
    const float mx[3] = {-2, 0, 0};
    EXPECT_FLOAT_EQ(MathFunctions::angle(x, o, y), float(M_PI_2));
    EXPECT_FLOAT_EQ(MathFunctions::angle(x, o, mx), float(M_PI));
    EXPECT_EQ(MathFunctions::angle(o, o, y), 0.0f);
    const float nanPt[3] = {NaNf, 0, 0};
    EXPECT_EQ(MathFunctions::angle(nanPt, o, y), 0.0f);

    EXPECT_FLOAT_EQ(MathFunctions::signedAngle(o, x, y, z), float(M_PI_2));
    EXPECT_FLOAT_EQ(MathFunctions::signedAngle(o, x, y, mz), -float(M_PI_2));

    EXPECT_FLOAT_EQ(MathFunctions::angleInDegreesBetweenVectors(x, mx), 180.0f);
    EXPECT_FLOAT_EQ(MathFunctions::angleInDegreesBetweenVectors(x, y), 90.0f);
    EXPECT_EQ(MathFunctions::angleInDegreesBetweenVectors(o, y), 0.0f);

    EXPECT_FLOAT_EQ(MathFunctions::toDegrees(M_PI), 180.0f);
    EXPECT_FLOAT_EQ(MathFunctions::toRadians(90.0), float(M_PI_2));
}

// ---------------------------------------------------------------- number tests and limits

TEST(MathFunctions, NumberTests)
{
    struct Case
    {
        float value;
        bool nan, inf, posInf, negInf, numeric;
    };
    const Case cases[] = {
        {0.0f, false, false, false, false, true},
        {-0.0f, false, false, false, false, true},
        {1.0f, false, false, false, false, true},
        {MAXf, false, false, false, false, true},
        {-MAXf, false, false, false, false, true},
        {std::numeric_limits<float>::denorm_min(), false, false, false, false, true},
        {INFf, false, true, true, false, false},
        {-INFf, false, true, false, true, false},
        {NaNf, true, false, false, false, false},
        {-NaNf, true, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(MathFunctions::isNaN(c.value), c.nan);
        EXPECT_EQ(MathFunctions::isInf(c.value), c.inf);
        EXPECT_EQ(MathFunctions::isPosInf(c.value), c.posInf);
        EXPECT_EQ(MathFunctions::isNegInf(c.value), c.negInf);
        EXPECT_EQ(MathFunctions::isNumeric(c.value), c.numeric);
    }
    for (const int v : {-3, -1, 1, 7}) {
        EXPECT_TRUE(MathFunctions::isOddNumber(v));
        EXPECT_FALSE(MathFunctions::isEvenNumber(v));
    }
    for (const int v : {-4, 0, 2}) {
        EXPECT_FALSE(MathFunctions::isOddNumber(v));
        EXPECT_TRUE(MathFunctions::isEvenNumber(v));
    }
}

TEST(MathFunctions, LimitRangeAndClamp)
{
    struct Case
    {
        float value, minimum, maximum, expected;
    };
    const Case cases[] = {
        {5, 0, 3, 3}, {-1, 0, 3, 0}, {2, 0, 3, 2}, {0, 0, 3, 0}, {3, 0, 3, 3}, {1, 5, 0, 5}, // minimum tested first
        {6, 5, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MathFunctions::limitRange(c.value, c.minimum, c.maximum), c.expected);
        EXPECT_EQ(MathFunctions::clamp(c.value, c.minimum, c.maximum), c.expected);
        EXPECT_EQ(MathFunctions::limitRange(double(c.value), double(c.minimum), double(c.maximum)), double(c.expected));
        EXPECT_EQ(MathFunctions::limitRange(int(c.value), int(c.minimum), int(c.maximum)), int(c.expected));
        EXPECT_EQ(MathFunctions::clamp(int(c.value), int(c.minimum), int(c.maximum)), int(c.expected));
    }
    EXPECT_TRUE(std::isnan(MathFunctions::limitRange(NaNf, 0.0f, 1.0f)));
    EXPECT_TRUE(std::isnan(MathFunctions::clamp(NaNf, 0.0f, 1.0f)));
    EXPECT_TRUE(std::isnan(MathFunctions::limitRange(double(NaNf), 0.0, 1.0)));
}

TEST(MathFunctions, ArrayComparisons)
{
    const float a[2] = {1, 2}, b[2] = {1.0005f, 2};
    EXPECT_TRUE(MathFunctions::compareArrays(a, b, 2, 0.001f));
    EXPECT_FALSE(MathFunctions::compareArrays(a, b, 2, 0.0001f));
    EXPECT_TRUE(MathFunctions::compareArrays(a, b, 0, 0.0f));
    const float n[2] = {NaNf, 2};
    EXPECT_TRUE(MathFunctions::compareArrays(a, n, 2, 0.0f)); // a NaN difference does not fail

    EXPECT_TRUE(MathFunctions::arraysEqual(a, a, 2));
    EXPECT_FALSE(MathFunctions::arraysEqual(a, b, 2));
    EXPECT_FALSE(MathFunctions::arraysEqual(n, n, 2)); // a NaN never equals
    EXPECT_TRUE(MathFunctions::arraysEqual(a, b, -1));

    const float values[3] = {1.0f, 1.0005f, NaNf};
    EXPECT_TRUE(MathFunctions::compareValuesEqual(values, 3, 1.0f, 0.001f));
    EXPECT_FALSE(MathFunctions::compareValuesEqual(values, 3, 1.0f, 0.0001f));
    EXPECT_TRUE(MathFunctions::compareValuesEqual(values, 0, 5.0f, 0.0f));
}

// ---------------------------------------------------------------- integers

TEST(MathFunctions, IntegerHelpers)
{
    EXPECT_EQ(MathFunctions::gcd(0, 7), 0u);
    EXPECT_EQ(MathFunctions::gcd(7, 0), 0u);
    EXPECT_EQ(MathFunctions::gcd(12, 18), 6u);
    EXPECT_EQ(MathFunctions::gcd(18, 12), 6u);
    EXPECT_EQ(MathFunctions::gcd(17, 5), 1u);
    EXPECT_EQ(MathFunctions::gcd(4000000000u, 3000000000u), 1000000000u);

    EXPECT_EQ(MathFunctions::factorial(-3), 1);
    EXPECT_EQ(MathFunctions::factorial(0), 1);
    EXPECT_EQ(MathFunctions::factorial(5), 120);
    EXPECT_EQ(MathFunctions::factorial(20), 2432902008176640000LL);
    EXPECT_EQ(MathFunctions::factorial(21), -4249290049419214848LL); // wraps

    struct Case
    {
        int64_t n, k, combinations, permutations;
    };
    const Case cases[] = {
        {5, 2, 10, 20}, {5, 0, 1, 1}, {5, 5, 1, 120}, {5, 7, 1, 0}, {10, 3, 120, 720}, {10, 7, 120, 604800},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MathFunctions::combinations(c.n, c.k), c.combinations) << c.n << " " << c.k;
        EXPECT_EQ(MathFunctions::permutations(c.n, c.k), c.permutations) << c.n << " " << c.k;
    }
    // wrapped factorials may reach zero; no division trap
    EXPECT_NO_FATAL_FAILURE(MathFunctions::combinations(200, 100));
}

// ---------------------------------------------------------------- rounding, remainder, probability

TEST(MathFunctions, RoundHalvesAwayFromZero)
{
    struct Case
    {
        double x, expected;
    };
    const Case cases[] = {{0.5, 1},    {-0.5, -1},    {2.5, 3}, {-2.5, -3}, {1.4999, 1}, {-1.4999, -1},
                          {1.5001, 2}, {-1.5001, -2}, {0.0, 0}, {7.0, 7},   {-7.0, -7},  {1e300, 1e300}};
    for (const Case& c : cases) {
        EXPECT_EQ(MathFunctions::round(c.x), c.expected) << c.x;
    }
    EXPECT_TRUE(std::isnan(MathFunctions::round(NaNf)));
}

TEST(MathFunctions, Remainder)
{
    struct Case
    {
        double x, y, expected;
    };
    const Case cases[] = {{5, 2, 1}, {7, 2, -1}, {-7, 2, 1}, {-5, 2, -1}, {5.5, 2, -0.5},
                          {1, 3, 1}, {4, 0, 0},  {0, 3, 0},  {9, -4, 1}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(MathFunctions::remainder(c.x, c.y), c.expected) << c.x << " " << c.y;
    }
    // away from ties it agrees with the C library's IEEE remainder
    for (const double x : {10.3, -10.3, 0.7, -0.7, 123.456, -99.9}) {
        for (const double y : {1.1, -2.5, 3.0, 0.25}) {
            EXPECT_NEAR(MathFunctions::remainder(x, y), std::remainder(x, y), 1e-9) << x << " " << y;
        }
    }
}

TEST(MathFunctions, GaussianTail)
{
    EXPECT_EQ(MathFunctions::q_func(0.0f), 0.5f);
    EXPECT_EQ(MathFunctions::q_func(INFf), 0.0f);
    EXPECT_EQ(MathFunctions::q_func(-INFf), 1.0f);
    EXPECT_EQ(MathFunctions::q_func(NaNf), 0.5f);
    EXPECT_NEAR(MathFunctions::q_func(1.0f), 0.1587f, 0.005f);
    EXPECT_NEAR(MathFunctions::q_func(2.0f), 0.02275f, 0.002f);
    for (const float x : {0.3f, 1.0f, 2.5f}) {
        EXPECT_NEAR(MathFunctions::q_func(-x), 1.0f - MathFunctions::q_func(x), 1e-6f);
    }
    EXPECT_LT(MathFunctions::q_func(20.0f), 1e-20f);
    EXPECT_FLOAT_EQ(MathFunctions::q_func(-20.0f), 1.0f);
    EXPECT_LT(MathFunctions::q_func(2.0f), MathFunctions::q_func(1.0f));
}

// ---------------------------------------------------------------- quaternions

TEST(MathFunctions, QuaternionsAndMatrices)
{
    float m[3][3];
    for (const float q0 : {1.0f, 0.0f}) {
        const float q[4] = {q0, 0, 0, 0};
        MathFunctions::quaternToMatrix(q, m);
        for (int i = 0; i < 3; i++) {
            for (int j = 0; j < 3; j++) {
                EXPECT_EQ(m[i][j], (i == j) ? 1.0f : 0.0f);
            }
        }
    }
    float q[4] = {9, 9, 9, 9};
    ASSERT_TRUE(MathFunctions::matrixToQuatern(m, q));
    expect3(q, 1, 0, 0);
    EXPECT_EQ(q[3], 0.0f);

    // 90 degrees about Z maps x to y
    const float s = std::sqrt(0.5f);
    const float qz[4] = {s, 0, 0, s};
    MathFunctions::quaternToMatrix(qz, m);
    EXPECT_NEAR(m[1][0], 1.0f, 1e-6f);
    EXPECT_NEAR(m[0][1], -1.0f, 1e-6f);

    // 180 degrees about Z: the branch where m[2][2] is the largest diagonal entry
    const float rz[3][3] = {{-1, 0, 0}, {0, -1, 0}, {0, 0, 1}};
    ASSERT_TRUE(MathFunctions::matrixToQuatern(rz, q));
    EXPECT_EQ(q[0], 0.0f);
    expect3(&q[1], 0, 0, 1);
    const double rzd[3][3] = {{-1, 0, 0}, {0, -1, 0}, {0, 0, 1}};
    double qd[4];
    ASSERT_TRUE(MathFunctions::matrixToQuatern(rzd, qd));
    EXPECT_EQ(qd[3], 1.0);

    // round trips through every branch; q0 comes back non-negative
    const double quats[][4] = {{0.5, 0.5, 0.5, 0.5},  {-0.5, 0.5, -0.5, 0.5}, {0.1, 0.9, 0.3, -0.2},
                               {0.1, -0.2, 0.9, 0.3}, {0.1, 0.2, -0.3, 0.9},  {0.9, 0.1, 0.1, 0.1}};
    for (const auto& raw : quats) {
        double qn[4];
        const double len = std::sqrt(raw[0] * raw[0] + raw[1] * raw[1] + raw[2] * raw[2] + raw[3] * raw[3]);
        const double sign = (raw[0] < 0) ? -1.0 : 1.0;
        for (int i = 0; i < 4; i++) {
            qn[i] = raw[i] / len;
        }
        double md[3][3];
        MathFunctions::quaternToMatrix(raw, md); // not normalised: scaled internally
        double back[4];
        ASSERT_TRUE(MathFunctions::matrixToQuatern(md, back));
        float qf[4] = {float(raw[0]), float(raw[1]), float(raw[2]), float(raw[3])};
        float mf[3][3];
        MathFunctions::quaternToMatrix(qf, mf);
        float backf[4];
        ASSERT_TRUE(MathFunctions::matrixToQuatern(mf, backf));
        for (int i = 0; i < 4; i++) {
            EXPECT_NEAR(back[i], sign * qn[i], 1e-9);
            EXPECT_NEAR(backf[i], sign * qn[i], 1e-5);
        }
    }

    // not a rotation
    float stretched[3][3] = {{1.01f, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    q[0] = 7;
    EXPECT_FALSE(MathFunctions::matrixToQuatern(stretched, q));
    EXPECT_EQ(q[0], 7.0f);
    const float mirror[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, -1}};
    EXPECT_FALSE(MathFunctions::matrixToQuatern(mirror, q));
    const float skew[3][3] = {{1, 0.1f, 0}, {0, 0.995f, 0}, {0, 0, 1}};
    EXPECT_FALSE(MathFunctions::matrixToQuatern(skew, q));
}

// ---------------------------------------------------------------- 3x3 linear algebra

TEST(MathFunctions, LinearSolve3x3)
{
    const float identity[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    const float x[3] = {2, 3, 4};
    float y[3];
    MathFunctions::vtkLinearSolve3x3(identity, x, y);
    expect3(y, 2, 3, 4, 0);
    EXPECT_EQ(identity[0][0], 1.0f);

    const float swap[3][3] = {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}};
    MathFunctions::vtkLinearSolve3x3(swap, x, y);
    expect3(y, 3, 2, 4, 0);
    EXPECT_EQ(swap[0][1], 1.0f); // A is not changed

    // A y = x on random well-conditioned systems
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> dist(-1.0f, 1.0f);
    for (int n = 0; n < 20; n++) {
        float A[3][3];
        for (int i = 0; i < 3; i++) {
            for (int j = 0; j < 3; j++) {
                A[i][j] = dist(rng) + ((i == j) ? 4.0f : 0.0f);
            }
        }
        const float rhs[3] = {dist(rng), dist(rng), dist(rng)};
        MathFunctions::vtkLinearSolve3x3(A, rhs, y);
        for (int i = 0; i < 3; i++) {
            EXPECT_NEAR(A[i][0] * y[0] + A[i][1] * y[1] + A[i][2] * y[2], rhs[i], 1e-5f);
        }
    }

    // factorisation records the exchanges
    float F[3][3] = {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}};
    int index[3];
    MathFunctions::vtkLUFactor3x3(F, index);
    EXPECT_EQ(index[0], 1);
    EXPECT_EQ(index[2], 2);
}

TEST(MathFunctions, InvertAndMultiply3x3)
{
    double d[3][3] = {{2, 0, 0}, {0, 4, 0}, {0, 0, 8}};
    double inv[3][3];
    MathFunctions::vtkInvert3x3(d, inv);
    EXPECT_EQ(inv[0][0], 0.5);
    EXPECT_EQ(inv[1][1], 0.25);
    EXPECT_EQ(inv[2][2], 0.125);
    EXPECT_EQ(inv[0][1], 0.0);
    MathFunctions::vtkInvert3x3(d, d); // in place
    EXPECT_EQ(d[2][2], 0.125);

    const double A[3][3] = {{1, 2, 3}, {0, 1, 4}, {5, 6, 0}};
    MathFunctions::vtkInvert3x3(A, inv);
    EXPECT_DOUBLE_EQ(inv[0][0], -24.0);
    double prod[3][3];
    MathFunctions::vtkMultiply3x3(A, inv, prod);
    for (int i = 0; i < 3; i++) {
        for (int j = 0; j < 3; j++) {
            EXPECT_NEAR(prod[i][j], (i == j) ? 1.0 : 0.0, 1e-12);
        }
    }
    double B[3][3] = {{1, 2, 3}, {0, 1, 4}, {5, 6, 0}};
    MathFunctions::vtkMultiply3x3(B, B, B); // output the same array as both inputs
    EXPECT_EQ(B[0][0], 1 + 0 + 15);
    EXPECT_EQ(B[2][2], 15 + 24 + 0);
    EXPECT_EQ(MathFunctions::vtkDeterminant2x2(1, 2, 3, 4), -2.0);
}

namespace {

/// Row-pointer view of a small dense matrix.
struct RowMatrix
{
    explicit RowMatrix(const int n) : data(n * n, 0.0), rows(n)
    {
        for (int i = 0; i < n; i++) {
            rows[i] = &data[i * n];
        }
    }
    std::vector<double> data;
    std::vector<double*> rows;
};

} // namespace

TEST(MathFunctions, JacobiDiagonalConvergesAtOnce)
{
    RowMatrix a(3), v(3);
    a.rows[0][0] = 1;
    a.rows[1][1] = 3;
    a.rows[2][2] = 2;
    double w[3];
    ASSERT_EQ(MathFunctions::vtkJacobiN(a.rows.data(), 3, w, v.rows.data()), 1);
    EXPECT_EQ(w[0], 3.0);
    EXPECT_EQ(w[1], 2.0);
    EXPECT_EQ(w[2], 1.0);
    // columns are the matching unit vectors, the non-zero entry positive
    EXPECT_EQ(v.rows[1][0], 1.0);
    EXPECT_EQ(v.rows[2][1], 1.0);
    EXPECT_EQ(v.rows[0][2], 1.0);
}

TEST(MathFunctions, JacobiEigenpairs)
{
    {
        RowMatrix a(2), v(2);
        a.rows[0][0] = 2;
        a.rows[0][1] = 1;
        a.rows[1][0] = 1;
        a.rows[1][1] = 2;
        double w[2];
        ASSERT_EQ(MathFunctions::vtkJacobiN(a.rows.data(), 2, w, v.rows.data()), 1);
        EXPECT_NEAR(w[0], 3.0, 1e-12);
        EXPECT_NEAR(w[1], 1.0, 1e-12);
        EXPECT_NEAR(v.rows[0][0], M_SQRT1_2, 1e-12);
        EXPECT_NEAR(v.rows[1][0], M_SQRT1_2, 1e-12);
        EXPECT_EQ(a.rows[1][0], 1.0); // the lower triangle is not written
    }

    // random symmetric matrices: A v = lambda v, orthonormal vectors, decreasing values, most entries >= 0
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> dist(-5.0, 5.0);
    for (const int n : {3, 4, 5}) {
        for (int trial = 0; trial < 5; trial++) {
            RowMatrix a(n), keep(n), v(n);
            for (int i = 0; i < n; i++) {
                for (int j = i; j < n; j++) {
                    keep.rows[i][j] = keep.rows[j][i] = a.rows[i][j] = a.rows[j][i] = dist(rng);
                }
            }
            std::vector<double> w(n);
            ASSERT_EQ(MathFunctions::vtkJacobiN(a.rows.data(), n, w.data(), v.rows.data()), 1);
            for (int k = 0; k < n; k++) {
                if (k > 0) {
                    EXPECT_GE(w[k - 1], w[k]);
                }
                int nonNegative = 0;
                for (int i = 0; i < n; i++) {
                    double av = 0.0;
                    for (int j = 0; j < n; j++) {
                        av += keep.rows[i][j] * v.rows[j][k];
                    }
                    EXPECT_NEAR(av, w[k] * v.rows[i][k], 1e-9);
                    nonNegative += (v.rows[i][k] >= 0.0) ? 1 : 0;
                }
                EXPECT_GE(nonNegative, (n + 1) / 2);
                for (int m = 0; m < n; m++) {
                    double dot = 0.0;
                    for (int i = 0; i < n; i++) {
                        dot += v.rows[i][k] * v.rows[i][m];
                    }
                    EXPECT_NEAR(dot, (k == m) ? 1.0 : 0.0, 1e-12);
                }
            }
        }
    }
}

TEST(MathFunctions, JacobiReportsNonConvergence)
{
    RowMatrix a(2), v(2);
    a.rows[0][0] = 1;
    a.rows[0][1] = std::nan("");
    a.rows[1][1] = 2;
    double w[2];
    int result = -1;
    const std::string err = stderrOf([&] { result = MathFunctions::vtkJacobiN(a.rows.data(), 2, w, v.rows.data()); });
    EXPECT_EQ(result, 0);
    EXPECT_NE(err.find("WARNING: vtkMath::Jacobi: Error extracting eigenfunctions"), std::string::npos) << err;
}

TEST(MathFunctions, Perpendiculars)
{
    const double z[3] = {0, 0, 1};
    double y[3], zz[3];
    MathFunctions::vtkPerpendiculars(z, y, zz, 0.0);
    EXPECT_NEAR(y[0], 0, 1e-15);
    EXPECT_EQ(y[1], -1.0);
    EXPECT_NEAR(y[2], 0, 1e-15);
    EXPECT_EQ(zz[0], 1.0);
    EXPECT_NEAR(zz[1], 0, 1e-15);
    EXPECT_NEAR(zz[2], 0, 1e-15);

    // any direction and angle: three mutually perpendicular unit vectors; outputs are optional
    const double x[3] = {1, -2, 0.5};
    for (const double theta : {0.0, 0.3, -2.0}) {
        MathFunctions::vtkPerpendiculars(x, y, zz, theta);
        EXPECT_NEAR(MathFunctions::vectorLength(y), 1.0, 1e-12);
        EXPECT_NEAR(MathFunctions::vectorLength(zz), 1.0, 1e-12);
        EXPECT_NEAR(MathFunctions::dotProduct(x, y), 0.0, 1e-12);
        EXPECT_NEAR(MathFunctions::dotProduct(x, zz), 0.0, 1e-12);
        EXPECT_NEAR(MathFunctions::dotProduct(y, zz), 0.0, 1e-12);
        double yOnly[3];
        MathFunctions::vtkPerpendiculars(x, yOnly, nullptr, theta);
        EXPECT_EQ(yOnly[0], y[0]);
        MathFunctions::vtkPerpendiculars(x, nullptr, nullptr, theta);
    }
}

// ---------------------------------------------------------------- intersections and containment

TEST(MathFunctions, LineIntersection2D)
{
    struct Case
    {
        float a1[2], a2[2], b1[2], b2[2];
        float tolerance;
        bool vectorResult, lineResult;
        float out[2];
    };
    const Case cases[] = {
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, 0, true, true, {1, 1}},
        {{0, 0}, {1, 1}, {2, 0}, {3, -1}, 0, true, false, {1, 1}},   // crossing outside segment b
        {{0, 0}, {1, 1}, {2, 0}, {3, -1}, 1.0f, true, true, {1, 1}}, // within tolerance
        {{0, 0}, {1, 0}, {0, 1}, {1, 1}, 5, false, false, {-7, -7}}, // parallel: out untouched
        {{0, 0}, {4, 0}, {4, -1}, {4, 3}, 0, true, true, {4, 0}},    // touching the end
    };
    for (const Case& c : cases) {
        float out[2] = {-7, -7};
        EXPECT_EQ(MathFunctions::lineIntersection2D(c.a1, c.a2, c.b1, c.b2, c.tolerance, out), c.lineResult);
        EXPECT_FLOAT_EQ(out[0], c.out[0]);
        EXPECT_FLOAT_EQ(out[1], c.out[1]);
        out[0] = out[1] = -7;
        EXPECT_EQ(MathFunctions::vectorIntersection2D(c.a1, c.a2, c.b1, c.b2, c.tolerance, out), c.vectorResult);
        EXPECT_FLOAT_EQ(out[0], c.out[0]);
        EXPECT_FLOAT_EQ(out[1], c.out[1]);
    }
}

TEST(MathFunctions, PointInsideTriangleAndBox)
{
    const float t1[2] = {0, 0}, t2[2] = {4, 0}, t3[2] = {0, 4};
    struct Case
    {
        float p[2];
        bool inside;
    };
    const Case cases[] = {{{1, 1}, true},  {{2, 2}, true} /* on the hypotenuse */,
                          {{0, 0}, true},  {{2, 0}, true},
                          {{3, 3}, false}, {{-0.1f, 1}, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(MathFunctions::pointInsideTriangle2D(t1, t2, t3, c.p), c.inside) << c.p[0] << "," << c.p[1];
        EXPECT_EQ(MathFunctions::pointInsideTriangle2D(t1, t3, t2, c.p), c.inside) << c.p[0] << "," << c.p[1];
    }
    const float flat[2] = {8, 0};
    const float onFlat[2] = {2, 0};
    EXPECT_FALSE(MathFunctions::pointInsideTriangle2D(t1, t2, flat, onFlat));

    const float c1[2] = {0, 0}, c2[2] = {1, 0}, c3[2] = {1, 1}, c4[2] = {0, 1};
    const Case boxCases[] = {{{0.1f, 0.5f}, true}, {{0.9f, 0.5f}, true}, {{0, 0}, true}, {{1.1f, 0.5f}, false}};
    for (const Case& c : boxCases) {
        EXPECT_EQ(MathFunctions::pointInsideBox2D(c1, c2, c3, c4, c.p), c.inside) << c.p[0] << "," << c.p[1];
    }
}

TEST(MathFunctions, LinesAndPlanes3D)
{
    const float p1[3] = {0, 0, 0}, p2[3] = {10, 0, 0};
    const float pt[3] = {3, 4, 0};
    EXPECT_FLOAT_EQ(MathFunctions::distanceToLine3D(p1, p2, pt), 4.0f);
    EXPECT_TRUE(std::isnan(MathFunctions::distanceToLine3D(p1, p1, pt)));

    float nearest[3], fraction = -1, distance = -1;
    MathFunctions::nearestPointOnLine3D(p1, p2, pt, nearest, fraction, distance);
    expect3(nearest, 3, 0, 0, 1e-5f);
    EXPECT_NEAR(fraction, 0.3f, 1e-6f);
    EXPECT_NEAR(distance, 4.0f, 1e-5f);
    // a foot before p1 is mirrored onto the p2 side
    const float behind[3] = {-3, 4, 0};
    MathFunctions::nearestPointOnLine3D(p1, p2, behind, nearest, fraction, distance);
    EXPECT_NEAR(fraction, 0.3f, 1e-6f);
    expect3(nearest, 3, 0, 0, 1e-5f);

    const float planePoint[3] = {0, 0, 2}, up[3] = {0, 0, 1};
    const float above[3] = {1, 2, 5}, below[3] = {1, 2, -1};
    float projected[3];
    MathFunctions::projectPoint(above, planePoint, up, projected);
    expect3(projected, 1, 2, 2);
    EXPECT_FLOAT_EQ(MathFunctions::signedDistanceFromPlane(up, planePoint, above), 3.0f);
    EXPECT_FLOAT_EQ(MathFunctions::signedDistanceFromPlane(up, planePoint, below), -3.0f);

    // ray against the plane z = 2 of a triangle
    const float q1[3] = {-50, -60, 2}, q2[3] = {50, -60, 2}, q3[3] = {50, 60, 2};
    const float origin[3] = {25, 10, -3}, dir[3] = {0, 0, 10};
    float out[4];
    ASSERT_TRUE(MathFunctions::rayIntersectPlane(q1, q2, q3, origin, dir, out));
    expect3(out, 25, 10, 2, 1e-5f);
    EXPECT_FLOAT_EQ(out[3], 5.0f);
    const float away[3] = {0, 0, -1};
    ASSERT_TRUE(MathFunctions::rayIntersectPlane(q1, q2, q3, origin, away, out));
    EXPECT_FLOAT_EQ(out[3], -5.0f); // plane behind the origin
    const float parallel[3] = {1, 1, 0};
    out[0] = 42;
    EXPECT_FALSE(MathFunctions::rayIntersectPlane(q1, q2, q3, origin, parallel, out));
    EXPECT_EQ(out[0], 42.0f);
}

TEST(MathFunctions, ExpandLinesAndBoxes)
{
    float a[3] = {0, 0, 0}, b[3] = {10, 0, 0};
    MathFunctions::expandLinePercentage3D(a, b, 0.2f);
    expect3(a, -1, 0, 0);
    expect3(b, 11, 0, 0);
    float c[3] = {1, 1, 1}, d[3] = {1, 1, 1};
    MathFunctions::expandLinePercentage3D(c, d, 1.0f);
    expect3(c, 1, 1, 1);

    double e[3] = {0, 0, 0}, f[3] = {0, 4, 0};
    MathFunctions::expandLinePixels3D(e, f, 2.0);
    EXPECT_EQ(e[1], -1.0);
    EXPECT_EQ(f[1], 5.0);

    // a square grows by the amount on every side
    double bl[3] = {0, 0, 0}, br[3] = {10, 0, 0}, tr[3] = {10, 10, 0}, tl[3] = {0, 10, 0};
    MathFunctions::expandBoxPixels3D(bl, br, tr, tl, 2.0);
    EXPECT_DOUBLE_EQ(bl[0], -1.0);
    EXPECT_DOUBLE_EQ(bl[1], -1.0);
    EXPECT_DOUBLE_EQ(tr[0], 11.0);
    EXPECT_DOUBLE_EQ(tr[1], 11.0);

    float fbl[3] = {0, 0, 0}, fbr[3] = {10, 0, 0}, ftr[3] = {10, 10, 0}, ftl[3] = {0, 10, 0};
    MathFunctions::expandBoxPercentage3D(fbl, fbr, ftr, ftl, 0.2f);
    expect3(fbl, -1, -1, 0, 1e-5f);
    expect3(fbr, 11, -1, 0, 1e-5f);
    expect3(ftr, 11, 11, 0, 1e-5f);
    expect3(ftl, -1, 11, 0, 1e-5f);

    float xbl[3] = {0, 0, 5}, xbr[3] = {4, 0, 5}, xtr[3] = {4, 2, 5}, xtl[3] = {0, 2, 5};
    MathFunctions::expandBox(xbl, xbr, xtr, xtl, 1.0f, 0.5f);
    expect3(xbl, -1, -0.5f, 5);
    expect3(xbr, 5, -0.5f, 5);
    expect3(xtr, 5, 2.5f, 5);
    expect3(xtl, -1, 2.5f, 5);
}

TEST(MathFunctions, PolygonsAndCoplanarity)
{
    const std::vector<Vector3D> square = {{0, 0, 0}, {1, 0, 5}, {1, 1, 0}, {0, 1, 0}};
    EXPECT_FLOAT_EQ(MathFunctions::polygonArea(square), 1.0f);
    const std::vector<Vector3D> reversed(square.rbegin(), square.rend());
    EXPECT_FLOAT_EQ(MathFunctions::polygonArea(reversed), 1.0f);
    const std::vector<Vector3D> lShape = {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}};
    EXPECT_FLOAT_EQ(MathFunctions::polygonArea(lShape), 3.0f);

    float area = -1.0f;
    const std::string err = stderrOf([&] { area = MathFunctions::polygonArea({{0, 0, 0}, {1, 1, 1}}); });
    EXPECT_EQ(area, 0.0f);
    EXPECT_NE(err.find("SEVERE: Polygon contains fewer than three vertices=2"), std::string::npos) << err;

    EXPECT_TRUE(MathFunctions::arePointsCoplanar({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}));
    EXPECT_TRUE(MathFunctions::arePointsCoplanar({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {5, 5, 0.005f}}));
    EXPECT_FALSE(MathFunctions::arePointsCoplanar({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {5, 5, 0}, {1, 1, 0.02f}}));
    EXPECT_TRUE(MathFunctions::arePointsCoplanar({{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {9, -3, 4}})); // collinear start
}
