#pragma once

#include <vector>

#include <QString>

#include "AString.h"
#include "Matrix4x4Interface.h"
#include "PelioObject.h"
#include "Vector3D.h"

namespace pelio {

class ControlPoint3D;
class XmlWriter;

/// 4x4 affine transform acting on column vectors; [row][column], translation in column 3.
class Matrix4x4 : public Matrix4x4Interface, public PelioObject
{
public:
    enum LANDMARK_TRANSFORM_MODE
    {
        LANDMARK_TRANSFORM_AFFINE = 0,
        LANDMARK_TRANSFORM_RIGIDBODY = 1,
        LANDMARK_TRANSFORM_SIMILARITY = 2
    };

    Matrix4x4();
    explicit Matrix4x4(const std::vector<std::vector<float>>& rows);
    Matrix4x4(const Matrix4x4& o);
    Matrix4x4& operator=(const Matrix4x4& o);
    ~Matrix4x4() override;

    void identity() override;
    void multiplyPoint3(float p[3]) const override;
    void getMatrix(float m[4][4]) const override;
    void setMatrix(const float m[4][4]) override;
    void setRotation(const double rotationX, const double rotationY, const double rotationZ) override;
    void getRotation(double& rotationOutX, double& rotationOutY, double& rotationOutZ) const override;
    AString toString() const override;

    double getMatrixElement(const int32_t row, const int32_t column) const { return m_matrix[row][column]; }
    void setMatrixElement(const int32_t row, const int32_t column, const double value);
    void getMatrix(double m[4][4]) const;
    void setMatrix(const double m[4][4]);
    void setMatrix(const Matrix4x4& m);

    void getColumn(const int column, float valuesOut[4]) const;
    void getColumn(const int column, double valuesOut[4]) const;
    void setColumn(const int column, const float values[4]);
    void setColumn(const int column, const double values[4]);

    void getTranslation(float translatationOut[3]) const;
    void setTranslation(const float t[3]);
    void setTranslation(const double tx, const double ty, const double tz);

    Vector3D getBasisVector(const int column) const;
    Vector3D getBasisVectorNormalized(const int column) const;

    void getMatrixForOpenGL(double m[16]) const;
    void getMatrixForOpenGL(float m[16]) const;
    void setMatrixFromOpenGL(const double m[16]);
    void setMatrixFromOpenGL(const float m[16]);

    AString getDataSpaceName() const { return m_dataSpaceName; }
    AString getTransformedSpaceName() const { return m_transformedSpaceName; }
    void setDataSpaceName(const AString& name);
    void setTransformedSpaceName(const AString& name);

    void setModified() { m_modifiedFlag = true; }
    void clearModified() { m_modifiedFlag = false; }
    bool isModified() const { return m_modifiedFlag; }

    void multiplyPoint3(double p[3]) const;
    void multiplyPoint3X3(float p[3]) const;
    void multiplyPoint4(float p[4]) const;

    void postmultiply(const Matrix4x4& m);
    void premultiply(const Matrix4x4& m);
    void translate(const double tx, const double ty, const double tz);
    void translate(const float t[3]);
    void translate(const double t[3]);
    void scale(const double sx, const double sy, const double sz);
    void rotate(const double angle, const double x, const double y, const double z);
    void rotate(const double angle, const double axis[3]);
    void rotateX(const double angle);
    void rotateY(const double angle);
    void rotateZ(const double angle);
    void transpose();

    void getScale(double& scaleOutX, double& scaleOutY, double& scaleOutZ) const;
    bool invert();
    bool compare(const Matrix4x4& m, const float error) const;
    static double fixZero(const double x);
    void fixNumericalError();
    void setMatrixToOpenGLRotationFromVector(const float vector[3]);
    static Matrix4x4 rotationTo(const Vector3D& from, const Vector3D& to);

    AString getMatrixInRowMajorOrderString();
    void setMatrixFromRowMajorOrderString(const QString& text);
    AString toFormattedString(const AString& indentString) const;

    void writeAsGiftiXML(XmlWriter& xmlWriter, const AString& xmlTag, const AString& xmlTagDataSpace,
                         const AString& xmlTagTransformedSpace, const AString& xmlTagMatrixData);

    bool createLandmarkTransformMatrix(const std::vector<ControlPoint3D*>& controlPoints, AString& errorMessageOut);
    float measureTransformError(const std::vector<ControlPoint3D*>& controlPoints,
                                const Matrix4x4& landmarkTransformMatrix) const;

    // 3x3 and 4x4 numerical routines on plain arrays.
    static double Determinant3x3(const double A[3][3]);
    static double Determinant3x3(double a1, double a2, double a3, double b1, double b2, double b3, double c1, double c2,
                                 double c3);
    static double Determinant2x2(double a, double b, double c, double d) { return a * d - b * c; }
    static void Transpose3x3(const double in[3][3], double out[3][3]);
    static void Multiply3x3(const double A[3][3], const double B[3][3], double C[3][3]);
    static void SwapVectors3(double v1[3], double v2[3]);
    static void Orthogonalize3x3(const double A[3][3], double B[3][3]);
    static void Diagonalize3x3(const double A[3][3], double w[3], double V[3][3]);
    static int JacobiN(double** a, int n, double* w, double** v);
    static void SingularValueDecomposition3x3(const double A[3][3], double U[3][3], double w[3], double VT[3][3]);
    double Determinant4x4(const double in[4][4]) const;
    void Adjoint(const double in[4][4], double out[4][4]) const;
    bool Inverse(const double in[4][4], double out[4][4]) const;

private:
    void initializeMembersMatrix4x4();
    void copyHelper(const Matrix4x4& o);
    bool createLandmarkTransformMatrixPrivate(const std::vector<ControlPoint3D*>& controlPoints,
                                              const LANDMARK_TRANSFORM_MODE mode, AString& errorMessageOut);

    double m_matrix[4][4];
    AString m_dataSpaceName;
    AString m_transformedSpaceName;
    bool m_modifiedFlag = false;
};

} // namespace pelio
