#pragma once

namespace pelio {

/// Weights of a cubic interpolation kernel for a position between samples p1
/// and p2 at fraction t; the interpolated value is w0 p0 + w1 p1 + w2 p2 + w3 p3.
/// At a data edge (p0 or p3 missing) the kernel is shortened and its weight
/// for the missing sample is 0.
class CubicSpline
{
public:
    /// Weights left unset; use the makers.
    CubicSpline() {}

    /// Catmull-Rom (Hermite) weights; one-sided tangents at edges.
    static CubicSpline hermite(float frac, bool lowEdge, bool highEdge);
    /// Uniform cubic B-spline weights, folded at edges.
    static CubicSpline bspline(float frac, bool lowEdge, bool highEdge);

    float getWeight(int which) const { return m_weights[which]; }
    const float* getWeights() const { return m_weights; }

    float evaluate(float p0, float p1, float p2, float p3) const
    {
        return m_weights[0] * p0 + m_weights[1] * p1 + m_weights[2] * p2 + m_weights[3] * p3;
    }

private:
    float m_weights[4];
};

} // namespace pelio
