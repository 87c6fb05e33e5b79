#include "MathFunctions.h"

#include "PelioLogger.h"
#include "Plane.h"
#include "Vector3D.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace pelio {

MathFunctions::MathFunctions() = default;

MathFunctions::~MathFunctions() = default;

// ---------------------------------------------------------------- vector algebra

void MathFunctions::crossProduct(const float a[3], const float b[3], float out[3])
{
    // temporaries so that out may alias an input
    const float x = a[1] * b[2] - b[1] * a[2];
    const float y = a[2] * b[0] - b[2] * a[0];
    const float z = a[0] * b[1] - b[0] * a[1];
    out[0] = x;
    out[1] = y;
    out[2] = z;
}

void MathFunctions::crossProduct(const double a[3], const double b[3], double out[3])
{
    const double x = a[1] * b[2] - b[1] * a[2];
    const double y = a[2] * b[0] - b[2] * a[0];
    const double z = a[0] * b[1] - b[0] * a[1];
    out[0] = x;
    out[1] = y;
    out[2] = z;
}

void MathFunctions::normalizedCrossProduct(const float a[3], const float b[3], float out[3])
{
    float an[3] = {a[0], a[1], a[2]};
    float bn[3] = {b[0], b[1], b[2]};
    normalizeVector(an);
    normalizeVector(bn);
    crossProduct(an, bn, out);
    normalizeVector(out);
}

