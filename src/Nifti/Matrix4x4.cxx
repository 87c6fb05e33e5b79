#include "Matrix4x4.h"

#include <cmath>

#include <QStringList>

#include "ControlPoint3D.h"
#include "MathFunctions.h"
#include "PelioLogger.h"
#include "XmlWriter.h"

using namespace pelio;

namespace {

AString numberText(const double value)
{
    return AString(QString::number(value, 'g', 6));
}

AString joinNumbers(const double* values, const int count)
{
    AString text;
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            text += ", ";
        }
        text += numberText(values[i]);
    }
    return text;
}

/// dest = a * b for 4x4 arrays; dest may alias either input.
void multiply4x4(const double a[4][4], const double b[4][4], double dest[4][4])
{
    double r[4][4];
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            r[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j] + a[i][3] * b[3][j];
        }
    }
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            dest[i][j] = r[i][j];
        }
    }
}

/// Rotation block of a unit quaternion (q0 scalar part).
void quaternionToRotation(const double q0, const double x, const double y, const double z, double R[3][3])
{
    const double s = q0 * q0 - x * x - y * y - z * z;
    R[0][0] = 2.0 * x * x + s;
    R[0][1] = 2.0 * (x * y - q0 * z);
    R[0][2] = 2.0 * (x * z + q0 * y);
    R[1][0] = 2.0 * (x * y + q0 * z);
    R[1][1] = 2.0 * y * y + s;
    R[1][2] = 2.0 * (y * z - q0 * x);
    R[2][0] = 2.0 * (x * z - q0 * y);
    R[2][1] = 2.0 * (y * z + q0 * x);
    R[2][2] = 2.0 * z * z + s;
}

} // namespace

Matrix4x4::Matrix4x4() : Matrix4x4Interface(), PelioObject()
{
    initializeMembersMatrix4x4();
}

Matrix4x4::Matrix4x4(const std::vector<std::vector<float>>& rows) : Matrix4x4Interface(), PelioObject()
{
    initializeMembersMatrix4x4();
    const size_t numRows = std::min(rows.size(), static_cast<size_t>(4));
    for (size_t i = 0; i < numRows; ++i) {
        for (int j = 0; j < 4; ++j) {
            m_matrix[i][j] = rows[i][j];
        }
    }
}

Matrix4x4::Matrix4x4(const Matrix4x4& o) : Matrix4x4Interface(), PelioObject(o)
{
    initializeMembersMatrix4x4();
    copyHelper(o);
}

Matrix4x4& Matrix4x4::operator=(const Matrix4x4& o)
{
    if (this != &o) {
        PelioObject::operator=(o);
        copyHelper(o);
    }
    return *this;
}

Matrix4x4::~Matrix4x4() = default;

void Matrix4x4::initializeMembersMatrix4x4()
{
    identity();
    m_dataSpaceName = "NIFTI_XFORM_TALAIRACH";
    m_transformedSpaceName = "NIFTI_XFORM_TALAIRACH";
    clearModified();
}

void Matrix4x4::copyHelper(const Matrix4x4& o)
{
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            m_matrix[i][j] = o.m_matrix[i][j];
        }
    }
    m_dataSpaceName = o.m_dataSpaceName;
    m_transformedSpaceName = o.m_transformedSpaceName;
    setModified();
}

void Matrix4x4::identity()
{
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            m_matrix[i][j] = (i == j) ? 1.0 : 0.0;
        }
    }
    setModified();
}

void Matrix4x4::setMatrixElement(const int32_t row, const int32_t column, const double value)
{
    m_matrix[row][column] = value;
    setModified();
}

void Matrix4x4::getMatrix(double m[4][4]) const
{
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            m[i][j] = m_matrix[i][j];
        }
    }
}

void Matrix4x4::getMatrix(float m[4][4]) const
{
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            m[i][j] = static_cast<float>(m_matrix[i][j]);
        }
    }
}

void Matrix4x4::setMatrix(const double m[4][4])
{
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            m_matrix[i][j] = m[i][j];
        }
    }
    setModified();
}

void Matrix4x4::setMatrix(const float m[4][4])
{
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            m_matrix[i][j] = m[i][j];
        }
    }
    setModified();
}

void Matrix4x4::setMatrix(const Matrix4x4& m)
{
    double copy[4][4];
    m.getMatrix(copy);
    setMatrix(copy);
}

void Matrix4x4::getColumn(const int column, float valuesOut[4]) const
{
    for (int i = 0; i < 4; ++i) {
        valuesOut[i] = static_cast<float>(m_matrix[i][column]);
    }
}

void Matrix4x4::getColumn(const int column, double valuesOut[4]) const
{
    for (int i = 0; i < 4; ++i) {
        valuesOut[i] = m_matrix[i][column];
    }
}

void Matrix4x4::setColumn(const int column, const float values[4])
{
    for (int i = 0; i < 4; ++i) {
        m_matrix[i][column] = values[i];
    }
}

