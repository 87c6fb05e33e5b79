#include "CubicSpline.h"

namespace pelio {

CubicSpline CubicSpline::hermite(float frac, bool lowEdge, bool highEdge)
{
    CubicSpline result;
    float* w = result.m_weights;
    const float t = frac;
    const float t2 = t * t;
    const float t3 = t2 * t;
    if (lowEdge) {
        if (highEdge) {
            w[0] = 0.0f;
            w[1] = 1.0f - t;
            w[2] = t;
            w[3] = 0.0f;
        } else {
            w[0] = 0.0f;
            w[1] = static_cast<float>(0.5 * static_cast<double>(t3) - 0.5 * static_cast<double>(t2) -
                                      static_cast<double>(t) + 1.0);
            w[2] = -t3 + t2 + t;
            w[3] = 0.5f * t3 - 0.5f * t2;
        }
    } else if (highEdge) {
        w[0] = -0.5f * t3 + t2 - 0.5f * t;
        w[1] = t3 - 2.0f * t2 + 1.0f;
        w[2] = -0.5f * t3 + t2 + 0.5f * t;
        w[3] = 0.0f;
    } else {
        w[0] = -0.5f * t3 + t2 - 0.5f * t;
        w[1] = 1.5f * t3 - 2.5f * t2 + 1.0f;
        w[2] = -1.5f * t3 + 2.0f * t2 + 0.5f * t;
        w[3] = 0.5f * t3 - 0.5f * t2;
    }
    return result;
}

CubicSpline CubicSpline::bspline(float frac, bool lowEdge, bool highEdge)
{
    CubicSpline result;
    float* w = result.m_weights;
    const float t = frac;
    const float t2 = t * t;
    const float t3 = t2 * t;
    w[0] = (1.0f - 3.0f * t + 3.0f * t2 - t3) / 6.0f;
    w[1] = (3.0f * t3 - 6.0f * t2 + 4.0f) / 6.0f;
    w[2] = (-3.0f * t3 + 3.0f * t2 + 3.0f * t + 1.0f) / 6.0f;
    w[3] = t3 / 6.0f;
    if (lowEdge) {
        w[1] = w[0] + w[1];
        w[0] = 0.0f;
    }
    if (highEdge) {
        w[2] = w[2] + w[3];
        w[3] = 0.0f;
    }
    return result;
}

} // namespace pelio
