#pragma once

#include <cstdint>
#include <vector>

#include "PelioObject.h"

namespace pelio {

class Vector3D;

/// Numeric and geometric helpers on plain float and double arrays. No state; every member is static.
class MathFunctions : public PelioObject
{
public:
    ~MathFunctions() override;

    // ---- vector algebra and measures ----
    static void crossProduct(const float a[3], const float b[3], float out[3]);
    static void crossProduct(const double a[3], const double b[3], double out[3]);
    static void normalizedCrossProduct(const float a[3], const float b[3], float out[3]);
    static float dotProduct(const float a[3], const float b[3]);
    static double dotProduct(const double a[3], const double b[3]);
    static float vectorLength(const float v[3]);
    static double vectorLength(const double v[3]);
    static float vectorLength(const float* xyzAll, const int64_t offset);
    static float normalizeVector(float v[3]);
    static double normalizeVector(double v[3]);
    static float normalizeVector(float* xyzAll, const int64_t offset);
    static void createUnitVector(const float start[3], const float end[3], float out[3]);
    static void createUnitVector(const double start[3], const double end[3], double out[3]);
    static void subtractVectors(const float a[3], const float b[3], float out[3]);
    static void subtractVectors(const double a[3], const double b[3], double out[3]);
    static void addVectors(const float a[3], const float b[3], float out[3]);
    static void addOffsetToVector(double v[3], const double offset[3]);
    static void subtractOffsetFromVector(double v[3], const double offset[3]);
    static float distanceSquared3D(const float p1[3], const float p2[3]);
    static double distanceSquared3D(const double p1[3], const double p2[3]);
    static float distanceSquared3D(const float* xyzAll, const int64_t offset1, const int64_t offset2);
    static float distance3D(const float p1[3], const float p2[3]);
    static double distance3D(const double p1[3], const double p2[3]);
    static double distanceSquared2D(const double x1, const double y1, const double x2, const double y2);
    static void averageOfTwoCoordinates(const float p1[3], const float p2[3], float out[3]);
    static void averageOfThreeCoordinates(const float p1[3], const float p2[3], const float p3[3], float out[3]);
    static void averageOfThreeCoordinates(const float* xyzAll, const int64_t offset1, const int64_t offset2,
                                          const int64_t offset3, float* outXYZ, const int64_t outOffset);
    static void averageOfFourCoordinates(const float p1[3], const float p2[3], const float p3[3], const float p4[3],
                                         float out[3]);

    // ---- triangle normals and areas ----
    static bool normalVector(const float p1[3], const float p2[3], const float p3[3], float out[3]);
    static bool normalVector(const double p1[3], const double p2[3], const double p3[3], double out[3]);
    static void normalVectorDirection(const float p1[3], const float p2[3], const float p3[3], float out[3]);
    static float triangleArea(const float p1[3], const float p2[3], const float p3[3]);
    static float triangleArea(const double p1[3], const double p2[3], const double p3[3]);
    static float triangleArea(const float* xyzAll, const int64_t offset1, const int64_t offset2, const int64_t offset3);
    static float triangleAreaSigned2D(const float p1[2], const float p2[2], const float p3[2]);
    static float triangleAreaSigned3D(const float referenceNormal[3], const float p1[3], const float p2[3],
                                      const float p3[3]);

    // ---- angles ----
    static float angle(const float p1[3], const float p2[3], const float p3[3]);
    static float signedAngle(const float vertex[3], const float p2[3], const float p3[3], const float normal[3]);
    static float angleInDegreesBetweenVectors(const float a[3], const float b[3]);
    static float toDegrees(const double radians);
    static float toRadians(const double degrees);

    // ---- number tests ----
    static bool isNaN(const float value);
    static bool isInf(const float value);
    static bool isPosInf(const float value);
    static bool isNegInf(const float value);
    static bool isNumeric(const float value);
    static bool isOddNumber(const int value);
    static bool isEvenNumber(const int value);