void Matrix4x4::setColumn(const int column, const double values[4])
{
    for (int i = 0; i < 4; ++i) {
        m_matrix[i][column] = values[i];
    }
}

void Matrix4x4::getTranslation(float translatationOut[3]) const
{
    for (int i = 0; i < 3; ++i) {
        translatationOut[i] = static_cast<float>(m_matrix[i][3]);
    }
}

void Matrix4x4::setTranslation(const float t[3])
{
    setTranslation(t[0], t[1], t[2]);
}

void Matrix4x4::setTranslation(const double tx, const double ty, const double tz)
{
    m_matrix[0][3] = tx;
    m_matrix[1][3] = ty;
    m_matrix[2][3] = tz;
    setModified();
}

Vector3D Matrix4x4::getBasisVector(const int column) const
{
    if (column < 0 || column > 2) {
        PelioLogSevere("Invalid column index=" + AString::number(column) +
                       " for basis vector.  Must be in range [0, 2]");
        return Vector3D();
    }
    return Vector3D(static_cast<float>(m_matrix[0][column]), static_cast<float>(m_matrix[1][column]),
                    static_cast<float>(m_matrix[2][column]));
}

Vector3D Matrix4x4::getBasisVectorNormalized(const int column) const
{
    return getBasisVector(column).normal();
}

void Matrix4x4::getMatrixForOpenGL(double m[16]) const
{
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            m[4 * c + r] = m_matrix[r][c];
        }
    }
}

void Matrix4x4::getMatrixForOpenGL(float m[16]) const
{
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            m[4 * c + r] = static_cast<float>(m_matrix[r][c]);
        }
    }
}

void Matrix4x4::setMatrixFromOpenGL(const double m[16])
{
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            m_matrix[r][c] = m[4 * c + r];
        }
    }
    setModified();
}

void Matrix4x4::setMatrixFromOpenGL(const float m[16])
{
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            m_matrix[r][c] = m[4 * c + r];
        }
    }
    setModified();
}

void Matrix4x4::setDataSpaceName(const AString& name)
{
    m_dataSpaceName = name;
    setModified();
}

void Matrix4x4::setTransformedSpaceName(const AString& name)
{
    m_transformedSpaceName = name;
    setModified();
}

void Matrix4x4::multiplyPoint3(float p[3]) const
{
    double d[3] = {p[0], p[1], p[2]};
    multiplyPoint3(d);
    p[0] = static_cast<float>(d[0]);
    p[1] = static_cast<float>(d[1]);
    p[2] = static_cast<float>(d[2]);
}

void Matrix4x4::multiplyPoint3(double p[3]) const
{
    const double x = p[0], y = p[1], z = p[2];
    for (int i = 0; i < 3; ++i) {
        p[i] = m_matrix[i][0] * x + m_matrix[i][1] * y + m_matrix[i][2] * z + m_matrix[i][3];
    }
}

void Matrix4x4::multiplyPoint3X3(float p[3]) const
{
    const double x = p[0], y = p[1], z = p[2];
    for (int i = 0; i < 3; ++i) {
        p[i] = static_cast<float>(m_matrix[i][0] * x + m_matrix[i][1] * y + m_matrix[i][2] * z);
    }
}

void Matrix4x4::multiplyPoint4(float p[4]) const
{
    const double x = p[0], y = p[1], z = p[2], w = p[3];
    for (int i = 0; i < 4; ++i) {
        p[i] = static_cast<float>(m_matrix[i][0] * x + m_matrix[i][1] * y + m_matrix[i][2] * z + m_matrix[i][3] * w);
    }
}

void Matrix4x4::postmultiply(const Matrix4x4& m)
{
    multiply4x4(m.m_matrix, m_matrix, m_matrix);
    setModified();
}

void Matrix4x4::premultiply(const Matrix4x4& m)
{
    multiply4x4(m_matrix, m.m_matrix, m_matrix);
    setModified();
}

void Matrix4x4::translate(const double tx, const double ty, const double tz)
{
    Matrix4x4 t;
    t.m_matrix[0][3] = tx;
    t.m_matrix[1][3] = ty;
    t.m_matrix[2][3] = tz;
    postmultiply(t);
}

void Matrix4x4::translate(const float t[3])
{
    translate(t[0], t[1], t[2]);
}

void Matrix4x4::translate(const double t[3])
{
    translate(t[0], t[1], t[2]);
}

void Matrix4x4::scale(const double sx, const double sy, const double sz)
{
    Matrix4x4 s;
    s.m_matrix[0][0] = sx;
    s.m_matrix[1][1] = sy;
    s.m_matrix[2][2] = sz;
    postmultiply(s);
}

void Matrix4x4::rotate(const double angle, const double xIn, const double yIn, const double zIn)
{
    const float angleFloat = static_cast<float>(angle);
    if (angleFloat == 0.0f || (xIn == 0.0 && yIn == 0.0 && zIn == 0.0)) {
        return;
    }
    const float radians = MathFunctions::toRadians(angleFloat);
    const double half = static_cast<double>(radians) / 2.0;
    const double q0 = std::cos(half);
    const double f = std::sin(half) / std::sqrt(xIn * xIn + yIn * yIn + zIn * zIn);
    double R[3][3];
    quaternionToRotation(q0, xIn * f, yIn * f, zIn * f, R);
    Matrix4x4 rot;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            rot.m_matrix[i][j] = R[i][j];
        }
    }
    postmultiply(rot);
}

