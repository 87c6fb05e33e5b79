#include "AnnotationColorBarSection.h"

#include <algorithm>

using namespace pelio;

AnnotationColorBarSection::AnnotationColorBarSection(const float startScalar, const float endScalar,
                                                     const float startRGBA[4], const float endRGBA[4])
    : m_startScalar(startScalar), m_endScalar(endScalar)
{
    std::copy(startRGBA, startRGBA + 4, m_startRGBA);
    std::copy(endRGBA, endRGBA + 4, m_endRGBA);
}

AnnotationColorBarSection::AnnotationColorBarSection(const AnnotationColorBarSection& obj) : PelioObject(obj)
{
    copyHelper(obj);
}

AnnotationColorBarSection& AnnotationColorBarSection::operator=(const AnnotationColorBarSection& obj)
{
    if (this != &obj) {
        PelioObject::operator=(obj);
        copyHelper(obj);
    }
    return *this;
}

AnnotationColorBarSection::~AnnotationColorBarSection() {}

void AnnotationColorBarSection::copyHelper(const AnnotationColorBarSection& obj)
{
    m_startScalar = obj.m_startScalar;
    m_endScalar = obj.m_endScalar;
    std::copy(obj.m_startRGBA, obj.m_startRGBA + 4, m_startRGBA);
    std::copy(obj.m_endRGBA, obj.m_endRGBA + 4, m_endRGBA);
}