float MathFunctions::dotProduct(const float a[3], const float b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

double MathFunctions::dotProduct(const double a[3], const double b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

float MathFunctions::vectorLength(const float v[3])
{
    return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
}

double MathFunctions::vectorLength(const double v[3])
{
    return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
}

float MathFunctions::vectorLength(const float* xyzAll, const int64_t offset)
{
    return vectorLength(&xyzAll[offset]);
}

float MathFunctions::normalizeVector(float v[3])
{
    const float len = vectorLength(v);
    if (len != 0.0f) {
        v[0] /= len;
        v[1] /= len;
        v[2] /= len;
    }
    return len;
}

double MathFunctions::normalizeVector(double v[3])
{
    const double len = vectorLength(v);
    if (len != 0.0) {
        v[0] /= len;
        v[1] /= len;
        v[2] /= len;
    }
    return len;
}

float MathFunctions::normalizeVector(float* xyzAll, const int64_t offset)
{
    return normalizeVector(&xyzAll[offset]);
}

void MathFunctions::createUnitVector(const float start[3], const float end[3], float out[3])
{
    out[0] = end[0] - start[0];
    out[1] = end[1] - start[1];
    out[2] = end[2] - start[2];
    normalizeVector(out);
}

void MathFunctions::createUnitVector(const double start[3], const double end[3], double out[3])
{
    out[0] = end[0] - start[0];
    out[1] = end[1] - start[1];
    out[2] = end[2] - start[2];
    normalizeVector(out);
}

void MathFunctions::subtractVectors(const float a[3], const float b[3], float out[3])
{
    out[0] = a[0] - b[0];
    out[1] = a[1] - b[1];
    out[2] = a[2] - b[2];
}

void MathFunctions::subtractVectors(const double a[3], const double b[3], double out[3])
{
    out[0] = a[0] - b[0];
    out[1] = a[1] - b[1];
    out[2] = a[2] - b[2];
}

void MathFunctions::addVectors(const float a[3], const float b[3], float out[3])
{
    out[0] = a[0] + b[0];
    out[1] = a[1] + b[1];
    out[2] = a[2] + b[2];
}

void MathFunctions::addOffsetToVector(double v[3], const double offset[3])
{
    v[0] += offset[0];
    v[1] += offset[1];
    v[2] += offset[2];
}

void MathFunctions::subtractOffsetFromVector(double v[3], const double offset[3])
{
    v[0] -= offset[0];
    v[1] -= offset[1];
    v[2] -= offset[2];
}

float MathFunctions::distanceSquared3D(const float p1[3], const float p2[3])
{
    const float dx = p1[0] - p2[0];
    const float dy = p1[1] - p2[1];
    const float dz = p1[2] - p2[2];
    return dx * dx + dy * dy + dz * dz;
}

double MathFunctions::distanceSquared3D(const double p1[3], const double p2[3])
{
    const double dx = p1[0] - p2[0];
    const double dy = p1[1] - p2[1];
    const double dz = p1[2] - p2[2];
    return dx * dx + dy * dy + dz * dz;
}

float MathFunctions::distanceSquared3D(const float* xyzAll, const int64_t offset1, const int64_t offset2)
{
    return distanceSquared3D(&xyzAll[offset1], &xyzAll[offset2]);
}

float MathFunctions::distance3D(const float p1[3], const float p2[3])
{
    const float d2 = distanceSquared3D(p1, p2);
    if (d2 == 0.0f) {
        return 0.0f;
    }
    return std::sqrt(d2);
}

double MathFunctions::distance3D(const double p1[3], const double p2[3])
{
    const double d2 = distanceSquared3D(p1, p2);
    if (d2 == 0.0) {
        return 0.0;
    }
    return std::sqrt(d2);
}

double MathFunctions::distanceSquared2D(const double x1, const double y1, const double x2, const double y2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    return dx * dx + dy * dy;
}

void MathFunctions::averageOfTwoCoordinates(const float p1[3], const float p2[3], float out[3])
{
    for (int i = 0; i < 3; i++) {
        out[i] = (p1[i] + p2[i]) * 0.5f;
    }
}

void MathFunctions::averageOfThreeCoordinates(const float p1[3], const float p2[3], const float p3[3], float out[3])
{
    for (int i = 0; i < 3; i++) {
        out[i] = (p1[i] + p2[i] + p3[i]) / 3.0f;
    }
}

void MathFunctions::averageOfThreeCoordinates(const float* xyzAll, const int64_t offset1, const int64_t offset2,
                                              const int64_t offset3, float* outXYZ, const int64_t outOffset)
{
    averageOfThreeCoordinates(&xyzAll[offset1], &xyzAll[offset2], &xyzAll[offset3], &outXYZ[outOffset]);
}

void MathFunctions::averageOfFourCoordinates(const float p1[3], const float p2[3], const float p3[3], const float p4[3],
                                             float out[3])
{
    for (int i = 0; i < 3; i++) {
        out[i] = (p1[i] + p2[i] + p3[i] + p4[i]) * 0.25f;
    }
}

// ---------------------------------------------------------------- triangles

namespace {

/// Unnormalised triangle normal (p3 - p2) x (p1 - p2) in double from differences in the points' precision.
template <typename T> void rawTriangleNormal(const T p1[3], const T p2[3], const T p3[3], double n[3])
{
    const double a[3] = {static_cast<double>(p3[0] - p2[0]), static_cast<double>(p3[1] - p2[1]),
                         static_cast<double>(p3[2] - p2[2])};
    const double b[3] = {static_cast<double>(p1[0] - p2[0]), static_cast<double>(p1[1] - p2[1]),
                         static_cast<double>(p1[2] - p2[2])};
    MathFunctions::crossProduct(a, b, n);
}

template <typename T> bool unitTriangleNormal(const T p1[3], const T p2[3], const T p3[3], double n[3])
{
    rawTriangleNormal(p1, p2, p3, n);
    const double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    if (len != 0.0) {
        n[0] /= len;
        n[1] /= len;
        n[2] /= len;
        return true;
    }
    return false;
}

/// Area from the three squared edge lengths (already widened to double).
float areaFromSquaredEdges(const double s12, const double s23, const double s31)
{
    const double t = s12 - s23 + s31;
    return static_cast<float>(std::sqrt(std::fabs(4.0 * s12 * s31 - t * t)) * 0.25);
}

} // namespace

bool MathFunctions::normalVector(const float p1[3], const float p2[3], const float p3[3], float out[3])
{
    double n[3];
    const bool ok = unitTriangleNormal(p1, p2, p3, n);
    out[0] = static_cast<float>(n[0]);
    out[1] = static_cast<float>(n[1]);
    out[2] = static_cast<float>(n[2]);
    return ok;
}

bool MathFunctions::normalVector(const double p1[3], const double p2[3], const double p3[3], double out[3])
{
    double n[3];
    const bool ok = unitTriangleNormal(p1, p2, p3, n);
    out[0] = n[0];
    out[1] = n[1];
    out[2] = n[2];
    return ok;
}

void MathFunctions::normalVectorDirection(const float p1[3], const float p2[3], const float p3[3], float out[3])
{
    float a[3];
    float b[3];
    subtractVectors(p3, p2, a);
    subtractVectors(p1, p2, b);
    crossProduct(a, b, out);
}

float MathFunctions::triangleArea(const float p1[3], const float p2[3], const float p3[3])
{
    const double s12 = distanceSquared3D(p1, p2);
    const double s23 = distanceSquared3D(p2, p3);
    const double s31 = distanceSquared3D(p3, p1);
    return areaFromSquaredEdges(s12, s23, s31);
}

float MathFunctions::triangleArea(const double p1[3], const double p2[3], const double p3[3])
{
    return areaFromSquaredEdges(distanceSquared3D(p1, p2), distanceSquared3D(p2, p3), distanceSquared3D(p3, p1));
}

float MathFunctions::triangleArea(const float* xyzAll, const int64_t offset1, const int64_t offset2,
                                  const int64_t offset3)
{
    return triangleArea(&xyzAll[offset1], &xyzAll[offset2], &xyzAll[offset3]);
}

float MathFunctions::triangleAreaSigned2D(const float p1[2], const float p2[2], const float p3[2])
{
    const double x1 = p1[0], y1 = p1[1];
    const double x2 = p2[0], y2 = p2[1];
    const double x3 = p3[0], y3 = p3[1];
    const double area = (x1 * y2 + x2 * y3 + x3 * y1 - y1 * x2 - y2 * x3 - y3 * x1) * 0.5;
    return static_cast<float>(area);
}

float MathFunctions::triangleAreaSigned3D(const float referenceNormal[3], const float p1[3], const float p2[3],
                                          const float p3[3])
{
    float area = triangleArea(p1, p2, p3);
    float normal[3];
    normalVector(p1, p2, p3, normal);
    if (dotProduct(normal, referenceNormal) < 0.0f) {
        area = -area;
    }
    return area;
}

// ---------------------------------------------------------------- angles

float MathFunctions::angle(const float p1[3], const float p2[3], const float p3[3])
{
    float u[3];
    float v[3];
    subtractVectors(p1, p2, u);
    subtractVectors(p3, p2, v);
    const float lu = vectorLength(u);
    const float lv = vectorLength(v);
    if (!(lu > 0.0f) || !(lv > 0.0f)) {
        return 0.0f;
    }
    for (int i = 0; i < 3; i++) {
        u[i] /= lu;
        v[i] /= lv;
    }
    float c = dotProduct(u, v);
    if (c > 1.0f) {
        c = 1.0f;
    } else if (c < -1.0f) {
        c = -1.0f;
    }
    return std::acos(c);
}

float MathFunctions::signedAngle(const float vertex[3], const float p2[3], const float p3[3], const float normal[3])
{
    float a[3];
    float b[3];
    float c[3];
    subtractVectors(p2, vertex, a);
    subtractVectors(p3, vertex, b);
    crossProduct(a, b, c);
    float s = vectorLength(c);
    if (dotProduct(normal, c) < 0.0f) {
        s = -s;
    }
    return std::atan2(s, dotProduct(a, b));
}

float MathFunctions::angleInDegreesBetweenVectors(const float a[3], const float b[3])
{
    const float lengths = vectorLength(a) * vectorLength(b);
    if (!(lengths > 0.0f)) {
        return 0.0f;
    }
    float c = dotProduct(a, b) / lengths;
    if (c > 1.0f) {
        c = 1.0f;
    } else if (c < -1.0f) {
        c = -1.0f;
    }
    return toDegrees(std::acos(c));
}

float MathFunctions::toDegrees(const double radians)
{
    return static_cast<float>(radians * 57.29577951308232);
}

float MathFunctions::toRadians(const double degrees)
{
    return static_cast<float>(degrees * 0.017453292519943295);
}

// ---------------------------------------------------------------- number tests

namespace {

uint32_t magnitudeBits(const float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof(bits));
    return bits & 0x7fffffffu;
}

constexpr uint32_t INFINITY_BITS = 0x7f800000u;

} // namespace

bool MathFunctions::isNaN(const float value)
{
    return std::isnan(value);
}

bool MathFunctions::isInf(const float value)
{
    return magnitudeBits(value) == INFINITY_BITS;
}

bool MathFunctions::isPosInf(const float value)
{
    return (value > 1.0f) && (value == value * 2.0f);
}

bool MathFunctions::isNegInf(const float value)
{
    // An equality test: a NaN is not greater than -infinity either, but it is not -infinity.
    return value == -std::numeric_limits<float>::infinity();
}

bool MathFunctions::isNumeric(const float value)
{
    return magnitudeBits(value) < INFINITY_BITS;
}

bool MathFunctions::isOddNumber(const int value)
{
    return (value & 1) != 0;
}

bool MathFunctions::isEvenNumber(const int value)
{
    return (value & 1) == 0;
}

// ---------------------------------------------------------------- limits and comparisons

namespace {

template <typename T> T limitValue(const T value, const T minimum, const T maximum)
{
    if (value < minimum) {
        return minimum;
    }
    if (value > maximum) {
        return maximum;
    }
    return value;
}

} // namespace

int MathFunctions::limitRange(const int value, const int minimum, const int maximum)
{
    return limitValue(value, minimum, maximum);
}

float MathFunctions::limitRange(const float value, const float minimum, const float maximum)
{
    return limitValue(value, minimum, maximum);
}

double MathFunctions::limitRange(const double value, const double minimum, const double maximum)
{
    return limitValue(value, minimum, maximum);
}

int MathFunctions::clamp(const int value, const int minimum, const int maximum)
{
    return limitValue(value, minimum, maximum);
}

float MathFunctions::clamp(const float value, const float minimum, const float maximum)
{
    return limitValue(value, minimum, maximum);
}

bool MathFunctions::arraysEqual(const float* a, const float* b, const int count)
{
    for (int i = 0; i < count; i++) {
        if (a[i] != b[i]) {
            return false;
        }
    }
    return true;
}

bool MathFunctions::compareArrays(const float* a, const float* b, const int count, const float tolerance)
{
    for (int i = 0; i < count; i++) {
        if (std::fabs(a[i] - b[i]) > tolerance) {
            return false;
        }
    }
    return true;
}

bool MathFunctions::compareValuesEqual(const float* values, const int count, const float value, const float tolerance)
{
    const float minValue = value - tolerance;
    const float maxValue = value + tolerance;
    for (int i = 0; i < count; i++) {
        if ((values[i] < minValue) || (values[i] > maxValue)) {
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------- integers

uint32_t MathFunctions::gcd(uint32_t a, uint32_t b)
{
    if ((a == 0) || (b == 0)) {
        return 0;
    }
    uint32_t larger = (a > b) ? a : b;
    uint32_t smaller = (a > b) ? b : a;
    while (smaller != 0) {
        const uint32_t r = larger % smaller;
        larger = smaller;
        smaller = r;
    }
    return larger;
}

namespace {

/// Product of first..last with 64-bit wrap-around (unsigned arithmetic keeps the wrap defined).
int64_t wrappingProduct(const int64_t first, const int64_t last)
{
    uint64_t product = 1;
    for (int64_t i = first; i <= last; i++) {
        product *= static_cast<uint64_t>(i);
    }
    return static_cast<int64_t>(product);
}

} // namespace

int64_t MathFunctions::factorial(const int64_t n)
{
    if (n <= 0) {
        return 1;
    }
    return wrappingProduct(1, n);
}

int64_t MathFunctions::combinations(const int64_t n, const int64_t k)
{
    const int64_t d = n - k;
    int64_t numerator;
    int64_t denominator;
    if (d >= k) {
        numerator = wrappingProduct(d + 1, n);
        denominator = factorial(k);
    } else {
        numerator = wrappingProduct(k + 1, n);
        denominator = factorial(d);
    }
    // A wrapped factorial can become 0 (or -1 with a most-negative numerator); avoid the trap.
    if ((denominator == 0) || ((denominator == -1) && (numerator == std::numeric_limits<int64_t>::min()))) {
        return 0;
    }
    return static_cast<int32_t>(numerator / denominator);
}

int64_t MathFunctions::permutations(const int64_t n, const int64_t k)
{
    if (k <= 0) {
        return 1;
    }
    uint32_t product = 1;
    for (int64_t i = n - k + 1; i <= n; i++) {
        product *= static_cast<uint32_t>(static_cast<int32_t>(i));
    }
    return static_cast<int32_t>(product);
}

// ---------------------------------------------------------------- rounding, remainder, probability

double MathFunctions::round(const double x)
{
    if (x < 0.0) {
        return std::ceil(x - 0.5);
    }
    return std::floor(x + 0.5);
}

double MathFunctions::remainder(const double x, const double y)
{
    if (y == 0.0) {
        return 0.0;
    }
    const double c = x / y;
    const int64_t d = static_cast<int64_t>(c + 0.5);
    const int64_t g = static_cast<int64_t>(c - 0.5);
    const double f = std::fabs(c - static_cast<double>(d));
    const double h = std::fabs(c - static_cast<double>(g));
    int64_t n;
    if (std::fabs(f - h) < 0.000001) {
        n = ((d % 2) == 0) ? d : g;
    } else {
        n = (f < h) ? d : g;
    }
    return x - static_cast<double>(n) * y;
}

float MathFunctions::q_func(const float x)
{
    if (x == 0.0f) {
        return 0.5f;
    }
    if (isPosInf(x)) {
        return 0.0f;
    }
    if (isNegInf(x)) {
        return 1.0f;
    }
    const float e = std::exp(-0.5f * x * x);
    const float c = 1.135f * x * 2.5066283f;
    float q;
    if (x > 0.0f) {
        q = (1.0f - std::exp(-1.4f * x)) * e / c;
    } else {
        q = 1.0f + (1.0f - std::exp(1.4f * x)) * e / c;
    }
    if (!isNumeric(q)) {
        q = 0.5f;
    }
    return q;
}

// ---------------------------------------------------------------- quaternions

void MathFunctions::quaternToMatrix(const float q[4], float m[3][3])
{
    const float n = q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3];
    const double k = (n > 0.0f) ? (2.0 / n) : 0.0;
    const double q0 = q[0], q1 = q[1], q2 = q[2], q3 = q[3];
    m[0][0] = static_cast<float>(1.0 - k * (q2 * q2 + q3 * q3));
    m[0][1] = static_cast<float>(k * (q1 * q2 - q0 * q3));
    m[0][2] = static_cast<float>(k * (q1 * q3 + q0 * q2));
    m[1][0] = static_cast<float>(k * (q1 * q2 + q0 * q3));
    m[1][1] = static_cast<float>(1.0 - k * (q1 * q1 + q3 * q3));
    m[1][2] = static_cast<float>(k * (q2 * q3 - q0 * q1));
    m[2][0] = static_cast<float>(k * (q1 * q3 - q0 * q2));
    m[2][1] = static_cast<float>(k * (q2 * q3 + q0 * q1));
    m[2][2] = static_cast<float>(1.0 - k * (q1 * q1 + q2 * q2));
}

void MathFunctions::quaternToMatrix(const double q[4], double m[3][3])
{
    const double n = q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3];
    const double k = (n > 0.0) ? (2.0 / n) : 0.0;
    const double q0 = q[0], q1 = q[1], q2 = q[2], q3 = q[3];
    m[0][0] = 1.0 - k * (q2 * q2 + q3 * q3);
    m[0][1] = k * (q1 * q2 - q0 * q3);
    m[0][2] = k * (q1 * q3 + q0 * q2);
    m[1][0] = k * (q1 * q2 + q0 * q3);
    m[1][1] = 1.0 - k * (q1 * q1 + q3 * q3);
    m[1][2] = k * (q2 * q3 - q0 * q1);
    m[2][0] = k * (q1 * q3 - q0 * q2);
    m[2][1] = k * (q2 * q3 + q0 * q1);
    m[2][2] = 1.0 - k * (q1 * q1 + q2 * q2);
}

namespace {

/// Whether the columns of m form a right-handed orthonormal set within tolerance.
template <typename T> bool isRotationMatrix(const T m[3][3], const T tolerance, const T handedness)
{
    T cols[3][3];
    for (int j = 0; j < 3; j++) {
        for (int i = 0; i < 3; i++) {
            cols[j][i] = m[i][j];
        }
        const T len = MathFunctions::vectorLength(cols[j]);
        if (std::fabs(len - static_cast<T>(1)) > tolerance) {
            return false;
        }
        MathFunctions::normalizeVector(cols[j]);
    }
    if (MathFunctions::dotProduct(cols[0], cols[1]) > tolerance) {
        return false;
    }
    if (MathFunctions::dotProduct(cols[0], cols[2]) > tolerance) {
        return false;
    }
    if (MathFunctions::dotProduct(cols[1], cols[2]) > tolerance) {
        return false;
    }
    T c[3];
    MathFunctions::crossProduct(cols[0], cols[1], c);
    return !(MathFunctions::dotProduct(c, cols[2]) < handedness);
}

/// D is the type whose rounding applies to the diagonal comparisons.
template <typename T, typename D> void rotationToQuaternion(const T m[3][3], T q[4])
{
    const T half = static_cast<T>(0.5);
    const T one = static_cast<T>(1);
    const T t = m[0][0] + m[1][1] + m[2][2];
    if (t >= 0) {
        const T s = std::sqrt(t + one);
        q[0] = half * s;
        q[1] = (m[2][1] - m[1][2]) * half / s;
        q[2] = (m[0][2] - m[2][0]) * half / s;
        q[3] = (m[1][0] - m[0][1]) * half / s;
    } else {
        const D m00 = static_cast<D>(m[0][0]);
        const D m11 = static_cast<D>(m[1][1]);
        const D m22 = static_cast<D>(m[2][2]);
        if (m22 > std::max(m00, m11)) {
            const T s = std::sqrt(one - m[0][0] - m[1][1] + m[2][2]);
            q[0] = (m[1][0] - m[0][1]) * half / s;
            q[1] = (m[2][0] + m[0][2]) * half / s;
            q[2] = (m[1][2] + m[2][1]) * half / s;
            q[3] = half * s;
        } else if (m11 > m00) {
            const T s = std::sqrt(one - m[0][0] + m[1][1] - m[2][2]);
            q[0] = (m[0][2] - m[2][0]) * half / s;
            q[1] = (m[0][1] + m[1][0]) * half / s;
            q[2] = half * s;
            q[3] = (m[1][2] + m[2][1]) * half / s;
        } else {
            const T s = std::sqrt(one + m[0][0] - m[1][1] - m[2][2]);
            q[0] = (m[2][1] - m[1][2]) * half / s;
            q[1] = half * s;
            q[2] = (m[0][1] + m[1][0]) * half / s;
            q[3] = (m[2][0] + m[0][2]) * half / s;
        }
    }
    if (q[0] < 0) {
        for (int i = 0; i < 4; i++) {
            q[i] = -q[i];
        }
    }
}

} // namespace

bool MathFunctions::matrixToQuatern(const float m[3][3], float q[4])
{
    if (!isRotationMatrix<float>(m, 0.0001f, 0.9f)) {
        return false;
    }
    rotationToQuaternion<float, float>(m, q);
    return true;
}

bool MathFunctions::matrixToQuatern(const double m[3][3], double q[4])
{
    if (!isRotationMatrix<double>(m, static_cast<double>(0.0001f), static_cast<double>(0.9f))) {
        return false;
    }
    rotationToQuaternion<double, float>(m, q);
    return true;
}

// ---------------------------------------------------------------- 3x3 linear algebra

void MathFunctions::vtkLinearSolve3x3(const float A[3][3], const float x[3], float y[3])
{
    int index[3];
    float B[3][3];
    for (int i = 0; i < 3; i++) {
        for (int j = 0; j < 3; j++) {
            B[i][j] = A[i][j];
        }
        y[i] = x[i];
    }
    vtkLUFactor3x3(B, index);
    vtkLUSolve3x3(B, index, y);
}

void MathFunctions::vtkLUFactor3x3(float A[3][3], int index[3])
{
    float scale[3];
    for (int i = 0; i < 3; i++) {
        const float largest = std::max(std::fabs(A[i][0]), std::max(std::fabs(A[i][1]), std::fabs(A[i][2])));
        scale[i] = 1.0f / largest;
    }

    // column 0: a tie goes to the later row
    int maxI = 0;
    float largest = scale[0] * std::fabs(A[0][0]);
    for (int i = 1; i < 3; i++) {
        const float tmp = scale[i] * std::fabs(A[i][0]);
        if (tmp >= largest) {
            largest = tmp;
            maxI = i;
        }
    }
    if (maxI != 0) {
        for (int j = 0; j < 3; j++) {
            std::swap(A[maxI][j], A[0][j]);
        }
        scale[maxI] = scale[0];
    }
    index[0] = maxI;

    A[0][0] = 1.0f / A[0][0];
    A[1][0] *= A[0][0];
    A[2][0] *= A[0][0];

    // column 1
    A[1][1] -= A[1][0] * A[0][1];
    A[2][1] -= A[2][0] * A[0][1];
    if (scale[2] * std::fabs(A[2][1]) >= scale[1] * std::fabs(A[1][1])) {
        for (int j = 0; j < 3; j++) {
            std::swap(A[2][j], A[1][j]);
        }
        scale[2] = scale[1];
        index[1] = 2;
    } else {
        index[1] = 1;
    }
    A[1][1] = 1.0f / A[1][1];
    A[2][1] *= A[1][1];

    // column 2
    A[1][2] -= A[1][0] * A[0][2];
    A[2][2] -= A[2][0] * A[0][2] + A[2][1] * A[1][2];
    index[2] = 2;
    A[2][2] = 1.0f / A[2][2];
}

void MathFunctions::vtkLUSolve3x3(const float A[3][3], const int index[3], float x[3])
{
    float t = x[index[0]];
    x[index[0]] = x[0];
    x[0] = t;

    t = x[index[1]];
    x[index[1]] = x[1];
    x[1] = t - A[1][0] * x[0];

    t = x[index[2]];
    x[index[2]] = x[2];
    x[2] = t - A[2][0] * x[0] - A[2][1] * x[1];

    x[2] = x[2] * A[2][2];
    x[1] = (x[1] - A[1][2] * x[2]) * A[1][1];
    x[0] = (x[0] - A[0][1] * x[1] - A[0][2] * x[2]) * A[0][0];
}

double MathFunctions::vtkDeterminant2x2(const double a, const double b, const double c, const double d)
{
    return a * d - b * c;
}

void MathFunctions::vtkInvert3x3(const double A[3][3], double AI[3][3])
{
    const double a1 = A[0][0], b1 = A[0][1], c1 = A[0][2];
    const double a2 = A[1][0], b2 = A[1][1], c2 = A[1][2];
    const double a3 = A[2][0], b3 = A[2][1], c3 = A[2][2];

    // AI[i][j] is the cofactor of A[j][i]
    const double d1 = vtkDeterminant2x2(b2, b3, c2, c3);
    const double d2 = -vtkDeterminant2x2(a2, a3, c2, c3);
    const double d3 = vtkDeterminant2x2(a2, a3, b2, b3);

    const double e1 = -vtkDeterminant2x2(b1, b3, c1, c3);
    const double e2 = vtkDeterminant2x2(a1, a3, c1, c3);
    const double e3 = -vtkDeterminant2x2(a1, a3, b1, b3);

    const double f1 = vtkDeterminant2x2(b1, b2, c1, c2);
    const double f2 = -vtkDeterminant2x2(a1, a2, c1, c2);
    const double f3 = vtkDeterminant2x2(a1, a2, b1, b2);

    const double det = a1 * d1 + b1 * d2 + c1 * d3;

    AI[0][0] = d1 / det;
    AI[1][0] = d2 / det;
    AI[2][0] = d3 / det;

    AI[0][1] = e1 / det;
    AI[1][1] = e2 / det;
    AI[2][1] = e3 / det;

    AI[0][2] = f1 / det;
    AI[1][2] = f2 / det;
    AI[2][2] = f3 / det;
}

void MathFunctions::vtkMultiply3x3(const double A[3][3], const double B[3][3], double C[3][3])
{
    double D[3][3];
    for (int i = 0; i < 3; i++) {
        D[0][i] = A[0][0] * B[0][i] + A[0][1] * B[1][i] + A[0][2] * B[2][i];
        D[1][i] = A[1][0] * B[0][i] + A[1][1] * B[1][i] + A[1][2] * B[2][i];
        D[2][i] = A[2][0] * B[0][i] + A[2][1] * B[1][i] + A[2][2] * B[2][i];
    }
    for (int j = 0; j < 3; j++) {
        C[j][0] = D[j][0];
        C[j][1] = D[j][1];
        C[j][2] = D[j][2];
    }
}

namespace {

inline void jacobiRotate(double** m, const int i, const int j, const int k, const int l, const double s,
                         const double tau)
{
    const double g = m[i][j];
    const double h = m[k][l];
    m[i][j] = g - s * (h + g * tau);
    m[k][l] = h + s * (g - h * tau);
}

} // namespace

bool MathFunctions::jacobiEigenSymmetric(double** a, const int n, double* w, double** v)
{
    constexpr int MAX_SWEEPS = 20;
    // Small orders, the common case, need no allocation.
    double bFixed[4], zFixed[4];
    std::vector<double> bHeap, zHeap;
    double* b = bFixed;
    double* z = zFixed;
    if (n > 4) {
        bHeap.resize(n);
        zHeap.resize(n);
        b = bHeap.data();
        z = zHeap.data();
    }

    for (int ip = 0; ip < n; ip++) {
        for (int iq = 0; iq < n; iq++) {
            v[ip][iq] = 0.0;
        }
        v[ip][ip] = 1.0;
    }
    for (int ip = 0; ip < n; ip++) {
        b[ip] = w[ip] = a[ip][ip];
        z[ip] = 0.0;
    }

    bool converged = false;
    for (int sweep = 0; sweep < MAX_SWEEPS; sweep++) {
        double sm = 0.0;
        for (int ip = 0; ip < n - 1; ip++) {
            for (int iq = ip + 1; iq < n; iq++) {
                sm += std::fabs(a[ip][iq]);
            }
        }
        if (sm == 0.0) {
            converged = true;
            break;
        }

        const double threshold = (sweep < 3) ? (0.2 * sm / (n * n)) : 0.0;

        for (int ip = 0; ip < n - 1; ip++) {
            for (int iq = ip + 1; iq < n; iq++) {
                const double g = 100.0 * std::fabs(a[ip][iq]);
                if ((sweep > 3) && ((std::fabs(w[ip]) + g) == std::fabs(w[ip])) &&
                    ((std::fabs(w[iq]) + g) == std::fabs(w[iq]))) {
                    a[ip][iq] = 0.0;
                } else if (std::fabs(a[ip][iq]) > threshold) {
                    double h = w[iq] - w[ip];
                    double t;
                    if ((std::fabs(h) + g) == std::fabs(h)) {
                        t = a[ip][iq] / h;
                    } else {
                        const double theta = 0.5 * h / a[ip][iq];
                        t = 1.0 / (std::fabs(theta) + std::sqrt(1.0 + theta * theta));
                        if (theta < 0.0) {
                            t = -t;
                        }
                    }
                    const double c = 1.0 / std::sqrt(1.0 + t * t);
                    const double s = t * c;
                    const double tau = s / (1.0 + c);
                    h = t * a[ip][iq];
                    z[ip] -= h;
                    z[iq] += h;
                    w[ip] -= h;
                    w[iq] += h;
                    a[ip][iq] = 0.0;

                    for (int j = 0; j < ip; j++) {
                        jacobiRotate(a, j, ip, j, iq, s, tau);
                    }
                    for (int j = ip + 1; j < iq; j++) {
                        jacobiRotate(a, ip, j, j, iq, s, tau);
                    }
                    for (int j = iq + 1; j < n; j++) {
                        jacobiRotate(a, ip, j, iq, j, s, tau);
                    }
                    for (int j = 0; j < n; j++) {
                        jacobiRotate(v, j, ip, j, iq, s, tau);
                    }
                }
            }
        }

        for (int ip = 0; ip < n; ip++) {
            b[ip] += z[ip];
            w[ip] = b[ip];
            z[ip] = 0.0;
        }
    }

    if (!converged) {
        return false;
    }

    // eigenvalues in decreasing order, a tie going to the later index
    for (int j = 0; j < n - 1; j++) {
        int k = j;
        double largest = w[k];
        for (int i = j + 1; i < n; i++) {
            if (w[i] >= largest) {
                k = i;
                largest = w[k];
            }
        }
        if (k != j) {
            w[k] = w[j];
            w[j] = largest;
            for (int i = 0; i < n; i++) {
                std::swap(v[i][j], v[i][k]);
            }
        }
    }

    // a consistent sign: most entries of each eigenvector non-negative
    const int ceilHalfN = (n >> 1) + (n & 1);
    for (int j = 0; j < n; j++) {
        int numPos = 0;
        for (int i = 0; i < n; i++) {
            if (v[i][j] >= 0.0) {
                numPos++;
            }
        }
        if (numPos < ceilHalfN) {
            for (int i = 0; i < n; i++) {
                v[i][j] *= -1.0;
            }
        }
    }
    return true;
}

int MathFunctions::vtkJacobiN(double** a, const int n, double* w, double** v)
{
    if (!jacobiEigenSymmetric(a, n, w, v)) {
        PelioLogWarning("vtkMath::Jacobi: Error extracting eigenfunctions");
        return 0;
    }
    return 1;
}

void MathFunctions::vtkPerpendiculars(const double x[3], double y[3], double z[3], const double theta)
{
    const double x2 = x[0] * x[0];
    const double y2 = x[1] * x[1];
    const double z2 = x[2] * x[2];
    const double r = std::sqrt(x2 + y2 + z2);

    int dx, dy, dz;
    if ((x2 > y2) && (x2 > z2)) {
        dx = 0;
        dy = 1;
        dz = 2;
    } else if (y2 > z2) {
        dx = 1;
        dy = 2;
        dz = 0;
    } else {
        dx = 2;
        dy = 0;
        dz = 1;
    }

    const double a = x[dx] / r;
    const double b = x[dy] / r;
    const double c = x[dz] / r;
    const double tmp = std::sqrt(a * a + c * c);

    if (theta != 0.0) {
        const double sintheta = std::sin(theta);
        const double costheta = std::cos(theta);
        if (y != nullptr) {
            y[dx] = (c * costheta - a * b * sintheta) / tmp;
            y[dy] = sintheta * tmp;
            y[dz] = (-a * costheta - b * c * sintheta) / tmp;
        }
        if (z != nullptr) {
            z[dx] = (-c * sintheta - a * b * costheta) / tmp;
            z[dy] = costheta * tmp;
            z[dz] = (a * sintheta - b * c * costheta) / tmp;
        }
    } else {
        if (y != nullptr) {
            y[dx] = c / tmp;
            y[dy] = 0.0;
            y[dz] = -a / tmp;
        }
        if (z != nullptr) {
            z[dx] = -a * b / tmp;
            z[dy] = tmp;
            z[dz] = -b * c / tmp;
        }
    }
}

// ---------------------------------------------------------------- 2D lines and containment

namespace {

/// Crossing of the two infinite lines in double; false when parallel.
bool crossingOfLines2D(const float a1[2], const float a2[2], const float b1[2], const float b2[2], double p[2])
{
    const double ax1 = a1[0], ay1 = a1[1], ax2 = a2[0], ay2 = a2[1];
    const double bx1 = b1[0], by1 = b1[1], bx2 = b2[0], by2 = b2[1];
    const double denom = (ax1 - ax2) * (by1 - by2) - (ay1 - ay2) * (bx1 - bx2);
    if (denom == 0.0) {
        return false;
    }
    const double ca = ax1 * ay2 - ay1 * ax2;
    const double cb = bx1 * by2 - by1 * bx2;
    p[0] = (ca * (bx1 - bx2) - cb * (ax1 - ax2)) / denom;
    p[1] = (ca * (by1 - by2) - cb * (ay1 - ay2)) / denom;
    return true;
}

bool withinRange(const double value, const double end1, const double end2, const double tolerance)
{
    const double lo = std::min(end1, end2);
    const double hi = std::max(end1, end2);
    return ((lo - tolerance) <= value) && (value <= (hi + tolerance));
}

} // namespace

bool MathFunctions::lineIntersection2D(const float a1[2], const float a2[2], const float b1[2], const float b2[2],
                                       const float tolerance, float out[2])
{
    double p[2];
    if (!crossingOfLines2D(a1, a2, b1, b2, p)) {
        return false;
    }
    out[0] = static_cast<float>(p[0]);
    out[1] = static_cast<float>(p[1]);
    const double tol = tolerance;
    return withinRange(p[0], a1[0], a2[0], tol) && withinRange(p[1], a1[1], a2[1], tol) &&
           withinRange(p[0], b1[0], b2[0], tol) && withinRange(p[1], b1[1], b2[1], tol);
}

bool MathFunctions::vectorIntersection2D(const float a1[2], const float a2[2], const float b1[2], const float b2[2],
                                         const float /*tolerance*/, float out[2])
{
    double p[2];
    if (!crossingOfLines2D(a1, a2, b1, b2, p)) {
        return false;
    }
    out[0] = static_cast<float>(p[0]);
    out[1] = static_cast<float>(p[1]);
    return true;
}

bool MathFunctions::pointInsideTriangle2D(const float t1[2], const float t2[2], const float t3[2], const float point[2])
{
    const float area = triangleAreaSigned2D(t1, t2, t3);
    const float a1 = triangleAreaSigned2D(t1, t2, point);
    const float a2 = triangleAreaSigned2D(t2, t3, point);
    const float a3 = triangleAreaSigned2D(t3, t1, point);
    if (area > 0.0f) {
        return (a1 >= 0.0f) && (a2 >= 0.0f) && (a3 >= 0.0f);
    }
    if (area < 0.0f) {
        return (a1 <= 0.0f) && (a2 <= 0.0f) && (a3 <= 0.0f);
    }
    return false;
}

bool MathFunctions::pointInsideBox2D(const float c1[2], const float c2[2], const float c3[2], const float c4[2],
                                     const float point[2])
{
    if (pointInsideTriangle2D(c1, c2, c3, point)) {
        return true;
    }
    return pointInsideTriangle2D(c1, c3, c4, point);
}

// ---------------------------------------------------------------- lines and planes in 3D

float MathFunctions::distanceToLine3D(const float p1[3], const float p2[3], const float point[3])
{
    float d21[3];
    float d1p[3];
    float c[3];
    subtractVectors(p2, p1, d21);
    subtractVectors(p1, point, d1p);
    crossProduct(d21, d1p, c);
    return vectorLength(c) / vectorLength(d21);
}

void MathFunctions::nearestPointOnLine3D(const float p1[3], const float p2[3], const float point[3],
                                         float nearestOut[3], float& fractionOut, float& distanceOut)
{
    const float d = distanceToLine3D(p1, p2, point);
    const float e = distance3D(point, p1);
    const float e2 = e * e;
    const float diff = e2 - d * d;
    const float s = (diff > 0.0f) ? std::sqrt(diff) : 0.0f;

    float d21[3];
    subtractVectors(p2, p1, d21);
    const float fraction = s / vectorLength(d21);
    float nearest[3];
    for (int i = 0; i < 3; i++) {
        nearest[i] = p1[i] + fraction * d21[i];
    }
    distanceOut = distance3D(point, nearest);
    fractionOut = fraction;
    nearestOut[0] = nearest[0];
    nearestOut[1] = nearest[1];
    nearestOut[2] = nearest[2];
}

void MathFunctions::projectPoint(const float point[3], const float planePoint[3], const float planeNormal[3],
                                 float out[3])
{
    float diff[3];
    subtractVectors(point, planePoint, diff);
    const float d = dotProduct(diff, planeNormal);
    float projected[3];
    for (int i = 0; i < 3; i++) {
        projected[i] = point[i] - d * planeNormal[i];
    }
    out[0] = projected[0];
    out[1] = projected[1];
    out[2] = projected[2];
}

float MathFunctions::signedDistanceFromPlane(const float planeNormal[3], const float planePoint[3],
                                             const float point[3])
{
    float projected[3];
    projectPoint(point, planePoint, planeNormal, projected);
    float diff[3];
    subtractVectors(point, projected, diff);
    return dotProduct(diff, planeNormal);
}

bool MathFunctions::rayIntersectPlane(const float p1[3], const float p2[3], const float p3[3], const float rayOrigin[3],
                                      const float rayVector[3], float out[4])
{
    double nd[3];
    rawTriangleNormal(p1, p2, p3, nd);
    double v[3] = {rayVector[0], rayVector[1], rayVector[2]};
    normalizeVector(v);
    normalizeVector(nd);
    const double n[3] = {static_cast<float>(nd[0]), static_cast<float>(nd[1]), static_cast<float>(nd[2])};

    const double denom = dotProduct(n, v);
    if (denom == 0.0) {
        return false;
    }
    const double p[3] = {p1[0], p1[1], p1[2]};
    const double o[3] = {rayOrigin[0], rayOrigin[1], rayOrigin[2]};
    const double t = (dotProduct(n, p) - dotProduct(n, o)) / denom;
    for (int i = 0; i < 3; i++) {
        out[i] = static_cast<float>(o[i] + t * v[i]);
    }
    out[3] = static_cast<float>(t);
    return true;
}

// ---------------------------------------------------------------- growing lines and boxes

void MathFunctions::expandLinePercentage3D(float p1[3], float p2[3], const float fraction)
{
    float unit[3];
    createUnitVector(p1, p2, unit);
    const float amount = distance3D(p1, p2) * 0.5f * fraction;
    for (int i = 0; i < 3; i++) {
        p1[i] -= unit[i] * amount;
        p2[i] += unit[i] * amount;
    }
}

void MathFunctions::expandLinePixels3D(double p1[3], double p2[3], const double amount)
{
    double unit[3];
    createUnitVector(p1, p2, unit);
    const double half = amount * 0.5;
    for (int i = 0; i < 3; i++) {
        p1[i] -= unit[i] * half;
        p2[i] += unit[i] * half;
    }
}

void MathFunctions::expandBoxPixels3D(double c1[3], double c2[3], double c3[3], double c4[3], const double amount)
{
    expandLinePixels3D(c1, c2, amount);
    expandLinePixels3D(c4, c3, amount);
    expandLinePixels3D(c1, c4, amount);
    expandLinePixels3D(c2, c3, amount);
}

void MathFunctions::expandBoxPercentage3D(float c1[3], float c2[3], float c3[3], float c4[3], const float fraction)
{
    expandLinePercentage3D(c1, c2, fraction);
    expandLinePercentage3D(c4, c3, fraction);
    expandLinePercentage3D(c1, c4, fraction);
    expandLinePercentage3D(c2, c3, fraction);
}

void MathFunctions::expandBox(float bottomLeft[3], float bottomRight[3], float topRight[3], float topLeft[3],
                              const float extraX, const float extraY)
{
    float u[3];
    float h[3];
    createUnitVector(topLeft, topRight, u);
    createUnitVector(bottomLeft, topLeft, h);
    const float ux = u[0] * extraX;
    const float uy = u[1] * extraY;
    const float hx = h[0] * extraX;
    const float hy = h[1] * extraY;

    topLeft[0] += hx - ux;
    topLeft[1] += hy - uy;
    topRight[0] += ux + hx;
    topRight[1] += uy + hy;
    bottomLeft[0] += -ux - hx;
    bottomLeft[1] += -uy - hy;
    bottomRight[0] += ux - hx;
    bottomRight[1] += uy - hy;
}

// ---------------------------------------------------------------- polygons and point sets

float MathFunctions::polygonArea(const std::vector<Vector3D>& points)
{
    const int64_t count = static_cast<int64_t>(points.size());
    if (count < 3) {
        PelioLogSevere("Polygon contains fewer than three vertices=" + AString::number(static_cast<qlonglong>(count)));
        return 0.0f;
    }
    double sum = 0.0;
    for (int64_t i = 0; i < count; i++) {
        const Vector3D& pi = points[i];
        const Vector3D& pj = points[(i + 1) % count];
        const float term = pi[0] * pj[1] - pi[1] * pj[0];
        sum += term;
    }
    return static_cast<float>(std::fabs(sum * 0.5));
}

bool MathFunctions::arePointsCoplanar(const std::vector<Vector3D>& points)
{
    if (points.size() < 4) {
        return true;
    }
    const Plane plane(&points[0][0], &points[1][0], &points[2][0]);
    if (!plane.isValidPlane()) {
        return true;
    }
    const double tolerance = 0.01f;
    for (size_t i = 3; i < points.size(); i++) {
        if (plane.absoluteDistanceToPlane(&points[i][0]) > tolerance) {
            return false;
        }
    }
    return true;
}

} // namespace pelio
