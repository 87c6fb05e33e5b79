#pragma once

#include "AnnotationTextAlignHorizontalEnum.h"
#include "PelioObject.h"

namespace pelio {

/// One label of a colour bar, placed at a fraction of the bar's length.
class AnnotationColorBarNumericText : public PelioObject
{
public:
    AnnotationColorBarNumericText(const float scalar, const AString& numericText,
                                  const AnnotationTextAlignHorizontalEnum::Enum horizontalAlignment,
                                  const bool drawTickMarkAtScalar);
    AnnotationColorBarNumericText(const AnnotationColorBarNumericText& obj);
    AnnotationColorBarNumericText& operator=(const AnnotationColorBarNumericText& obj);
    ~AnnotationColorBarNumericText() override;

    AString toString() const override;

    float getScalar() const { return m_scalar; }
    AString getNumericText() const { return m_numericText; }
    AnnotationTextAlignHorizontalEnum::Enum getHorizontalAlignment() const { return m_horizontalAlignment; }
    bool isDrawTickMarkAtScalar() const { return m_drawTickMarkAtScalar; }

private:
    float m_scalar;
    AString m_numericText;
    AnnotationTextAlignHorizontalEnum::Enum m_horizontalAlignment;
    bool m_drawTickMarkAtScalar;
};

} // namespace pelio
