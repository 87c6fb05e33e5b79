#include "Plane.h"

#include <cmath>
#include <vector>

#include "MathFunctions.h"
#include "PelioLogger.h"

namespace pelio {

namespace {

AString numberText(const double value)
{
    return AString::number(value, 'g', 6);
}

} // namespace

Plane::Plane()
    : m_pointOnPlane{0.0, 0.0, 0.0}, m_normalVector{0.0, 0.0, 0.0}, m_validPlaneFlag(false), m_A(0.0), m_B(0.0),
      m_C(0.0), m_D(0.0)
{
}

Plane::Plane(const float p1[3], const float p2[3], const float p3[3]) : Plane()
{
    const double d1[3] = {p1[0], p1[1], p1[2]};
    const double d2[3] = {p2[0], p2[1], p2[2]};
    const double d3[3] = {p3[0], p3[1], p3[2]};
    m_validPlaneFlag = MathFunctions::normalVector(d1, d2, d3, m_normalVector);
    for (int i = 0; i < 3; i++) {
        m_pointOnPlane[i] = d1[i];
    }
    setFromNormalAndPoint();
}

Plane::Plane(const float normal[3], const float point[3]) : Plane()
{
    for (int i = 0; i < 3; i++) {
        m_normalVector[i] = normal[i];
        m_pointOnPlane[i] = point[i];
    }
    m_validPlaneFlag = (MathFunctions::vectorLength(m_normalVector) > 0.0);
    setFromNormalAndPoint();
}

Plane::Plane(const float a, const float b, const float c, const float d, const float point[3]) : Plane()
{
    m_A = a;
    m_B = b;
    m_C = c;
    m_D = d;
    m_normalVector[0] = a;
    m_normalVector[1] = b;
    m_normalVector[2] = c;
    for (int i = 0; i < 3; i++) {
        m_pointOnPlane[i] = point[i];
    }
    m_validPlaneFlag = (MathFunctions::vectorLength(m_normalVector) > 0.0);
}

Plane::Plane(const Plane& other) : PelioObject(other)
{
    copyHelper(other);
}

Plane& Plane::operator=(const Plane& other)
{
    if (this != &other) {
        PelioObject::operator=(other);
        copyHelper(other);
    }
    return *this;
}

Plane::~Plane() = default;

void Plane::copyHelper(const Plane& other)
{
    for (int i = 0; i < 3; i++) {
        m_pointOnPlane[i] = other.m_pointOnPlane[i];
        m_normalVector[i] = other.m_normalVector[i];
    }
    m_validPlaneFlag = other.m_validPlaneFlag;
    m_A = other.m_A;
    m_B = other.m_B;
    m_C = other.m_C;
    m_D = other.m_D;
}

void Plane::setFromNormalAndPoint()
{
    m_A = m_normalVector[0];
    m_B = m_normalVector[1];
    m_C = m_normalVector[2];
    m_D = -(m_A * m_pointOnPlane[0] + m_B * m_pointOnPlane[1] + m_C * m_pointOnPlane[2]);
}

void Plane::getPlane(double& aOut, double& bOut, double& cOut, double& dOut) const
{
    aOut = m_A;
    bOut = m_B;
    cOut = m_C;
    dOut = m_D;
}

std::array<double, 4> Plane::getPlaneEquation() const
{
    return {static_cast<float>(m_A), static_cast<float>(m_B), static_cast<float>(m_C), static_cast<float>(m_D)};
}

void Plane::getNormalVector(double normalOut[3]) const
{
    for (int i = 0; i < 3; i++) {
        normalOut[i] = m_normalVector[i];
    }
}

void Plane::getNormalVector(float normalOut[3]) const
{
    for (int i = 0; i < 3; i++) {
        normalOut[i] = static_cast<float>(m_normalVector[i]);
    }
}

Vector3D Plane::getNormalVector() const
{
    float n[3];
    getNormalVector(n);
    return Vector3D(n);
}

double Plane::signedDistanceToPlane(const float xyz[3]) const
{
    return m_A * xyz[0] + m_B * xyz[1] + m_C * xyz[2] + m_D;
}

double Plane::absoluteDistanceToPlane(const float xyz[3]) const
{
    return std::fabs(signedDistanceToPlane(xyz));
}

void Plane::projectPointToPlane(const float xyz[3], float projectedOut[3]) const
{
    const double diff[3] = {xyz[0] - m_pointOnPlane[0], xyz[1] - m_pointOnPlane[1], xyz[2] - m_pointOnPlane[2]};
    const float d = static_cast<float>(MathFunctions::dotProduct(m_normalVector, diff));
    float projected[3];
    for (int i = 0; i < 3; i++) {
        projected[i] = static_cast<float>(xyz[i] - d * m_normalVector[i]);
    }
    for (int i = 0; i < 3; i++) {
        projectedOut[i] = projected[i];
    }
}

Vector3D Plane::projectPointToPlane(const float xyz[3]) const
{
    Vector3D ret;
    projectPointToPlane(xyz, &ret[0]);
    return ret;
}

bool Plane::lineSegmentIntersectPlane(const float p1[3], const float p2[3], float intersectionOut[3]) const
{
    const float dx = p2[0] - p1[0];
    const float dy = p2[1] - p1[1];
    const float dz = p2[2] - p1[2];
    const double denom = m_A * dx + m_B * dy + m_C * dz;
    if (denom == 0.0) {
        return false;
    }
    const double t = -(m_A * p1[0] + m_B * p1[1] + m_C * p1[2] + m_D) / denom;
    if ((t >= 0.0) && (t <= 1.0)) {
        intersectionOut[0] = static_cast<float>(p1[0] + t * dx);
        intersectionOut[1] = static_cast<float>(p1[1] + t * dy);
        intersectionOut[2] = static_cast<float>(p1[2] + t * dz);
        return true;
    }
    return false;
}

bool Plane::triangleIntersectPlane(const float t1[3], const float t2[3], const float t3[3], float intersectionOut1[3],
                                   float intersectionOut2[3]) const
{
    const float* edges[3][2] = {{t1, t2}, {t2, t3}, {t3, t1}};
    int found = 0;
    for (const auto& edge : edges) {
        float xyz[3];
        if (lineSegmentIntersectPlane(edge[0], edge[1], xyz)) {
            float* out = (found == 0) ? intersectionOut1 : intersectionOut2;
            out[0] = xyz[0];
            out[1] = xyz[1];
            out[2] = xyz[2];
            found++;
            if (found == 2) {
                return true;
            }
        }
    }
    return false;
}

bool Plane::rayIntersection(const float origin[3], const float direction[3], float intersectionOut[3],
                            float& distanceOut) const
{
    double v[3] = {direction[0], direction[1], direction[2]};
    MathFunctions::normalizeVector(v);
    const double denom = m_A * v[0] + m_B * v[1] + m_C * v[2];
    if (denom == 0.0) {
        return false;
    }
    const double t = -(m_A * origin[0] + m_B * origin[1] + m_C * origin[2] + m_D) / denom;
    for (int i = 0; i < 3; i++) {
        intersectionOut[i] = static_cast<float>(origin[i] + t * v[i]);
    }
    distanceOut = static_cast<float>(t);
    return true;
}

bool Plane::rayIntersection(const Vector3D& origin, const Vector3D& direction, Vector3D& intersectionOut,
                            float& distanceOut) const
{
    return rayIntersection(&origin[0], &direction[0], &intersectionOut[0], distanceOut);
}

AString Plane::toString() const
{
    if (!m_validPlaneFlag) {
        return "invalid";
    }
    return numberText(m_A) + "x + " + numberText(m_B) + "y + " + numberText(m_C) + "z + " + numberText(m_D);
}

bool Plane::toAbcdAndPointXYZ(AString& abcdOut, AString& pointOut) const
{
    if (!m_validPlaneFlag) {
        abcdOut = "";
        pointOut = "";
        return false;
    }
    abcdOut = "A=" + numberText(m_A) + ", B=" + numberText(m_B) + ", C=" + numberText(m_C) + ", D=" + numberText(m_D);
    pointOut = "Point on Plane: " + numberText(m_pointOnPlane[0]) + ", " + numberText(m_pointOnPlane[1]) + ", " +
               numberText(m_pointOnPlane[2]);
    return true;
}

AString Plane::toFormattedString() const
{
    if (!m_validPlaneFlag) {
        return "";
    }
    const std::vector<float> values = {static_cast<float>(m_A),
                                       static_cast<float>(m_B),
                                       static_cast<float>(m_C),
                                       static_cast<float>(m_D),
                                       static_cast<float>(m_pointOnPlane[0]),
                                       static_cast<float>(m_pointOnPlane[1]),
                                       static_cast<float>(m_pointOnPlane[2]),
                                       1.0f};
    return AString::fromNumbers(values, " ", 'f', 8);
}

Plane Plane::fromFormattedString(const AString& text)
{
    std::vector<float> values;
    AString::toNumbers(text, values);
    if ((values.size() == 8) && (values[7] != 0.0f)) {
        const float point[3] = {values[4], values[5], values[6]};
        return Plane(values[0], values[1], values[2], values[3], point);
    }
    PelioLogSevere("ERROR: Unable to decode Plane from string \"" + text + "\"");
    return Plane();
}

void Plane::shiftPlane(const double distance)
{
    m_D += distance;
}

void Plane::invertNormalVector()
{
    m_A = -m_A;
    m_B = -m_B;
    m_C = -m_C;
    m_normalVector[0] = m_A;
    m_normalVector[1] = m_B;
    m_normalVector[2] = m_C;
}

namespace {

/// The angle in degrees whose cosine is the dot product, clamped to the domain of acos.
float angleOfDotProduct(const float dot)
{
    return MathFunctions::toDegrees(std::acos(MathFunctions::limitRange(dot, -1.0f, 1.0f)));
}

} // namespace

bool Plane::arePlanesOrthogonal(const Vector3D& u1, const Vector3D& u2, const Vector3D& u3, AString* messageOut)
{
    const float dots[3] = {u1.dot(u2), u1.dot(u3), u2.dot(u3)};
    const char* names[3] = {
        "Planes one and two are not 90 degrees; dot product=", "Planes one and three are not 90 degrees; dot product=",
        "Planes two and three are not 90 degrees; dot product="};
    AString message;
    for (int i = 0; i < 3; i++) {
        if (std::fabs(dots[i]) > 0.001f) {
            message.appendWithNewLine(names[i] + numberText(dots[i]) +
                                      ", angle=" + numberText(angleOfDotProduct(dots[i])) + " degrees");
        }
    }
    if (!message.isEmpty()) {
        if (messageOut != nullptr) {
            *messageOut = message;
        }
        return false;
    }

    const float e = u1.cross(u2).dot(u3);
    if (std::fabs(e) > 0.999f) {
        return true;
    }
    if (messageOut != nullptr) {
        *messageOut = "Vector formed by cross product of first two vectors not aligned with third plane, should be 0 "
                      "or 180; dot product=" +
                      numberText(e) + ", angle=" + numberText(angleOfDotProduct(e)) + " degrees.";
    }
    return false;
}

float Plane::angleDegreesOfPlaneNormalVectors(const Plane& plane1, const Plane& plane2, bool* validOut)
{
    if (validOut != nullptr) {
        *validOut = false;
        if (!plane1.isValidPlane() || !plane2.isValidPlane()) {
            return 0.0f;
        }
    } else {
        if (!plane1.isValidPlane()) {
            PelioLogSevere("Program error: Plane p1 is invalid.");
        }
        if (!plane2.isValidPlane()) {
            PelioLogSevere("Program error: Plane p2 is invalid.");
        }
        if (!plane1.isValidPlane() || !plane2.isValidPlane()) {
            return 0.0f;
        }
    }
    float n1[3];
    float n2[3];
    plane1.getNormalVector(n1);
    plane2.getNormalVector(n2);
    float c = MathFunctions::dotProduct(n1, n2);
    if (c <= -1.0f) {
        c = -1.0f;
    } else if (c >= 1.0f) {
        c = 1.0f;
    }
    const float angle = MathFunctions::toDegrees(std::acos(c));
    if (validOut != nullptr) {
        *validOut = true;
    }
    return angle;
}

void Plane::unitTest(std::ostream& stream, const bool /*isVerbose*/)
{
    stream << "Plane::unitTest is starting" << std::endl;

    const float p1[3] = {-50.0f, -60.0f, 2.0f};
    const float p2[3] = {50.0f, -60.0f, 2.0f};
    const float p3[3] = {50.0f, 60.0f, 2.0f};
    const Plane plane(p1, p2, p3);

    struct SegmentTest
    {
        const char* name;
        float from[3];
        float to[3];
        bool expected;
        float expectedXYZ[3];
    };
    const SegmentTest tests[3] = {{"1", {25.0f, 10.0f, -3.0f}, {25.0f, 10.0f, 7.0f}, true, {25.0f, 10.0f, 2.0f}},
                                  {"2", {25.0f, 10.0f, 7.0f}, {25.0f, 10.0f, 9.0f}, false, {0.0f, 0.0f, 0.0f}},
                                  {"3", {25.0f, 10.0f, -5.0f}, {25.0f, 10.0f, -3.0f}, false, {0.0f, 0.0f, 0.0f}}};

    auto pointText = [](const float xyz[3]) {
        return numberText(xyz[0]) + "," + numberText(xyz[1]) + "," + numberText(xyz[2]);
    };

    for (const SegmentTest& test : tests) {
        float found[3] = {0.0f, 0.0f, 0.0f};
        const bool intersects = plane.lineSegmentIntersectPlane(test.from, test.to, found);
        AString message;
        if (intersects == test.expected) {
            if (intersects && !MathFunctions::compareArrays(found, test.expectedXYZ, 3, 0.001f)) {
                message = "Intersection should be " + pointText(test.expectedXYZ) + " but is " + pointText(found);
            }
        } else {
            message = AString("intersection ") + AString::fromBool(intersects) + " but should be " +
                      AString::fromBool(test.expected);
        }
        if (!message.isEmpty()) {
            stream << "Line/Plane Intersection Test " << test.name << " FAILED: " << message.toStdString() << std::endl;
        }
    }

    stream << "Plane::unitTest has ended" << std::endl;
}

} // namespace pelio
