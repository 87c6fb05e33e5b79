#pragma once

#include <cstdint>
#include <vector>

#include "AString.h"

namespace pelio {

/// A point or direction of three single-precision floats, stored contiguously as x, y, z.
class Vector3D
{
public:
    Vector3D() : m_vec{0.0f, 0.0f, 0.0f} {}
    Vector3D(const float x, const float y, const float z) : m_vec{x, y, z} {}
    Vector3D(const float xyz[3]) : m_vec{xyz[0], xyz[1], xyz[2]} {}

    Vector3D& operator=(const float xyz[3]);

    float& operator[](const int index) { return m_vec[index]; }
    const float& operator[](const int index) const { return m_vec[index]; }
    float& operator[](const int64_t index) { return m_vec[index]; }
    const float& operator[](const int64_t index) const { return m_vec[index]; }

    void set(const float x, const float y, const float z);
    void fill(const float value);

    Vector3D operator+(const Vector3D& rhs) const;
    Vector3D operator-(const Vector3D& rhs) const;
    Vector3D operator-() const;
    Vector3D operator*(const float rhs) const;
    Vector3D operator/(const float rhs) const;
    Vector3D& operator+=(const Vector3D& rhs);
    Vector3D& operator-=(const Vector3D& rhs);
    Vector3D& operator*=(const float rhs);
    Vector3D& operator/=(const float rhs);

    float dot(const Vector3D& other) const;
    Vector3D cross(const Vector3D& other) const;
    float length() const;
    float lengthsquared() const;
    Vector3D normal(float* lengthOut = nullptr) const;
    bool operator<(const Vector3D& other) const;

    float distToLine(const Vector3D& p1, const Vector3D& p2, Vector3D* nearestOut = nullptr) const;
    float distToLineSegment(const Vector3D& p1, const Vector3D& p2, Vector3D* nearestOut = nullptr) const;
    float signedAngleRadians(const Vector3D& other, const Vector3D& normal) const;
    static Vector3D average(const std::vector<Vector3D>& vectors);

    AString toString(const int precision = 3) const;
    static Vector3D fromString(const AString& text, bool* validOut = nullptr);

private:
    float m_vec[3];
};

Vector3D operator*(const float lhs, const Vector3D& rhs);

} // namespace pelio
