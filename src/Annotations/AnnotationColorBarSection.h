#pragma once

#include "PelioObject.h"

namespace pelio {

/// One stretch of a colour bar: colours blend from the start scalar to the end scalar.
class AnnotationColorBarSection : public PelioObject
{
public:
    AnnotationColorBarSection(const float startScalar, const float endScalar, const float startRGBA[4],
                              const float endRGBA[4]);
    AnnotationColorBarSection(const AnnotationColorBarSection& obj);
    AnnotationColorBarSection& operator=(const AnnotationColorBarSection& obj);
    ~AnnotationColorBarSection() override;

    float getStartScalar() const { return m_startScalar; }
    float getEndScalar() const { return m_endScalar; }
    const float* getStartRGBA() const { return m_startRGBA; }
    const float* getEndRGBA() const { return m_endRGBA; }

private:
    void copyHelper(const AnnotationColorBarSection& obj);

    float m_startScalar;
    float m_endScalar;
    float m_startRGBA[4];
    float m_endRGBA[4];
};

} // namespace pelio
