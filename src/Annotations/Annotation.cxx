#include "Annotation.h"

#include <algorithm>

using namespace pelio;

PelioColorEnum::Enum Annotation::s_userDefaultColorLine = PelioColorEnum::NONE;
float Annotation::s_userDefaultCustomColorLine[4] = {1.0f, 1.0f, 1.0f, 1.0f};
PelioColorEnum::Enum Annotation::s_userDefaultForTextColorLine = PelioColorEnum::NONE;
float Annotation::s_userDefaultForTextCustomColorLine[4] = {1.0f, 1.0f, 1.0f, 1.0f};
PelioColorEnum::Enum Annotation::s_userDefaultColorBackground = PelioColorEnum::NONE;
float Annotation::s_userDefaultCustomColorBackground[4] = {0.0f, 0.0f, 0.0f, 1.0f};
float Annotation::s_userDefaultLineWidthPixelsObsolete = 3.0f;
float Annotation::s_userDefaultLineWidthPercentage = 1.0f;

Annotation::Annotation(const AnnotationTypeEnum::Enum type,
                       const AnnotationAttributesDefaultTypeEnum::Enum attributeDefaultType)
    : m_type(type), m_attributeDefaultType(attributeDefaultType)
{
    initializeColorsAndWidth();
}

Annotation::Annotation(const Annotation& obj)
    : PelioObjectTracksModification(obj), m_type(obj.m_type), m_attributeDefaultType(obj.m_attributeDefaultType)
{
    copyColorsAndWidth(obj);
}

Annotation& Annotation::operator=(const Annotation& obj)
{
    if (this != &obj) {
        PelioObjectTracksModification::operator=(obj);
        copyColorsAndWidth(obj);
    }
    return *this;
}

Annotation::~Annotation() {}

void Annotation::copyColorsAndWidth(const Annotation& obj)
{
    m_colorLine = obj.m_colorLine;
    m_colorBackground = obj.m_colorBackground;
    std::copy(obj.m_customColorLine, obj.m_customColorLine + 4, m_customColorLine);
    std::copy(obj.m_customColorBackground, obj.m_customColorBackground + 4, m_customColorBackground);
    m_lineWidthPixelsObsolete = obj.m_lineWidthPixelsObsolete;
    m_lineWidthPercentage = obj.m_lineWidthPercentage;
}

void Annotation::initializeColorsAndWidth()
{
    switch (m_attributeDefaultType) {
    case AnnotationAttributesDefaultTypeEnum::NORMAL:
        m_lineWidthPixelsObsolete = 3.0f;
        m_lineWidthPercentage = 1.0f;
        m_colorLine = PelioColorEnum::WHITE;
        m_colorBackground = PelioColorEnum::NONE;
        if ((m_type == AnnotationTypeEnum::COLOR_BAR) || (m_type == AnnotationTypeEnum::SCALE_BAR)) {
            m_colorBackground = PelioColorEnum::BLACK;
        } else if (m_type == AnnotationTypeEnum::TEXT) {
            m_colorLine = PelioColorEnum::NONE;
        }
        break;
    case AnnotationAttributesDefaultTypeEnum::USER:
        m_lineWidthPixelsObsolete = s_userDefaultLineWidthPixelsObsolete;
        m_lineWidthPercentage = s_userDefaultLineWidthPercentage;
        m_colorLine = s_userDefaultColorLine;
        m_colorBackground = s_userDefaultColorBackground;
        std::copy(s_userDefaultCustomColorLine, s_userDefaultCustomColorLine + 4, m_customColorLine);
        std::copy(s_userDefaultCustomColorBackground, s_userDefaultCustomColorBackground + 4, m_customColorBackground);
        switch (m_type) {
        case AnnotationTypeEnum::ARROW:
        case AnnotationTypeEnum::LINE:
        case AnnotationTypeEnum::MARKER:
        case AnnotationTypeEnum::POLYHEDRON:
        case AnnotationTypeEnum::POLYLINE:
        case AnnotationTypeEnum::POLYGON:
            if (m_colorLine == PelioColorEnum::NONE) {
                m_colorLine = PelioColorEnum::RED;
            }
            break;
        case AnnotationTypeEnum::BOX:
        case AnnotationTypeEnum::OVAL:
            if ((m_colorLine == PelioColorEnum::NONE) && (m_colorBackground == PelioColorEnum::NONE)) {
                m_colorBackground = PelioColorEnum::RED;
            }
            break;
        case AnnotationTypeEnum::BROWSER_TAB:
            m_colorBackground = PelioColorEnum::NONE;
            break;
        case AnnotationTypeEnum::TEXT:
            m_colorLine = s_userDefaultForTextColorLine;
            std::copy(s_userDefaultForTextCustomColorLine, s_userDefaultForTextCustomColorLine + 4, m_customColorLine);
            break;
        case AnnotationTypeEnum::COLOR_BAR:
        case AnnotationTypeEnum::IMAGE:
        case AnnotationTypeEnum::SCALE_BAR:
            break;
        }
        break;
    }

    // Everything but text must stay visible.
    if (m_type != AnnotationTypeEnum::TEXT) {
        if ((m_colorLine == PelioColorEnum::NONE) && (m_colorBackground == PelioColorEnum::NONE)) {
            m_colorLine = PelioColorEnum::WHITE;
        }
        switch (m_type) {
        case AnnotationTypeEnum::ARROW:
        case AnnotationTypeEnum::BROWSER_TAB:
        case AnnotationTypeEnum::COLOR_BAR:
        case AnnotationTypeEnum::LINE:
        case AnnotationTypeEnum::MARKER:
        case AnnotationTypeEnum::POLYHEDRON:
        case AnnotationTypeEnum::POLYLINE:
        case AnnotationTypeEnum::POLYGON:
        case AnnotationTypeEnum::SCALE_BAR:
            if (m_colorLine == PelioColorEnum::NONE) {
                m_colorLine = PelioColorEnum::WHITE;
                if (m_colorBackground == PelioColorEnum::WHITE) {
                    m_colorBackground = PelioColorEnum::NONE;
                }
            }
            break;
        default:
            break;
        }
    }
}

