#pragma once

#include <array>

#include "AString.h"
#include "PelioObject.h"
#include "Vector3D.h"

namespace pelio {

/// Axis-aligned box held as minimum X, maximum X, minimum Y, maximum Y, minimum Z, maximum Z.
class BoundingBox : public PelioObject
{
public:
    BoundingBox();
    explicit BoundingBox(const float bounds[6]);
    BoundingBox(const BoundingBox& other);
    BoundingBox& operator=(const BoundingBox& other);
    ~BoundingBox() override;

    void resetForUpdate();
    void resetZeros();
    void resetWithMaximumExtent();

    void set(const float minX, const float maxX, const float minY, const float maxY, const float minZ,
             const float maxZ);
    void set(const float bounds[6]);
    void set(const float* xyz, const int64_t count);
    void set(const float p1[3], const float p2[3], const float p3[3], const float p4[3]);
    void setMinX(const float value) { m_boundingBox[0] = value; }
    void setMaxX(const float value) { m_boundingBox[1] = value; }
    void setMinY(const float value) { m_boundingBox[2] = value; }
    void setMaxY(const float value) { m_boundingBox[3] = value; }
    void setMinZ(const float value) { m_boundingBox[4] = value; }
    void setMaxZ(const float value) { m_boundingBox[5] = value; }

    void update(const float xyz[3]);
    void update(const float x, const float y, const float z);
    void update(const std::array<float, 3>& xyz);
    void updateExcludeNanInf(const float xyz[3]);
    void updateExcludeNanInf(const float x, const float y, const float z);
    void unionOperation(const BoundingBox& other);

    const float* getBounds() const { return m_boundingBox; }
    void getBounds(float boundsOut[6]) const;
    float getMinX() const { return m_boundingBox[0]; }
    float getMaxX() const { return m_boundingBox[1]; }
    float getMinY() const { return m_boundingBox[2]; }
    float getMaxY() const { return m_boundingBox[3]; }
    float getMinZ() const { return m_boundingBox[4]; }
    float getMaxZ() const { return m_boundingBox[5]; }
    float getDifferenceX() const;
    float getDifferenceY() const;
    float getDifferenceZ() const;
    float getMaximumDifferenceOfXYZ() const;
    Vector3D getMinXYZ() const;
    Vector3D getMaxXYZ() const;
    float getCenterX() const;
    float getCenterY() const;
    float getCenterZ() const;
    void getCenter(float centerOut[3]) const;

    bool isValid() const;
    bool isValid2D() const;
    bool isValidTwoAxis() const;
    bool isCoordinateWithinBoundingBox(const float xyz[3]) const;
    void limitCoordinateToBoundingBox(float xyz[3]) const;
    void limitCoordinateToBoundingBox(double xyz[3]) const;
    bool intersectsXY(const BoundingBox& other) const;

    AString toString() const override;

private:
    float m_boundingBox[6];
};

} // namespace pelio