void Matrix4x4::rotate(const double angle, const double axis[3])
{
    rotate(angle, axis[0], axis[1], axis[2]);
    setModified();
}

void Matrix4x4::rotateX(const double angle)
{
    rotate(angle, 1.0, 0.0, 0.0);
}

void Matrix4x4::rotateY(const double angle)
{
    rotate(angle, 0.0, 1.0, 0.0);
}

void Matrix4x4::rotateZ(const double angle)
{
    rotate(angle, 0.0, 0.0, 1.0);
}

void Matrix4x4::transpose()
{
    for (int i = 0; i < 4; ++i) {
        for (int j = i + 1; j < 4; ++j) {
            std::swap(m_matrix[i][j], m_matrix[j][i]);
        }
    }
    setModified();
}

void Matrix4x4::setRotation(const double rotationX, const double rotationY, const double rotationZ)
{
    identity();
    rotateY(rotationY);
    rotateX(rotationX);
    rotateZ(rotationZ);
}

void Matrix4x4::getRotation(double& rotationOutX, double& rotationOutY, double& rotationOutZ) const
{
    double O[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            O[i][j] = m_matrix[i][j];
        }
    }
    if (Determinant3x3(O) < 0.0) {
        for (int i = 0; i < 3; ++i) {
            O[i][2] = -O[i][2];
        }
    }
    Orthogonalize3x3(O, O);

    const double x2 = O[2][0], y2 = O[2][1], z2 = O[2][2];
    const double x3 = O[1][0], y3 = O[1][1], z3 = O[1][2];

    double d1 = std::sqrt(x2 * x2 + z2 * z2);
    double cosTheta, sinTheta;
    if (d1 < 0.001) {
        cosTheta = 1.0;
        sinTheta = 0.0;
    } else {
        cosTheta = z2 / d1;
        sinTheta = x2 / d1;
    }
    float angleY = -MathFunctions::toDegrees(static_cast<float>(std::atan2(sinTheta, cosTheta)));

    const double d = std::sqrt(x2 * x2 + y2 * y2 + z2 * z2);
    double sinPhi, cosPhi;
    if (d < 0.001) {
        sinPhi = 0.0;
        cosPhi = 1.0;
    } else if (d1 < 0.001) {
        sinPhi = y2 / d;
        cosPhi = z2 / d;
    } else {
        sinPhi = y2 / d;
        cosPhi = (x2 * x2 + z2 * z2) / (d1 * d);
    }
    float angleX = MathFunctions::toDegrees(static_cast<float>(std::atan2(sinPhi, cosPhi)));

    const double x3p = x3 * cosTheta - z3 * sinTheta;
    const double y3p = -sinPhi * sinTheta * x3 + cosPhi * y3 - sinPhi * cosTheta * z3;
    const double d2 = std::sqrt(x3p * x3p + y3p * y3p);
    double cosAlpha, sinAlpha;
    if (d2 < 0.001) {
        cosAlpha = 1.0;
        sinAlpha = 0.0;
    } else {
        cosAlpha = y3p / d2;
        sinAlpha = x3p / d2;
    }
    float angleZ = MathFunctions::toDegrees(static_cast<float>(std::atan2(sinAlpha, cosAlpha)));

    if (MathFunctions::isNaN(angleX)) {
        angleX = 0.0f;
    }
    if (MathFunctions::isNaN(angleY)) {
        angleY = 0.0f;
    }
    if (MathFunctions::isNaN(angleZ)) {
        angleZ = 0.0f;
    }
    rotationOutX = angleX;
    rotationOutY = angleY;
    rotationOutZ = angleZ;
}

void Matrix4x4::getScale(double& scaleOutX, double& scaleOutY, double& scaleOutZ) const
{
    double A[3][3], U[3][3], VT[3][3], w[3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            A[i][j] = m_matrix[i][j];
        }
    }
    SingularValueDecomposition3x3(A, U, w, VT);
    scaleOutX = w[0];
    scaleOutY = w[1];
    scaleOutZ = w[2];
}

bool Matrix4x4::invert()
{
    double inv[4][4];
    if (!Inverse(m_matrix, inv)) {
        PelioLogWarning("Matrix inversion failed for " + toString());
        return false;
    }
    setMatrix(inv);
    return true;
}

bool Matrix4x4::compare(const Matrix4x4& m, const float error) const
{
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            const float diff = std::fabs(static_cast<float>(m_matrix[i][j] - m.m_matrix[i][j]));
            if (diff > error) {
                return false;
            }
        }
    }
    return true;
}

double Matrix4x4::fixZero(const double x)
{
    if (std::fabs(x) > 1.0e-6) {
        return x;
    }
    return 0.0;
}

