#include "Vector3D.h"

#include <cmath>

#include "MathFunctions.h"

namespace pelio {

Vector3D& Vector3D::operator=(const float xyz[3])
{
    m_vec[0] = xyz[0];
    m_vec[1] = xyz[1];
    m_vec[2] = xyz[2];
    return *this;
}

void Vector3D::set(const float x, const float y, const float z)
{
    m_vec[0] = x;
    m_vec[1] = y;
    m_vec[2] = z;
}

void Vector3D::fill(const float value)
{
    m_vec[0] = value;
    m_vec[1] = value;
    m_vec[2] = value;
}

Vector3D Vector3D::operator+(const Vector3D& rhs) const
{
    return Vector3D(m_vec[0] + rhs.m_vec[0], m_vec[1] + rhs.m_vec[1], m_vec[2] + rhs.m_vec[2]);
}

Vector3D Vector3D::operator-(const Vector3D& rhs) const
{
    return Vector3D(m_vec[0] - rhs.m_vec[0], m_vec[1] - rhs.m_vec[1], m_vec[2] - rhs.m_vec[2]);
}

Vector3D Vector3D::operator-() const
{
    return Vector3D(-m_vec[0], -m_vec[1], -m_vec[2]);
}

Vector3D Vector3D::operator*(const float rhs) const
{
    return Vector3D(m_vec[0] * rhs, m_vec[1] * rhs, m_vec[2] * rhs);
}

Vector3D Vector3D::operator/(const float rhs) const
{
    return Vector3D(m_vec[0] / rhs, m_vec[1] / rhs, m_vec[2] / rhs);
}

Vector3D& Vector3D::operator+=(const Vector3D& rhs)
{
    m_vec[0] += rhs.m_vec[0];
    m_vec[1] += rhs.m_vec[1];
    m_vec[2] += rhs.m_vec[2];
    return *this;
}

Vector3D& Vector3D::operator-=(const Vector3D& rhs)
{
    m_vec[0] -= rhs.m_vec[0];
    m_vec[1] -= rhs.m_vec[1];
    m_vec[2] -= rhs.m_vec[2];
    return *this;
}

Vector3D& Vector3D::operator*=(const float rhs)
{
    m_vec[0] *= rhs;
    m_vec[1] *= rhs;
    m_vec[2] *= rhs;
    return *this;
}

Vector3D& Vector3D::operator/=(const float rhs)
{
    m_vec[0] /= rhs;
    m_vec[1] /= rhs;
    m_vec[2] /= rhs;
    return *this;
}

Vector3D operator*(const float lhs, const Vector3D& rhs)
{
    return rhs * lhs;
}

float Vector3D::dot(const Vector3D& other) const
{
    return m_vec[0] * other.m_vec[0] + m_vec[1] * other.m_vec[1] + m_vec[2] * other.m_vec[2];
}

Vector3D Vector3D::cross(const Vector3D& other) const
{
    Vector3D ret;
    MathFunctions::crossProduct(m_vec, other.m_vec, ret.m_vec);
    return ret;
}

float Vector3D::length() const
{
    return std::sqrt(lengthsquared());
}

float Vector3D::lengthsquared() const
{
    return m_vec[0] * m_vec[0] + m_vec[1] * m_vec[1] + m_vec[2] * m_vec[2];
}

Vector3D Vector3D::normal(float* lengthOut) const
{
    Vector3D ret = *this;
    const float len = MathFunctions::normalizeVector(ret.m_vec);
    if (lengthOut != nullptr) {
        *lengthOut = len;
    }
    return ret;
}

bool Vector3D::operator<(const Vector3D& other) const
{
    if (m_vec[0] < other.m_vec[0]) {
        return true;
    }
    if (m_vec[0] > other.m_vec[0]) {
        return false;
    }
    if (m_vec[1] < other.m_vec[1]) {
        return true;
    }
    if (m_vec[1] > other.m_vec[1]) {
        return false;
    }
    return m_vec[2] < other.m_vec[2];
}

namespace {

float distanceToLine(const Vector3D& point, const Vector3D& p1, const Vector3D& p2, const bool segment,
                     Vector3D* nearestOut)
{
    float length = 0.0f;
    const Vector3D direction = (p2 - p1).normal(&length);
    Vector3D nearest = p1;
    if (length != 0.0f) {
        float t = direction.dot(point - p1);
        if (segment) {
            if (t < 0.0f) {
                t = 0.0f;
            }
            if (t > length) {
                t = length;
            }
        }
        nearest = p1 + direction * t;
    }
    if (nearestOut != nullptr) {
        *nearestOut = nearest;
    }
    return (point - nearest).length();
}

} // namespace

float Vector3D::distToLine(const Vector3D& p1, const Vector3D& p2, Vector3D* nearestOut) const
{
    return distanceToLine(*this, p1, p2, false, nearestOut);
}

float Vector3D::distToLineSegment(const Vector3D& p1, const Vector3D& p2, Vector3D* nearestOut) const
{
    return distanceToLine(*this, p1, p2, true, nearestOut);
}

float Vector3D::signedAngleRadians(const Vector3D& other, const Vector3D& normal) const
{
    const Vector3D c = cross(other);
    float angle = std::atan2(c.length(), dot(other));
    if (c.dot(normal) < 0.0f) {
        angle = -angle;
    }
    return angle;
}

Vector3D Vector3D::average(const std::vector<Vector3D>& vectors)
{
    Vector3D sum;
    if (vectors.empty()) {
        return sum;
    }
    for (const Vector3D& v : vectors) {
        sum.m_vec[0] += v.m_vec[0];
        sum.m_vec[1] += v.m_vec[1];
        sum.m_vec[2] += v.m_vec[2];
    }
    const float count = static_cast<float>(vectors.size());
    return Vector3D(sum.m_vec[0] / count, sum.m_vec[1] / count, sum.m_vec[2] / count);
}

AString Vector3D::toString(const int precision) const
{
    return "(" + AString::fromNumbers(*this, ", ", 'f', precision) + ")";
}

Vector3D Vector3D::fromString(const AString& text, bool* validOut)
{
    if (validOut != nullptr) {
        *validOut = false;
    }
    const QStringList parts = text.split(',', Qt::SkipEmptyParts);
    Vector3D ret;
    if (parts.size() != 3) {
        return ret;
    }
    bool allValid = true;
    for (int i = 0; i < 3; i++) {
        bool ok = false;
        const float value = parts[i].toFloat(&ok);
        ret.m_vec[i] = ok ? value : 0.0f;
        allValid = allValid && ok;
    }
    if (validOut != nullptr) {
        *validOut = allValid;
    }
    return ret;
}

} // namespace pelio
