#pragma once

#include <memory>
#include <vector>

#include "Annotation.h"
#include "AnnotationTextAlignHorizontalEnum.h"

namespace pelio {

class AnnotationColorBarNumericText;
class AnnotationColorBarSection;

/// The colour bar of a map: colour sections along the bar and numeric labels beside it.
/// Sections and labels are rebuilt from the palette whenever the bar is drawn, so changing
/// them is not an edit of the annotation.
class AnnotationColorBar : public Annotation
{
public:
    explicit AnnotationColorBar(const AnnotationAttributesDefaultTypeEnum::Enum attributeDefaultType);
    /// A copy has no sections and no labels.
    AnnotationColorBar(const AnnotationColorBar& obj);
    AnnotationColorBar& operator=(const AnnotationColorBar& obj);
    ~AnnotationColorBar() override;

    void reset();

    bool isShowTickMarksSelected() const { return m_showTickMarksSelected; }
    void setShowTickMarksSelected(const bool selected) { m_showTickMarksSelected = selected; }

    void clearSections();
    void addSection(const float startScalar, const float endScalar, const float startRGBA[4], const float endRGBA[4]);
    int32_t getNumberOfSections() const { return static_cast<int32_t>(m_sections.size()); }
    const AnnotationColorBarSection* getSection(const int32_t index) const;

    void clearNumericText();
    void addNumericText(const float scalar, const AString& numericText,
                        const AnnotationTextAlignHorizontalEnum::Enum horizontalAlignment,
                        const bool drawTickMarkAtScalar);
    int32_t getNumberOfNumericText() const { return static_cast<int32_t>(m_numericText.size()); }
    const AnnotationColorBarNumericText* getNumericText(const int32_t index) const;

    /// Smallest and largest scalar over all sections; both 0 without sections.
    void getScalarMinimumAndMaximumValues(float& minimumScalarOut, float& maximumScalarOut) const;

private:
    std::vector<std::unique_ptr<AnnotationColorBarSection>> m_sections;
    std::vector<std::unique_ptr<AnnotationColorBarNumericText>> m_numericText;
    bool m_showTickMarksSelected = false;
};

} // namespace pelio