void Matrix4x4::fixNumericalError()
{
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            m_matrix[i][j] = fixZero(m_matrix[i][j]);
        }
    }
    setModified();
}

void Matrix4x4::setMatrixToOpenGLRotationFromVector(const float vector[3])
{
    const float x = vector[0], y = vector[1], z = vector[2];
    const float len = std::sqrt(x * x + y * y + z * z);
    if (std::fabs(static_cast<double>(z)) < 0.001) {
        float angle = std::acos(x / len) * 57.2957795f;
        if (x <= 0.0f) {
            angle = -angle;
        }
        if (std::fabs(x) < 0.001f && y > 0.0f) {
            angle = 90.0f;
        }
        identity();
        rotate(90.0, 0.0, 1.0, 0.0);
        rotate(-angle, 1.0, 0.0, 0.0);
    } else {
        float angle = std::acos(z / len) * 57.2957795f;
        if (z <= 0.0f) {
            angle = -angle;
        }
        identity();
        const float ax = -y * z;
        const float ay = x * z;
        rotate(angle, ax, ay, 0.0);
    }
}

Matrix4x4 Matrix4x4::rotationTo(const Vector3D& from, const Vector3D& to)
{
    const float a = from[0], b = from[1], c = from[2];
    const float d = to[0], e = to[1], f = to[2];
    const float dot = a * d + b * e + c * f;
    float q0, x, y, z;
    if (dot >= 0.99999988f) {
        q0 = 1.0f;
        x = y = z = 0.0f;
    } else if (dot < -0.99999988f) {
        Vector3D axis(-b, a, 0.0f);
        if (axis.lengthsquared() < 1.1920929e-7f) {
            axis = Vector3D(0.0f, -c, b);
        }
        axis = axis.normal();
        x = axis[0];
        y = axis[1];
        z = axis[2];
        q0 = -4.371139e-8f;
    } else {
        const float s = std::sqrt(2.0f * (1.0f + dot));
        const Vector3D cr = from.cross(to);
        x = cr[0] / s;
        y = cr[1] / s;
        z = cr[2] / s;
        q0 = s / 2.0f;
    }
    Matrix4x4 m;
    m.m_matrix[0][0] = 1.0f - 2.0f * (y * y + z * z);
    m.m_matrix[0][1] = 2.0f * (x * y + q0 * z);
    m.m_matrix[0][2] = 2.0f * (x * z - q0 * y);
    m.m_matrix[1][0] = 2.0f * (x * y - q0 * z);
    m.m_matrix[1][1] = 1.0f - 2.0f * (x * x + z * z);
    m.m_matrix[1][2] = 2.0f * (y * z + q0 * x);
    m.m_matrix[2][0] = 2.0f * (x * z + q0 * y);
    m.m_matrix[2][1] = 2.0f * (y * z - q0 * x);
    m.m_matrix[2][2] = 1.0f - 2.0f * (x * x + y * y);
    m.setModified();
    return m;
}

AString Matrix4x4::getMatrixInRowMajorOrderString()
{
    QStringList pieces;
    for (int i = 3; i >= 0; --i) {
        for (int j = 0; j < 4; ++j) {
            pieces.append(numberText(m_matrix[i][j]));
        }
    }
    return AString(pieces.join(' '));
}

void Matrix4x4::setMatrixFromRowMajorOrderString(const QString& text)
{
    const QStringList pieces = text.split(' ', Qt::KeepEmptyParts);
    if (pieces.size() != 16) {
        PelioLogSevere("Matrix elements should contain 16 items but contains " + AString::number(pieces.size()));
        return;
    }
    for (int k = 0; k < 16; ++k) {
        m_matrix[3 - k / 4][k % 4] = pieces[k].toDouble();
    }
    setModified();
}

AString Matrix4x4::toFormattedString(const AString& indentString) const
{
    AString s = "Matrix4x4: \n";
    for (int i = 0; i < 4; ++i) {
        s += indentString;
        for (int j = 0; j < 4; ++j) {
            s += numberText(m_matrix[i][j]) + " ";
        }
        s += "\n";
    }
    const double translation[3] = {static_cast<float>(m_matrix[0][3]), static_cast<float>(m_matrix[1][3]),
                                   static_cast<float>(m_matrix[2][3])};
    s += indentString + "Translation: " + joinNumbers(translation, 3) + "\n";
    double angles[3];
    getRotation(angles[0], angles[1], angles[2]);
    s += indentString + "Rotation:    " + joinNumbers(angles, 3) + "\n";
    double A[3][3], U[3][3], VT[3][3], w[3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            A[i][j] = m_matrix[i][j];
        }
    }
    SingularValueDecomposition3x3(A, U, w, VT);
    s += indentString + "Scale:       " + joinNumbers(w, 3);
    return s;
}

AString Matrix4x4::toString() const
{
    return toFormattedString("   ");
}

