#include "AnnotationColorBarNumericText.h"

using namespace pelio;

AnnotationColorBarNumericText::AnnotationColorBarNumericText(
    const float scalar, const AString& numericText, const AnnotationTextAlignHorizontalEnum::Enum horizontalAlignment,
    const bool drawTickMarkAtScalar)
    : m_scalar(scalar), m_numericText(numericText), m_horizontalAlignment(horizontalAlignment),
      m_drawTickMarkAtScalar(drawTickMarkAtScalar)
{
}

AnnotationColorBarNumericText::AnnotationColorBarNumericText(const AnnotationColorBarNumericText& obj)
    : PelioObject(obj), m_scalar(obj.m_scalar), m_numericText(obj.m_numericText),
      m_horizontalAlignment(obj.m_horizontalAlignment), m_drawTickMarkAtScalar(obj.m_drawTickMarkAtScalar)
{
}

AnnotationColorBarNumericText& AnnotationColorBarNumericText::operator=(const AnnotationColorBarNumericText& obj)
{
    if (this != &obj) {
        PelioObject::operator=(obj);
        m_scalar = obj.m_scalar;
        m_numericText = obj.m_numericText;
        m_horizontalAlignment = obj.m_horizontalAlignment;
        m_drawTickMarkAtScalar = obj.m_drawTickMarkAtScalar;
    }
    return *this;
}

AnnotationColorBarNumericText::~AnnotationColorBarNumericText() {}

AString AnnotationColorBarNumericText::toString() const
{
    return "AnnotationColorBarNumericText";
}
