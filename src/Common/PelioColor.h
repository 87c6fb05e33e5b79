#pragma once

#include <array>
#include <cstdint>

#include "AString.h"
#include "PelioColorEnum.h"
#include "PelioObject.h"

namespace pelio {

/// A named colour or, with CUSTOM, any RGBA colour. The custom bytes are kept
/// (and written) whatever the enumerator is. Stored in scenes as a short XML
/// or JSON text.
class PelioColor : public PelioObject
{
public:
    static const AString TAG_PELIO_COLOR;
    static const AString ATTRIBUTE_VERSION;
    static const AString VALUE_VERSION_ONE;
    static const AString ATTRIBUTE_COLOR_NAME;
    static const AString ATTRIBUTE_CUSTOM_COLOR_RED;
    static const AString ATTRIBUTE_CUSTOM_COLOR_GREEN;
    static const AString ATTRIBUTE_CUSTOM_COLOR_BLUE;
    static const AString ATTRIBUTE_CUSTOM_COLOR_ALPHA;

    PelioColor();
    PelioColor(const PelioColor& obj);
    PelioColor& operator=(const PelioColor& obj);
    ~PelioColor() override;

    bool operator==(const PelioColor& obj) const;
    bool operator!=(const PelioColor& obj) const { return !(*this == obj); }

    void setDefaultColor();

    PelioColorEnum::Enum getPelioColorEnum() const { return m_colorEnum; }
    void setPelioColorEnum(const PelioColorEnum::Enum colorEnum) { m_colorEnum = colorEnum; }

    std::array<uint8_t, 4> getCustomColorRGBA() const { return m_customColorRGBA; }
    void setCustomColorRGBA(const std::array<uint8_t, 4>& customColorRGBA) { m_customColorRGBA = customColorRGBA; }
    std::array<float, 4> getCustomColorFloatRGBA() const;

    std::array<uint8_t, 4> getRGBA() const;
    std::array<float, 4> getFloatRGBA() const;

    AString toString() const override;

    AString encodeInXML() const;
    bool decodeFromXML(const AString& xml, AString& errorMessageOut);
    AString encodeInJson() const;
    bool decodeFromJson(const AString& json, AString& errorMessageOut);

private:
    void copyHelperPelioColor(const PelioColor& obj);

    PelioColorEnum::Enum m_colorEnum;
    std::array<uint8_t, 4> m_customColorRGBA;
};

} // namespace pelio