void Matrix4x4::writeAsGiftiXML(XmlWriter& xmlWriter, const AString& xmlTag, const AString& xmlTagDataSpace,
                                const AString& xmlTagTransformedSpace, const AString& xmlTagMatrixData)
{
    xmlWriter.writeStartElement(xmlTag);
    xmlWriter.writeElementCData(xmlTagDataSpace, m_dataSpaceName);
    xmlWriter.writeElementCData(xmlTagTransformedSpace, m_transformedSpaceName);
    xmlWriter.writeStartElement(xmlTagMatrixData);
    for (int i = 0; i < 4; ++i) {
        AString line;
        for (int j = 0; j < 4; ++j) {
            line += numberText(m_matrix[j][i]) + " ";
        }
        xmlWriter.writeCharactersWithIndent(line + "\n");
    }
    xmlWriter.writeEndElement();
    xmlWriter.writeEndElement();
}

// ---------------------------------------------------------------------------
// Numerical routines

double Matrix4x4::Determinant3x3(const double A[3][3])
{
    return A[0][0] * A[1][1] * A[2][2] + A[1][0] * A[2][1] * A[0][2] + A[2][0] * A[0][1] * A[1][2] -
           A[0][0] * A[2][1] * A[1][2] - A[1][0] * A[0][1] * A[2][2] - A[2][0] * A[1][1] * A[0][2];
}

double Matrix4x4::Determinant3x3(double a1, double a2, double a3, double b1, double b2, double b3, double c1, double c2,
                                 double c3)
{
    return a1 * Determinant2x2(b2, b3, c2, c3) - b1 * Determinant2x2(a2, a3, c2, c3) +
           c1 * Determinant2x2(a2, a3, b2, b3);
}

void Matrix4x4::Transpose3x3(const double in[3][3], double out[3][3])
{
    double t[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            t[j][i] = in[i][j];
        }
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            out[i][j] = t[i][j];
        }
    }
}

void Matrix4x4::Multiply3x3(const double A[3][3], const double B[3][3], double C[3][3])
{
    MathFunctions::vtkMultiply3x3(A, B, C);
}

void Matrix4x4::SwapVectors3(double v1[3], double v2[3])
{
    for (int i = 0; i < 3; ++i) {
        std::swap(v1[i], v2[i]);
    }
}

void Matrix4x4::Orthogonalize3x3(const double A[3][3], double B[3][3])
{
    double work[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            work[i][j] = A[i][j];
        }
    }

    // Scaled partial pivoting keeps nearly singular input stable.
    double scale[3];
    for (int i = 0; i < 3; ++i) {
        double largest = 0.0;
        for (int j = 0; j < 3; ++j) {
            largest = std::max(largest, std::fabs(work[i][j]));
        }
        scale[i] = (largest == 0.0) ? 1.0 : 1.0 / largest;
    }
    double x[3];
    for (int i = 0; i < 3; ++i) {
        x[i] = std::fabs(work[i][0]) * scale[i];
    }
    int index0 = 0;
    double largest = x[0];
    if (x[1] >= largest) {
        index0 = 1;
        largest = x[1];
    }
    if (x[2] >= largest) {
        index0 = 2;
    }
    if (index0 != 0) {
        SwapVectors3(work[index0], work[0]);
        scale[index0] = scale[0];
    }
    bool swapped12 = false;
    if (std::fabs(work[2][1]) * scale[2] >= std::fabs(work[1][1]) * scale[1]) {
        SwapVectors3(work[1], work[2]);
        swapped12 = true;
    }

    bool flipped = false;
    if (Determinant3x3(work) < 0.0) {
        flipped = true;
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                work[i][j] = -work[i][j];
            }
        }
    }

    double N[4][4];
    N[0][0] = work[0][0] + work[1][1] + work[2][2];
    N[1][1] = work[0][0] - work[1][1] - work[2][2];
    N[2][2] = -work[0][0] + work[1][1] - work[2][2];
    N[3][3] = -work[0][0] - work[1][1] + work[2][2];
    N[0][1] = N[1][0] = work[2][1] - work[1][2];
    N[0][2] = N[2][0] = work[0][2] - work[2][0];
    N[0][3] = N[3][0] = work[1][0] - work[0][1];
    N[1][2] = N[2][1] = work[1][0] + work[0][1];
    N[1][3] = N[3][1] = work[0][2] + work[2][0];
    N[2][3] = N[3][2] = work[2][1] + work[1][2];

    double eigenvectors[4][4], eigenvalues[4];
    double* NTemp[4] = {N[0], N[1], N[2], N[3]};
    double* eigenvectorsTemp[4] = {eigenvectors[0], eigenvectors[1], eigenvectors[2], eigenvectors[3]};
    JacobiN(NTemp, 4, eigenvalues, eigenvectorsTemp);

    quaternionToRotation(eigenvectors[0][0], eigenvectors[1][0], eigenvectors[2][0], eigenvectors[3][0], work);

    if (flipped) {
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                work[i][j] = -work[i][j];
            }
        }
    }
    if (swapped12) {
        SwapVectors3(work[1], work[2]);
    }
    if (index0 != 0) {
        SwapVectors3(work[index0], work[0]);
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            B[i][j] = work[i][j];
        }
    }
}