    // ---- limits and comparisons ----
    static int limitRange(const int value, const int minimum, const int maximum);
    static float limitRange(const float value, const float minimum, const float maximum);
    static double limitRange(const double value, const double minimum, const double maximum);
    static int clamp(const int value, const int minimum, const int maximum);
    static float clamp(const float value, const float minimum, const float maximum);
    static bool arraysEqual(const float* a, const float* b, const int count);
    static bool compareArrays(const float* a, const float* b, const int count, const float tolerance);
    static bool compareValuesEqual(const float* values, const int count, const float value, const float tolerance);

    // ---- integers ----
    static uint32_t gcd(uint32_t a, uint32_t b);
    static int64_t factorial(const int64_t n);
    static int64_t combinations(const int64_t n, const int64_t k);
    static int64_t permutations(const int64_t n, const int64_t k);

    // ---- rounding, remainder, probability ----
    static double round(const double x);
    static double remainder(const double x, const double y);
    static float q_func(const float x);

    // ---- quaternions (q0 is the scalar part; matrices are [row][column]) ----
    static void quaternToMatrix(const float q[4], float m[3][3]);
    static void quaternToMatrix(const double q[4], double m[3][3]);
    static bool matrixToQuatern(const float m[3][3], float q[4]);
    static bool matrixToQuatern(const double m[3][3], double q[4]);

    // ---- 3x3 linear algebra and eigen decomposition ----
    static void vtkLinearSolve3x3(const float A[3][3], const float x[3], float y[3]);
    static void vtkLUFactor3x3(float A[3][3], int index[3]);
    static void vtkLUSolve3x3(const float A[3][3], const int index[3], float x[3]);
    static double vtkDeterminant2x2(const double a, const double b, const double c, const double d);
    static void vtkInvert3x3(const double A[3][3], double AI[3][3]);
    static void vtkMultiply3x3(const double A[3][3], const double B[3][3], double C[3][3]);
    static int vtkJacobiN(double** a, const int n, double* w, double** v);
    /// The Jacobi solver behind vtkJacobiN and Matrix4x4::JacobiN, which differ only in
    /// the warning they log; false, with a, w and v in their last state, when 20 sweeps
    /// do not converge.
    static bool jacobiEigenSymmetric(double** a, const int n, double* w, double** v);
    static void vtkPerpendiculars(const double x[3], double y[3], double z[3], const double theta);

    // ---- intersections, projections, containment, expansion ----
    static bool lineIntersection2D(const float a1[2], const float a2[2], const float b1[2], const float b2[2],
                                   const float tolerance, float out[2]);
    static bool vectorIntersection2D(const float a1[2], const float a2[2], const float b1[2], const float b2[2],
                                     const float tolerance, float out[2]);
    static bool pointInsideTriangle2D(const float t1[2], const float t2[2], const float t3[2], const float point[2]);
    static bool pointInsideBox2D(const float c1[2], const float c2[2], const float c3[2], const float c4[2],
                                 const float point[2]);
    static float distanceToLine3D(const float p1[3], const float p2[3], const float point[3]);
    static void nearestPointOnLine3D(const float p1[3], const float p2[3], const float point[3], float nearestOut[3],
                                     float& fractionOut, float& distanceOut);
    static void projectPoint(const float point[3], const float planePoint[3], const float planeNormal[3], float out[3]);
    static float signedDistanceFromPlane(const float planeNormal[3], const float planePoint[3], const float point[3]);
    static bool rayIntersectPlane(const float p1[3], const float p2[3], const float p3[3], const float rayOrigin[3],
                                  const float rayVector[3], float out[4]);
    static void expandLinePercentage3D(float p1[3], float p2[3], const float fraction);
    static void expandLinePixels3D(double p1[3], double p2[3], const double amount);
    static void expandBoxPixels3D(double c1[3], double c2[3], double c3[3], double c4[3], const double amount);
    static void expandBoxPercentage3D(float c1[3], float c2[3], float c3[3], float c4[3], const float fraction);
    static void expandBox(float bottomLeft[3], float bottomRight[3], float topRight[3], float topLeft[3],
                          const float extraX, const float extraY);
    static float polygonArea(const std::vector<Vector3D>& points);
    static bool arePointsCoplanar(const std::vector<Vector3D>& points);

private:
    MathFunctions();
};

} // namespace pelio
