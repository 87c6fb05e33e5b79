#pragma once

namespace pelio {

/// Any 4x4 transform: graphics primitives and chart data take matrices through this.
class Matrix4x4Interface
{
public:
    virtual ~Matrix4x4Interface() = default;

    virtual void identity() = 0;
    virtual void multiplyPoint3(float p[3]) const = 0;
    virtual void getMatrix(float m[4][4]) const = 0;
    virtual void setMatrix(const float m[4][4]) = 0;
    virtual void setRotation(const double rotationX, const double rotationY, const double rotationZ) = 0;
    virtual void getRotation(double& rotationOutX, double& rotationOutY, double& rotationOutZ) const = 0;
};

} // namespace pelio