int Matrix4x4::JacobiN(double** a, int n, double* w, double** v)
{
    if (!MathFunctions::jacobiEigenSymmetric(a, n, w, v)) {
        PelioLogWarning("Matrix4x4::Jacobi: Error extracting eigenfunctions");
        return 0;
    }
    return 1;
}

void Matrix4x4::Diagonalize3x3(const double A[3][3], double w[3], double V[3][3])
{
    double C[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            C[i][j] = A[i][j];
        }
    }
    double* ATemp[3] = {C[0], C[1], C[2]};
    double* VTemp[3] = {V[0], V[1], V[2]};
    JacobiN(ATemp, 3, w, VTemp);

    if (w[0] == w[1] && w[0] == w[2]) {
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                V[i][j] = (i == j) ? 1.0 : 0.0;
            }
        }
        return;
    }

    Transpose3x3(V, V);

    for (int i = 0; i < 3; ++i) {
        if (w[(i + 1) % 3] == w[(i + 2) % 3]) {
            double maxVal = std::fabs(V[i][0]);
            int maxI = 0;
            for (int j = 1; j < 3; ++j) {
                const double tmp = std::fabs(V[i][j]);
                if (maxVal < tmp) {
                    maxVal = tmp;
                    maxI = j;
                }
            }
            if (maxI != i) {
                std::swap(w[maxI], w[i]);
                SwapVectors3(V[i], V[maxI]);
            }
            if (V[maxI][maxI] < 0.0) {
                for (int k = 0; k < 3; ++k) {
                    V[maxI][k] = -V[maxI][k];
                }
            }
            const int j = (maxI + 1) % 3;
            const int k = (maxI + 2) % 3;
            V[j][0] = 0.0;
            V[j][1] = 0.0;
            V[j][2] = 0.0;
            V[j][j] = 1.0;
            MathFunctions::crossProduct(V[maxI], V[j], V[k]);
            MathFunctions::normalizeVector(V[k]);
            MathFunctions::crossProduct(V[k], V[maxI], V[j]);

            Transpose3x3(V, V);
            return;
        }
    }

    double maxVal = std::fabs(V[0][0]);
    int maxI = 0;
    for (int i = 1; i < 3; ++i) {
        const double tmp = std::fabs(V[i][0]);
        if (maxVal < tmp) {
            maxVal = tmp;
            maxI = i;
        }
    }
    if (maxI != 0) {
        std::swap(w[maxI], w[0]);
        SwapVectors3(V[maxI], V[0]);
    }
    if (std::fabs(V[1][1]) < std::fabs(V[2][1])) {
        std::swap(w[2], w[1]);
        SwapVectors3(V[2], V[1]);
    }
    for (int i = 0; i < 2; ++i) {
        if (V[i][i] < 0.0) {
            for (int k = 0; k < 3; ++k) {
                V[i][k] = -V[i][k];
            }
        }
    }
    if (Determinant3x3(V) < 0.0) {
        for (int k = 0; k < 3; ++k) {
            V[2][k] = -V[2][k];
        }
    }
    Transpose3x3(V, V);
}

void Matrix4x4::SingularValueDecomposition3x3(const double A[3][3], double U[3][3], double w[3], double VT[3][3])
{
    double B[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            B[i][j] = A[i][j];
        }
    }
    const double d = Determinant3x3(B);
    if (d < 0.0) {
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                B[i][j] = -B[i][j];
            }
        }
    }
    Orthogonalize3x3(B, U);
    Transpose3x3(B, B);
    Multiply3x3(B, U, VT);
    Diagonalize3x3(VT, w, VT);
    Multiply3x3(U, VT, U);
    Transpose3x3(VT, VT);
    if (d < 0.0) {
        w[0] = -w[0];
        w[1] = -w[1];
        w[2] = -w[2];
    }
}

namespace {

/// Determinant of in with row r and column c removed.
double minor3(const double in[4][4], const int r, const int c)
{
    double m[9];
    int k = 0;
    for (int i = 0; i < 4; ++i) {
        if (i == r) {
            continue;
        }
        for (int j = 0; j < 4; ++j) {
            if (j == c) {
                continue;
            }
            m[k++] = in[i][j];
        }
    }
    // Rows (m0 m1 m2), (m3 m4 m5), (m6 m7 m8) passed as columns a, b, c.
    return Matrix4x4::Determinant3x3(m[0], m[3], m[6], m[1], m[4], m[7], m[2], m[5], m[8]);
}

} // namespace

double Matrix4x4::Determinant4x4(const double in[4][4]) const
{
    double det = 0.0;
    for (int c = 0; c < 4; ++c) {
        const double sign = (c % 2 == 0) ? 1.0 : -1.0;
        det += sign * in[0][c] * minor3(in, 0, c);
    }
    return det;
}

