#pragma once

#include <memory>

#include "AString.h"
#include "PelioObject.h"

namespace pelio {

/// The straight line y = m x + b with the slope of a rectangle, through one given point.
class LinearEquationTransform : public PelioObject
{
public:
    static std::unique_ptr<LinearEquationTransform> newInstance(const float x1, const float x2, const float y1,
                                                                const float y2, const float x0, const float y0,
                                                                AString& errorMessageOut);

    ~LinearEquationTransform() override;

    LinearEquationTransform(const LinearEquationTransform&) = delete;
    LinearEquationTransform& operator=(const LinearEquationTransform&) = delete;

    float transform(const float x) const;
    float inverseTransform(const float y) const;

    AString toString() const override;

private:
    LinearEquationTransform(const float x1, const float x2, const float y1, const float y2, const float x0,
                            const float y0);

    bool m_validFlag = false;
    AString m_errorMessage;
    float m_slope = 0.0f;
    float m_intercept = 0.0f;
};

} // namespace pelio