AString Annotation::toString() const
{
    return "Annotation type=" + AnnotationTypeEnum::toName(m_type);
}

void Annotation::setLineColor(const PelioColorEnum::Enum color)
{
    setAndModify(*this, m_colorLine, color);
}

void Annotation::setBackgroundColor(const PelioColorEnum::Enum color)
{
    setAndModify(*this, m_colorBackground, color);
}

void Annotation::resolveColor(const PelioColorEnum::Enum color, const float customRGBA[4], float rgbaOut[4])
{
    switch (color) {
    case PelioColorEnum::NONE:
        std::fill(rgbaOut, rgbaOut + 4, 0.0f);
        break;
    case PelioColorEnum::CUSTOM:
        std::copy(customRGBA, customRGBA + 4, rgbaOut);
        break;
    default:
        PelioColorEnum::toRGBAFloat(color, rgbaOut);
        rgbaOut[3] = 1.0f;
        break;
    }
}

void Annotation::toBytes(const float rgba[4], uint8_t rgbaOut[4])
{
    for (int i = 0; i < 4; i++) {
        rgbaOut[i] = static_cast<uint8_t>(std::clamp(static_cast<int>(static_cast<double>(rgba[i]) * 255.0), 0, 255));
    }
}

void Annotation::getLineColorRGBA(float rgbaOut[4]) const
{
    resolveColor(m_colorLine, m_customColorLine, rgbaOut);
}

void Annotation::getLineColorRGBA(uint8_t rgbaOut[4]) const
{
    float rgba[4];
    getLineColorRGBA(rgba);
    toBytes(rgba, rgbaOut);
}

void Annotation::getBackgroundColorRGBA(float rgbaOut[4]) const
{
    resolveColor(m_colorBackground, m_customColorBackground, rgbaOut);
}

void Annotation::getBackgroundColorRGBA(uint8_t rgbaOut[4]) const
{
    float rgba[4];
    getBackgroundColorRGBA(rgba);
    toBytes(rgba, rgbaOut);
}

void Annotation::getCustomLineColor(float rgbaOut[4]) const
{
    std::copy(m_customColorLine, m_customColorLine + 4, rgbaOut);
}

void Annotation::getCustomLineColor(uint8_t rgbaOut[4]) const
{
    toBytes(m_customColorLine, rgbaOut);
}

void Annotation::setComponents(float stored[4], const float rgba[4])
{
    for (int i = 0; i < 4; i++) {
        setAndModify(*this, stored[i], rgba[i]);
    }
}

void Annotation::setCustomLineColor(const float rgba[4])
{
    setComponents(m_customColorLine, rgba);
}

void Annotation::setCustomLineColor(const uint8_t rgba[4])
{
    const float f[4] = {rgba[0] / 255.0f, rgba[1] / 255.0f, rgba[2] / 255.0f, rgba[3] / 255.0f};
    setCustomLineColor(f);
}

void Annotation::getCustomBackgroundColor(float rgbaOut[4]) const
{
    std::copy(m_customColorBackground, m_customColorBackground + 4, rgbaOut);
}

void Annotation::getCustomBackgroundColor(uint8_t rgbaOut[4]) const
{
    toBytes(m_customColorBackground, rgbaOut);
}

void Annotation::setCustomBackgroundColor(const float rgba[4])
{
    setComponents(m_customColorBackground, rgba);
}

void Annotation::setCustomBackgroundColor(const uint8_t rgba[4])
{
    const float f[4] = {rgba[0] / 255.0f, rgba[1] / 255.0f, rgba[2] / 255.0f, rgba[3] / 255.0f};
    setCustomBackgroundColor(f);
}

void Annotation::setLineWidthPercentage(const float lineWidthPercentage)
{
    // A drawing attribute derived on demand; changing it is not an edit.
    m_lineWidthPercentage = lineWidthPercentage;
}

void Annotation::setLineWidthPixelsObsolete(const float lineWidthPixels)
{
    setAndModify(*this, m_lineWidthPixelsObsolete, lineWidthPixels);
}

void Annotation::setUserDefaultLineColor(const PelioColorEnum::Enum color)
{
    s_userDefaultColorLine = color;
}

void Annotation::setUserDefaultCustomLineColor(const float rgba[4])
{
    std::copy(rgba, rgba + 4, s_userDefaultCustomColorLine);
}

void Annotation::setUserDefaultForTextLineColor(const PelioColorEnum::Enum color)
{
    s_userDefaultForTextColorLine = color;
}

void Annotation::setUserDefaultForTextCustomLineColor(const float rgba[4])
{
    std::copy(rgba, rgba + 4, s_userDefaultForTextCustomColorLine);
}

void Annotation::setUserDefaultBackgroundColor(const PelioColorEnum::Enum color)
{
    s_userDefaultColorBackground = color;
}

void Annotation::setUserDefaultCustomBackgroundColor(const float rgba[4])
{
    std::copy(rgba, rgba + 4, s_userDefaultCustomColorBackground);
}

void Annotation::setUserDefaultLineWidthPercentage(const float lineWidthPercentage)
{
    s_userDefaultLineWidthPercentage = lineWidthPercentage;
}