void Matrix4x4::Adjoint(const double in[4][4], double out[4][4]) const
{
    double adj[4][4];
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            const double sign = ((i + j) % 2 == 0) ? 1.0 : -1.0;
            adj[i][j] = sign * minor3(in, j, i);
        }
    }
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            out[i][j] = adj[i][j];
        }
    }
}

bool Matrix4x4::Inverse(const double in[4][4], double out[4][4]) const
{
    const double det = Determinant4x4(in);
    if (det == 0.0) {
        return false;
    }
    Adjoint(in, out);
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            out[i][j] = out[i][j] / det;
        }
    }
    return true;
}

// ---------------------------------------------------------------------------
// Landmark fitting

bool Matrix4x4::createLandmarkTransformMatrix(const std::vector<ControlPoint3D*>& controlPoints,
                                              AString& errorMessageOut)
{
    identity();
    errorMessageOut.clear();
    if (controlPoints.size() < 3) {
        errorMessageOut = "There must be at least three control points.";
        return false;
    }
    float s0[3], s1[3], s2[3], normal[3];
    controlPoints[0]->getSourceXYZ(s0);
    controlPoints[1]->getSourceXYZ(s1);
    controlPoints[2]->getSourceXYZ(s2);
    MathFunctions::normalVector(s0, s1, s2, normal);
    if (std::fabs(normal[2]) < 1.0e-5f) {
        errorMessageOut = "First three control points are along a line.  Edit control points to that the first "
                          "three control points form a triangular shape.";
        return false;
    }

    double best = 3.4028234663852886e+38;
    Matrix4x4 bestMatrix;
    bool found = false;
    const LANDMARK_TRANSFORM_MODE modes[3] = {LANDMARK_TRANSFORM_AFFINE, LANDMARK_TRANSFORM_RIGIDBODY,
                                              LANDMARK_TRANSFORM_SIMILARITY};
    for (const LANDMARK_TRANSFORM_MODE mode : modes) {
        Matrix4x4 candidate;
        AString message;
        if (!candidate.createLandmarkTransformMatrixPrivate(controlPoints, mode, message)) {
            continue;
        }
        double sum = 0.0;
        for (const ControlPoint3D* cp : controlPoints) {
            double source[3], target[3];
            cp->getSourceXYZ(source);
            cp->getTargetXYZ(target);
            candidate.multiplyPoint3(source);
            sum += MathFunctions::distance3D(source, target);
        }
        const double meanError = sum / static_cast<double>(controlPoints.size());
        if (meanError < best) {
            best = meanError;
            bestMatrix = candidate;
            found = true;
        }
    }
    *this = bestMatrix;
    measureTransformError(controlPoints, *this);
    return found;
}

