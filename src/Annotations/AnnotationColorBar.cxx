#include "AnnotationColorBar.h"

#include <algorithm>

#include "AnnotationColorBarNumericText.h"
#include "AnnotationColorBarSection.h"

using namespace pelio;

AnnotationColorBar::AnnotationColorBar(const AnnotationAttributesDefaultTypeEnum::Enum attributeDefaultType)
    : Annotation(AnnotationTypeEnum::COLOR_BAR, attributeDefaultType)
{
    reset();
    clearModified();
}

AnnotationColorBar::AnnotationColorBar(const AnnotationColorBar& obj)
    : Annotation(obj), m_showTickMarksSelected(obj.m_showTickMarksSelected)
{
}

AnnotationColorBar& AnnotationColorBar::operator=(const AnnotationColorBar& obj)
{
    if (this != &obj) {
        Annotation::operator=(obj);
        clearSections();
        clearNumericText();
        m_showTickMarksSelected = obj.m_showTickMarksSelected;
    }
    return *this;
}

AnnotationColorBar::~AnnotationColorBar() {}

void AnnotationColorBar::reset()
{
    setLineColor(PelioColorEnum::WHITE);
    setBackgroundColor(PelioColorEnum::BLACK);
    m_showTickMarksSelected = false;
    clearSections();
    clearNumericText();
}

void AnnotationColorBar::clearSections()
{
    m_sections.clear();
}

void AnnotationColorBar::addSection(const float startScalar, const float endScalar, const float startRGBA[4],
                                    const float endRGBA[4])
{
    m_sections.push_back(std::make_unique<AnnotationColorBarSection>(startScalar, endScalar, startRGBA, endRGBA));
}

const AnnotationColorBarSection* AnnotationColorBar::getSection(const int32_t index) const
{
    return m_sections[index].get();
}

void AnnotationColorBar::clearNumericText()
{
    m_numericText.clear();
}

void AnnotationColorBar::addNumericText(const float scalar, const AString& numericText,
                                        const AnnotationTextAlignHorizontalEnum::Enum horizontalAlignment,
                                        const bool drawTickMarkAtScalar)
{
    m_numericText.push_back(std::make_unique<AnnotationColorBarNumericText>(scalar, numericText, horizontalAlignment,
                                                                            drawTickMarkAtScalar));
}

const AnnotationColorBarNumericText* AnnotationColorBar::getNumericText(const int32_t index) const
{
    return m_numericText[index].get();
}

void AnnotationColorBar::getScalarMinimumAndMaximumValues(float& minimumScalarOut, float& maximumScalarOut) const
{
    if (m_sections.empty()) {
        minimumScalarOut = 0.0f;
        maximumScalarOut = 0.0f;
        return;
    }
    minimumScalarOut = m_sections.front()->getStartScalar();
    maximumScalarOut = minimumScalarOut;
    for (const auto& s : m_sections) {
        minimumScalarOut = std::min({minimumScalarOut, s->getStartScalar(), s->getEndScalar()});
        maximumScalarOut = std::max({maximumScalarOut, s->getStartScalar(), s->getEndScalar()});
    }
}
