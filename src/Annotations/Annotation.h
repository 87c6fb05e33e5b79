#pragma once

#include <cstdint>

#include "AnnotationAttributesDefaultTypeEnum.h"
#include "AnnotationTypeEnum.h"
#include "PelioColorEnum.h"
#include "PelioObjectTracksModification.h"

namespace pelio {

/// Base of every annotation kind: its kind and its line and background colours.
class Annotation : public PelioObjectTracksModification
{
public:
    ~Annotation() override;

    AString toString() const override;

    AnnotationTypeEnum::Enum getType() const { return m_type; }
    AnnotationAttributesDefaultTypeEnum::Enum getAttributeDefaultType() const { return m_attributeDefaultType; }

    PelioColorEnum::Enum getLineColor() const { return m_colorLine; }
    void setLineColor(const PelioColorEnum::Enum color);
    PelioColorEnum::Enum getBackgroundColor() const { return m_colorBackground; }
    void setBackgroundColor(const PelioColorEnum::Enum color);

    /// The colours as drawn: named, custom, or all zero for none.
    void getLineColorRGBA(float rgbaOut[4]) const;
    void getLineColorRGBA(uint8_t rgbaOut[4]) const;
    void getBackgroundColorRGBA(float rgbaOut[4]) const;
    void getBackgroundColorRGBA(uint8_t rgbaOut[4]) const;

    void getCustomLineColor(float rgbaOut[4]) const;
    void getCustomLineColor(uint8_t rgbaOut[4]) const;
    void setCustomLineColor(const float rgba[4]);
    void setCustomLineColor(const uint8_t rgba[4]);
    void getCustomBackgroundColor(float rgbaOut[4]) const;
    void getCustomBackgroundColor(uint8_t rgbaOut[4]) const;
    void setCustomBackgroundColor(const float rgba[4]);
    void setCustomBackgroundColor(const uint8_t rgba[4]);

    float getLineWidthPercentage() const { return m_lineWidthPercentage; }
    void setLineWidthPercentage(const float lineWidthPercentage);
    float getLineWidthPixelsObsolete() const { return m_lineWidthPixelsObsolete; }
    void setLineWidthPixelsObsolete(const float lineWidthPixels);

    static void setUserDefaultLineColor(const PelioColorEnum::Enum color);
    static void setUserDefaultCustomLineColor(const float rgba[4]);
    static void setUserDefaultForTextLineColor(const PelioColorEnum::Enum color);
    static void setUserDefaultForTextCustomLineColor(const float rgba[4]);
    static void setUserDefaultBackgroundColor(const PelioColorEnum::Enum color);
    static void setUserDefaultCustomBackgroundColor(const float rgba[4]);
    static void setUserDefaultLineWidthPercentage(const float lineWidthPercentage);

protected:
    Annotation(const AnnotationTypeEnum::Enum type,
               const AnnotationAttributesDefaultTypeEnum::Enum attributeDefaultType);
    Annotation(const Annotation& obj);
    Annotation& operator=(const Annotation& obj);

private:
    void initializeColorsAndWidth();
    void copyColorsAndWidth(const Annotation& obj);
    static void resolveColor(const PelioColorEnum::Enum color, const float customRGBA[4], float rgbaOut[4]);
    static void toBytes(const float rgba[4], uint8_t rgbaOut[4]);
    void setComponents(float stored[4], const float rgba[4]);

    AnnotationTypeEnum::Enum m_type;
    AnnotationAttributesDefaultTypeEnum::Enum m_attributeDefaultType;
    PelioColorEnum::Enum m_colorLine = PelioColorEnum::WHITE;
    PelioColorEnum::Enum m_colorBackground = PelioColorEnum::NONE;
    float m_customColorLine[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    float m_customColorBackground[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    float m_lineWidthPixelsObsolete = 3.0f;
    float m_lineWidthPercentage = 1.0f;

    static PelioColorEnum::Enum s_userDefaultColorLine;
    static float s_userDefaultCustomColorLine[4];
    static PelioColorEnum::Enum s_userDefaultForTextColorLine;
    static float s_userDefaultForTextCustomColorLine[4];
    static PelioColorEnum::Enum s_userDefaultColorBackground;
    static float s_userDefaultCustomColorBackground[4];
    static float s_userDefaultLineWidthPixelsObsolete;
    static float s_userDefaultLineWidthPercentage;
};

} // namespace pelio