bool Matrix4x4::createLandmarkTransformMatrixPrivate(const std::vector<ControlPoint3D*>& controlPoints,
                                                     const LANDMARK_TRANSFORM_MODE mode, AString& errorMessageOut)
{
    identity();
    errorMessageOut.clear();

    const bool affine = (mode == LANDMARK_TRANSFORM_AFFINE);
    const size_t k = affine ? std::min(controlPoints.size(), static_cast<size_t>(3)) : controlPoints.size();
    if (k == 0) {
        return false;
    }

    double sc[3] = {0.0, 0.0, 0.0};
    double tc[3] = {0.0, 0.0, 0.0};
    for (size_t p = 0; p < k; ++p) {
        double s[3], t[3];
        controlPoints[p]->getSourceXYZ(s);
        controlPoints[p]->getTargetXYZ(t);
        for (int i = 0; i < 3; ++i) {
            sc[i] += s[i];
            tc[i] += t[i];
        }
    }
    for (int i = 0; i < 3; ++i) {
        sc[i] /= static_cast<double>(k);
        tc[i] /= static_cast<double>(k);
    }

    double M[3][3] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    double P[3][3] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    double sa = 0.0, sb = 0.0;
    for (size_t p = 0; p < k; ++p) {
        double s[3], t[3];
        controlPoints[p]->getSourceXYZ(s);
        controlPoints[p]->getTargetXYZ(t);
        double a[3], b[3];
        for (int i = 0; i < 3; ++i) {
            a[i] = s[i] - sc[i];
            b[i] = t[i] - tc[i];
        }
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                M[i][j] += a[i] * b[j];
                if (affine) {
                    P[i][j] += a[i] * a[j];
                }
            }
        }
        sa += a[0] * a[0] + a[1] * a[1] + a[2] * a[2];
        sb += b[0] * b[0] + b[1] * b[1] + b[2] * b[2];
        // Planar sources (z = 0) would leave P singular.
        if (P[2][2] == 0.0) {
            P[2][2] = 1.0;
        }
    }

    if (affine) {
        MathFunctions::vtkInvert3x3(P, P);
        MathFunctions::vtkMultiply3x3(P, M, M);
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) {
                m_matrix[r][c] = M[c][r];
            }
        }
    } else {
        double N[4][4];
        N[0][0] = M[0][0] + M[1][1] + M[2][2];
        N[1][1] = M[0][0] - M[1][1] - M[2][2];
        N[2][2] = -M[0][0] + M[1][1] - M[2][2];
        N[3][3] = -M[0][0] - M[1][1] + M[2][2];
        N[0][1] = N[1][0] = M[1][2] - M[2][1];
        N[0][2] = N[2][0] = M[2][0] - M[0][2];
        N[0][3] = N[3][0] = M[0][1] - M[1][0];
        N[1][2] = N[2][1] = M[0][1] + M[1][0];
        N[1][3] = N[3][1] = M[2][0] + M[0][2];
        N[2][3] = N[3][2] = M[1][2] + M[2][1];

        double eigenvalues[4], eigenvectors[4][4];
        double* NTemp[4] = {N[0], N[1], N[2], N[3]};
        double* VTemp[4] = {eigenvectors[0], eigenvectors[1], eigenvectors[2], eigenvectors[3]};
        MathFunctions::vtkJacobiN(NTemp, 4, eigenvalues, VTemp);

        double q0, x, y, z;
        if (eigenvalues[0] == eigenvalues[1] && controlPoints.size() >= 2) {
            double s0[3], s1[3], t0[3], t1[3], ds[3], dt[3];
            controlPoints[0]->getSourceXYZ(s0);
            controlPoints[1]->getSourceXYZ(s1);
            controlPoints[0]->getTargetXYZ(t0);
            controlPoints[1]->getTargetXYZ(t1);
            for (int i = 0; i < 3; ++i) {
                ds[i] = s1[i] - s0[i];
                dt[i] = t1[i] - t0[i];
            }
            MathFunctions::normalizeVector(ds);
            MathFunctions::normalizeVector(dt);
            q0 = ds[0] * dt[0] + ds[1] * dt[1] + ds[2] * dt[2];
            double axis[3];
            MathFunctions::crossProduct(ds, dt, axis);
            const double r = std::sqrt(axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2]);
            const double theta = std::atan2(r, q0);
            q0 = std::cos(theta / 2.0);
            if (r != 0.0) {
                const double f = std::sin(theta / 2.0) / r;
                x = axis[0] * f;
                y = axis[1] * f;
                z = axis[2] * f;
            } else {
                MathFunctions::vtkPerpendiculars(ds, dt, nullptr, 0.0);
                const double f = std::sin(theta / 2.0);
                x = dt[0] * f;
                y = dt[1] * f;
                z = dt[2] * f;
            }
        } else {
            q0 = eigenvectors[0][0];
            x = eigenvectors[1][0];
            y = eigenvectors[2][0];
            z = eigenvectors[3][0];
        }

        const double q0q0 = q0 * q0, xx = x * x, yy = y * y, zz = z * z;
        m_matrix[0][0] = q0q0 + xx - yy - zz;
        m_matrix[0][1] = 2.0 * (x * y - q0 * z);
        m_matrix[0][2] = 2.0 * (x * z + q0 * y);
        m_matrix[1][0] = 2.0 * (x * y + q0 * z);
        m_matrix[1][1] = q0q0 - xx + yy - zz;
        m_matrix[1][2] = 2.0 * (y * z - q0 * x);
        m_matrix[2][0] = 2.0 * (x * z - q0 * y);
        m_matrix[2][1] = 2.0 * (y * z + q0 * x);
        m_matrix[2][2] = q0q0 - xx - yy + zz;

        if (mode == LANDMARK_TRANSFORM_SIMILARITY) {
            const double scaleFactor = std::sqrt(sb / sa);
            for (int i = 0; i < 3; ++i) {
                for (int j = 0; j < 3; ++j) {
                    m_matrix[i][j] *= scaleFactor;
                }
            }
        }
    }

    for (int i = 0; i < 3; ++i) {
        m_matrix[i][3] = tc[i] - (m_matrix[i][0] * sc[0] + m_matrix[i][1] * sc[1] + m_matrix[i][2] * sc[2]);
    }
    for (int i = 0; i < 3; ++i) {
        if (m_matrix[i][i] == 0.0) {
            m_matrix[i][i] = 1.0;
        }
    }
    m_matrix[3][0] = 0.0;
    m_matrix[3][1] = 0.0;
    m_matrix[3][2] = 0.0;
    m_matrix[3][3] = 1.0;
    setModified();
    return true;
}

float Matrix4x4::measureTransformError(const std::vector<ControlPoint3D*>& controlPoints,
                                       const Matrix4x4& landmarkTransformMatrix) const
{
    if (controlPoints.empty()) {
        return 0.0f;
    }
    double sum = 0.0;
    for (ControlPoint3D* cp : controlPoints) {
        double xyz[3], target[3];
        cp->getSourceXYZ(xyz);
        cp->getTargetXYZ(target);
        landmarkTransformMatrix.multiplyPoint3(xyz);
        cp->setTransformedXYZ(xyz);
        sum += MathFunctions::distance3D(xyz, target);
    }
    return static_cast<float>(sum / static_cast<double>(controlPoints.size()));
}
