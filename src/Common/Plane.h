#pragma once

#include <array>
#include <ostream>

#include "AString.h"
#include "PelioObject.h"
#include "Vector3D.h"

namespace pelio {

/// An infinite plane kept as a point and normal and as the coefficients of A x + B y + C z + D = 0.
class Plane : public PelioObject
{
public:
    Plane();
    Plane(const float p1[3], const float p2[3], const float p3[3]);
    Plane(const float normal[3], const float point[3]);
    Plane(const float a, const float b, const float c, const float d, const float point[3]);
    Plane(const Plane& other);
    Plane& operator=(const Plane& other);
    ~Plane() override;

    bool isValidPlane() const { return m_validPlaneFlag; }
    void getPlane(double& aOut, double& bOut, double& cOut, double& dOut) const;
    /// Coefficients rounded to single precision, in the order taken by a clip plane.
    std::array<double, 4> getPlaneEquation() const;
    void getNormalVector(double normalOut[3]) const;
    void getNormalVector(float normalOut[3]) const;
    Vector3D getNormalVector() const;

    double signedDistanceToPlane(const float xyz[3]) const;
    double absoluteDistanceToPlane(const float xyz[3]) const;
    void projectPointToPlane(const float xyz[3], float projectedOut[3]) const;
    Vector3D projectPointToPlane(const float xyz[3]) const;
    bool lineSegmentIntersectPlane(const float p1[3], const float p2[3], float intersectionOut[3]) const;
    bool triangleIntersectPlane(const float t1[3], const float t2[3], const float t3[3], float intersectionOut1[3],
                                float intersectionOut2[3]) const;
    bool rayIntersection(const float origin[3], const float direction[3], float intersectionOut[3],
                         float& distanceOut) const;
    bool rayIntersection(const Vector3D& origin, const Vector3D& direction, Vector3D& intersectionOut,
                         float& distanceOut) const;

    AString toString() const override;
    bool toAbcdAndPointXYZ(AString& abcdOut, AString& pointOut) const;
    AString toFormattedString() const;
    static Plane fromFormattedString(const AString& text);

    void shiftPlane(const double distance);
    void invertNormalVector();

    static bool arePlanesOrthogonal(const Vector3D& u1, const Vector3D& u2, const Vector3D& u3,
                                    AString* messageOut = nullptr);
    static float angleDegreesOfPlaneNormalVectors(const Plane& plane1, const Plane& plane2, bool* validOut = nullptr);
    static void unitTest(std::ostream& stream, const bool isVerbose);

private:
    void copyHelper(const Plane& other);
    void setFromNormalAndPoint();

    double m_pointOnPlane[3];
    double m_normalVector[3];
    bool m_validPlaneFlag;
    double m_A;
    double m_B;
    double m_C;
    double m_D;
};

} // namespace pelio
