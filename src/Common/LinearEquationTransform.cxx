#include "LinearEquationTransform.h"

namespace pelio {

LinearEquationTransform::LinearEquationTransform(const float x1, const float x2, const float y1, const float y2,
                                                 const float x0, const float y0)
    : PelioObject()
{
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    if ((dx != 0.0f) && (dy != 0.0f)) {
        m_slope = dy / dx;
        m_intercept = y0 - m_slope * x0;
        m_validFlag = true;
    } else if (dx == 0.0f) {
        m_errorMessage = ((dy != 0.0f) ? "Not a rectangle but is vertical line"
                                       : "Not a rectangle, both X and Y-points are coincident");
    } else {
        m_errorMessage = "Not a rectangle but is horizontal line";
    }
}

LinearEquationTransform::~LinearEquationTransform() = default;

std::unique_ptr<LinearEquationTransform> LinearEquationTransform::newInstance(const float x1, const float x2,
                                                                              const float y1, const float y2,
                                                                              const float x0, const float y0,
                                                                              AString& errorMessageOut)
{
    std::unique_ptr<LinearEquationTransform> instance(new LinearEquationTransform(x1, x2, y1, y2, x0, y0));
    if (!instance->m_validFlag) {
        errorMessageOut = instance->m_errorMessage;
        instance.reset();
    }
    return instance;
}

float LinearEquationTransform::transform(const float x) const
{
    return m_slope * x + m_intercept;
}

float LinearEquationTransform::inverseTransform(const float y) const
{
    if (m_slope == 0.0f) {
        return 0.0f;
    }
    return (y - m_intercept) / m_slope;
}

AString LinearEquationTransform::toString() const
{
    return "LinearEquationTransform m=" + AString::number(m_slope, 'g', 6) +
           ", b=" + AString::number(m_intercept, 'g', 6);
}

} // namespace pelio
