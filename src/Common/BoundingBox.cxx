#include "BoundingBox.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

#include "MathFunctions.h"

namespace pelio {

namespace {

constexpr float LARGEST_FLOAT = std::numeric_limits<float>::max();

} // namespace

BoundingBox::BoundingBox() : PelioObject()
{
    resetForUpdate();
}

BoundingBox::BoundingBox(const float bounds[6]) : PelioObject()
{
    for (int i = 0; i < 6; i++) {
        m_boundingBox[i] = bounds[i];
    }
}

BoundingBox::BoundingBox(const BoundingBox& other) : PelioObject(other)
{
    for (int i = 0; i < 6; i++) {
        m_boundingBox[i] = other.m_boundingBox[i];
    }
}

BoundingBox& BoundingBox::operator=(const BoundingBox& other)
{
    if (this != &other) {
        PelioObject::operator=(other);
        for (int i = 0; i < 6; i++) {
            m_boundingBox[i] = other.m_boundingBox[i];
        }
    }
    return *this;
}

BoundingBox::~BoundingBox() = default;

void BoundingBox::resetForUpdate()
{
    for (int i = 0; i < 6; i += 2) {
        m_boundingBox[i] = LARGEST_FLOAT;
        m_boundingBox[i + 1] = -LARGEST_FLOAT;
    }
}

void BoundingBox::resetZeros()
{
    for (int i = 0; i < 6; i++) {
        m_boundingBox[i] = 0.0f;
    }
}

void BoundingBox::resetWithMaximumExtent()
{
    for (int i = 0; i < 6; i += 2) {
        m_boundingBox[i] = -LARGEST_FLOAT;
        m_boundingBox[i + 1] = LARGEST_FLOAT;
    }
}

void BoundingBox::set(const float minX, const float maxX, const float minY, const float maxY, const float minZ,
                      const float maxZ)
{
    const float bounds[6] = {minX, maxX, minY, maxY, minZ, maxZ};
    set(bounds);
}

void BoundingBox::set(const float bounds[6])
{
    for (int i = 0; i < 6; i++) {
        m_boundingBox[i] = bounds[i];
    }
    for (int i = 0; i < 6; i += 2) {
        if (m_boundingBox[i] > m_boundingBox[i + 1]) {
            std::swap(m_boundingBox[i], m_boundingBox[i + 1]);
        }
    }
}

void BoundingBox::set(const float* xyz, const int64_t count)
{
    resetForUpdate();
    for (int64_t i = 0; i < count; i++) {
        update(&xyz[i * 3]);
    }
}

void BoundingBox::set(const float p1[3], const float p2[3], const float p3[3], const float p4[3])
{
    resetForUpdate();
    update(p1);
    update(p2);
    update(p3);
    update(p4);
}

void BoundingBox::update(const float xyz[3])
{
    for (int axis = 0; axis < 3; axis++) {
        const float value = xyz[axis];
        if (value < m_boundingBox[axis * 2]) {
            m_boundingBox[axis * 2] = value;
        }
        if (value > m_boundingBox[axis * 2 + 1]) {
            m_boundingBox[axis * 2 + 1] = value;
        }
    }
}

void BoundingBox::update(const float x, const float y, const float z)
{
    const float xyz[3] = {x, y, z};
    update(xyz);
}

void BoundingBox::update(const std::array<float, 3>& xyz)
{
    update(xyz.data());
}

void BoundingBox::updateExcludeNanInf(const float xyz[3])
{
    for (int axis = 0; axis < 3; axis++) {
        const float value = xyz[axis];
        if (!MathFunctions::isNumeric(value)) {
            continue;
        }
        if (value < m_boundingBox[axis * 2]) {
            m_boundingBox[axis * 2] = value;
        }
        if (value > m_boundingBox[axis * 2 + 1]) {
            m_boundingBox[axis * 2 + 1] = value;
        }
    }
}

void BoundingBox::updateExcludeNanInf(const float x, const float y, const float z)
{
    const float xyz[3] = {x, y, z};
    updateExcludeNanInf(xyz);
}

void BoundingBox::unionOperation(const BoundingBox& other)
{
    // copies first: other may be this box
    const float minXYZ[3] = {other.getMinX(), other.getMinY(), other.getMinZ()};
    const float maxXYZ[3] = {other.getMaxX(), other.getMaxY(), other.getMaxZ()};
    update(minXYZ);
    update(maxXYZ);
}

void BoundingBox::getBounds(float boundsOut[6]) const
{
    for (int i = 0; i < 6; i++) {
        boundsOut[i] = m_boundingBox[i];
    }
}

float BoundingBox::getDifferenceX() const
{
    return m_boundingBox[1] - m_boundingBox[0];
}

float BoundingBox::getDifferenceY() const
{
    return m_boundingBox[3] - m_boundingBox[2];
}

float BoundingBox::getDifferenceZ() const
{
    return m_boundingBox[5] - m_boundingBox[4];
}

float BoundingBox::getMaximumDifferenceOfXYZ() const
{
    return std::max(getDifferenceX(), std::max(getDifferenceY(), getDifferenceZ()));
}

Vector3D BoundingBox::getMinXYZ() const
{
    return Vector3D(m_boundingBox[0], m_boundingBox[2], m_boundingBox[4]);
}

Vector3D BoundingBox::getMaxXYZ() const
{
    return Vector3D(m_boundingBox[1], m_boundingBox[3], m_boundingBox[5]);
}

float BoundingBox::getCenterX() const
{
    return (m_boundingBox[0] + m_boundingBox[1]) * 0.5f;
}

float BoundingBox::getCenterY() const
{
    return (m_boundingBox[2] + m_boundingBox[3]) * 0.5f;
}

float BoundingBox::getCenterZ() const
{
    return (m_boundingBox[4] + m_boundingBox[5]) * 0.5f;
}

void BoundingBox::getCenter(float centerOut[3]) const
{
    centerOut[0] = getCenterX();
    centerOut[1] = getCenterY();
    centerOut[2] = getCenterZ();
}

bool BoundingBox::isValid() const
{
    return (m_boundingBox[1] > m_boundingBox[0]) && (m_boundingBox[3] > m_boundingBox[2]) &&
           (m_boundingBox[5] > m_boundingBox[4]);
}

bool BoundingBox::isValid2D() const
{
    return (m_boundingBox[1] > m_boundingBox[0]) && (m_boundingBox[3] > m_boundingBox[2]);
}

bool BoundingBox::isValidTwoAxis() const
{
    int count = 0;
    for (int i = 0; i < 6; i += 2) {
        if (m_boundingBox[i + 1] > m_boundingBox[i]) {
            count++;
        }
    }
    return count >= 2;
}

bool BoundingBox::isCoordinateWithinBoundingBox(const float xyz[3]) const
{
    for (int axis = 0; axis < 3; axis++) {
        if (xyz[axis] < m_boundingBox[axis * 2]) {
            return false;
        }
        if (xyz[axis] > m_boundingBox[axis * 2 + 1]) {
            return false;
        }
    }
    return true;
}

void BoundingBox::limitCoordinateToBoundingBox(float xyz[3]) const
{
    for (int axis = 0; axis < 3; axis++) {
        if (xyz[axis] < m_boundingBox[axis * 2]) {
            xyz[axis] = m_boundingBox[axis * 2];
        }
        if (xyz[axis] > m_boundingBox[axis * 2 + 1]) {
            xyz[axis] = m_boundingBox[axis * 2 + 1];
        }
    }
}

void BoundingBox::limitCoordinateToBoundingBox(double xyz[3]) const
{
    for (int axis = 0; axis < 3; axis++) {
        const double minValue = m_boundingBox[axis * 2];
        const double maxValue = m_boundingBox[axis * 2 + 1];
        if (xyz[axis] < minValue) {
            xyz[axis] = minValue;
        }
        if (xyz[axis] > maxValue) {
            xyz[axis] = maxValue;
        }
    }
}

bool BoundingBox::intersectsXY(const BoundingBox& other) const
{
    if (this == &other) {
        return true;
    }
    if (m_boundingBox[0] >= other.m_boundingBox[1]) {
        return false;
    }
    if (other.m_boundingBox[0] >= m_boundingBox[1]) {
        return false;
    }
    if (m_boundingBox[2] >= other.m_boundingBox[3]) {
        return false;
    }
    if (other.m_boundingBox[2] >= m_boundingBox[3]) {
        return false;
    }
    return true;
}

namespace {

/// Standard stream formatting of a float, except that a NaN is "nan" whatever its sign bit.
void writeBound(std::ostringstream& str, const float value)
{
    if (std::isnan(value)) {
        str << "nan";
    } else {
        str << value;
    }
}

} // namespace

AString BoundingBox::toString() const
{
    std::ostringstream str;
    const char* labels[3] = {"x=(", ", y=(", ", z=("};
    str << "BoundingBox=[";
    for (int axis = 0; axis < 3; axis++) {
        str << labels[axis];
        writeBound(str, m_boundingBox[axis * 2]);
        str << ",";
        writeBound(str, m_boundingBox[axis * 2 + 1]);
        str << ")";
    }
    str << "]";
    return AString(str.str());
}

} // namespace pelio
