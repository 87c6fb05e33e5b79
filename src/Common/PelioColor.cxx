#include "PelioColor.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <vector>

using namespace pelio;

const AString PelioColor::TAG_PELIO_COLOR = "PelioColor";
const AString PelioColor::ATTRIBUTE_VERSION = "Version";
const AString PelioColor::VALUE_VERSION_ONE = "1";
const AString PelioColor::ATTRIBUTE_COLOR_NAME = "Name";
const AString PelioColor::ATTRIBUTE_CUSTOM_COLOR_RED = "R";
const AString PelioColor::ATTRIBUTE_CUSTOM_COLOR_GREEN = "G";
const AString PelioColor::ATTRIBUTE_CUSTOM_COLOR_BLUE = "B";
const AString PelioColor::ATTRIBUTE_CUSTOM_COLOR_ALPHA = "A";

namespace {
// Stored components are taken modulo 256, as older files may hold any integer.
uint8_t componentFromText(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return static_cast<uint8_t>(ok ? (value & 0xFF) : 0);
}
} // namespace

PelioColor::PelioColor() : PelioObject()
{
    setDefaultColor();
}

PelioColor::PelioColor(const PelioColor& obj) : PelioObject(obj)
{
    copyHelperPelioColor(obj);
}

PelioColor& PelioColor::operator=(const PelioColor& obj)
{
    if (this != &obj) {
        PelioObject::operator=(obj);
        copyHelperPelioColor(obj);
    }
    return *this;
}

PelioColor::~PelioColor() = default;

void PelioColor::copyHelperPelioColor(const PelioColor& obj)
{
    m_colorEnum = obj.m_colorEnum;
    m_customColorRGBA = obj.m_customColorRGBA;
}

// Custom bytes count only for CUSTOM colours.
bool PelioColor::operator==(const PelioColor& obj) const
{
    if (this == &obj) {
        return true;
    }
    if (m_colorEnum != obj.m_colorEnum) {
        return false;
    }
    if (m_colorEnum == PelioColorEnum::CUSTOM) {
        return m_customColorRGBA == obj.m_customColorRGBA;
    }
    return true;
}

void PelioColor::setDefaultColor()
{
    m_colorEnum = PelioColorEnum::RED;
    m_customColorRGBA = {255, 0, 0, 255};
}

std::array<float, 4> PelioColor::getCustomColorFloatRGBA() const
{
    std::array<float, 4> rgba{};
    for (int i = 0; i < 4; ++i) {
        rgba[i] = static_cast<float>(m_customColorRGBA[i]) / 255.0f;
    }
    return rgba;
}

std::array<uint8_t, 4> PelioColor::getRGBA() const
{
    if (m_colorEnum == PelioColorEnum::CUSTOM) {
        return m_customColorRGBA;
    }
    std::array<uint8_t, 4> rgba{};
    PelioColorEnum::toRGBAByte(m_colorEnum, rgba.data());
    return rgba;
}

// Named colours pass through bytes, so GRAY gives 127/255, not 0.5.
std::array<float, 4> PelioColor::getFloatRGBA() const
{
    const std::array<uint8_t, 4> bytes = getRGBA();
    std::array<float, 4> rgba{};
    for (int i = 0; i < 4; ++i) {
        rgba[i] = static_cast<float>(bytes[i]) / 255.0f;
    }
    return rgba;
}

AString PelioColor::toString() const
{
    AString text = "PelioColor=" + PelioColorEnum::toName(m_colorEnum);
    if (m_colorEnum == PelioColorEnum::CUSTOM) {
        const std::vector<unsigned char> bytes(m_customColorRGBA.begin(), m_customColorRGBA.end());
        text += ", RGBA=" + AString::fromNumbers(bytes, ",");
    }
    return text;
}

AString PelioColor::encodeInXML() const
{
    QString text;
    QXmlStreamWriter writer(&text);
    writer.setAutoFormatting(false);
    writer.writeStartElement(TAG_PELIO_COLOR);
    writer.writeAttribute(ATTRIBUTE_VERSION, VALUE_VERSION_ONE);
    writer.writeAttribute(ATTRIBUTE_COLOR_NAME, PelioColorEnum::toName(m_colorEnum));
    writer.writeAttribute(ATTRIBUTE_CUSTOM_COLOR_RED, QString::number(m_customColorRGBA[0]));
    writer.writeAttribute(ATTRIBUTE_CUSTOM_COLOR_GREEN, QString::number(m_customColorRGBA[1]));
    writer.writeAttribute(ATTRIBUTE_CUSTOM_COLOR_BLUE, QString::number(m_customColorRGBA[2]));
    writer.writeAttribute(ATTRIBUTE_CUSTOM_COLOR_ALPHA, QString::number(m_customColorRGBA[3]));
    // Ending an element without content writes the short "/>" form.
    writer.writeEndElement();
    return text;
}

bool PelioColor::decodeFromXML(const AString& xml, AString& errorMessageOut)
{
    errorMessageOut.clear();

    AString error;
    QXmlStreamReader reader(xml);
    bool foundStartElement = false;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement) {
            foundStartElement = true;
            break;
        }
    }

    if (!foundStartElement) {
        error = "start element not found";
    } else if (reader.name() != TAG_PELIO_COLOR) {
        error = "invalid element name: " + reader.name().toString();
    } else {
        const QXmlStreamAttributes attributes = reader.attributes();
        if (!attributes.hasAttribute(ATTRIBUTE_VERSION)) {
            error = "version is missing";
        } else if (attributes.value(ATTRIBUTE_VERSION) != VALUE_VERSION_ONE) {
            error = "version unsupported=\"" + attributes.value(ATTRIBUTE_VERSION).toString() + "\"";
        } else {
            const AString colorName = attributes.value(ATTRIBUTE_COLOR_NAME).toString();
            bool validFlag = false;
            const PelioColorEnum::Enum colorEnum = PelioColorEnum::fromName(colorName, &validFlag);
            if (!validFlag) {
                error = "invalid color name=\"" + colorName + "\"";
            } else {
                m_colorEnum = colorEnum;
                m_customColorRGBA = {componentFromText(attributes.value(ATTRIBUTE_CUSTOM_COLOR_RED).toString()),
                                     componentFromText(attributes.value(ATTRIBUTE_CUSTOM_COLOR_GREEN).toString()),
                                     componentFromText(attributes.value(ATTRIBUTE_CUSTOM_COLOR_BLUE).toString()),
                                     componentFromText(attributes.value(ATTRIBUTE_CUSTOM_COLOR_ALPHA).toString())};
                return true;
            }
        }
    }

    errorMessageOut = "PelioColor xml decoding " + error;
    setDefaultColor();
    return false;
}

AString PelioColor::encodeInJson() const
{
    QJsonObject object;
    object.insert(ATTRIBUTE_VERSION, VALUE_VERSION_ONE);
    object.insert(ATTRIBUTE_COLOR_NAME, PelioColorEnum::toName(m_colorEnum));
    object.insert(ATTRIBUTE_CUSTOM_COLOR_RED, QString::number(m_customColorRGBA[0]));
    object.insert(ATTRIBUTE_CUSTOM_COLOR_GREEN, QString::number(m_customColorRGBA[1]));
    object.insert(ATTRIBUTE_CUSTOM_COLOR_BLUE, QString::number(m_customColorRGBA[2]));
    object.insert(ATTRIBUTE_CUSTOM_COLOR_ALPHA, QString::number(m_customColorRGBA[3]));
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

bool PelioColor::decodeFromJson(const AString& json, AString& errorMessageOut)
{
    errorMessageOut.clear();

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &parseError);
    if (document.isNull()) {
        // Not JSON at all: the colour is left as it was.
        errorMessageOut = parseError.errorString();
        return false;
    }

    const QJsonObject object = document.object();
    AString error;
    if (!object.contains(ATTRIBUTE_VERSION)) {
        error = "Version attribute is missing from: " + json;
    } else if (object.value(ATTRIBUTE_VERSION).toString() != VALUE_VERSION_ONE) {
        error = "Version invalid in: " + json;
    } else if (!object.contains(ATTRIBUTE_COLOR_NAME) || !object.contains(ATTRIBUTE_CUSTOM_COLOR_RED) ||
               !object.contains(ATTRIBUTE_CUSTOM_COLOR_GREEN) || !object.contains(ATTRIBUTE_CUSTOM_COLOR_BLUE) ||
               !object.contains(ATTRIBUTE_CUSTOM_COLOR_ALPHA)) {
        error = "Missing color name or color component in: " + json;
    } else {
        const AString colorName = object.value(ATTRIBUTE_COLOR_NAME).toString();
        bool validFlag = false;
        const PelioColorEnum::Enum colorEnum = PelioColorEnum::fromName(colorName, &validFlag);
        if (!validFlag) {
            error = "Invalid color name: " + colorName;
        } else {
            m_colorEnum = colorEnum;
            m_customColorRGBA = {componentFromText(object.value(ATTRIBUTE_CUSTOM_COLOR_RED).toString()),
                                 componentFromText(object.value(ATTRIBUTE_CUSTOM_COLOR_GREEN).toString()),
                                 componentFromText(object.value(ATTRIBUTE_CUSTOM_COLOR_BLUE).toString()),
                                 componentFromText(object.value(ATTRIBUTE_CUSTOM_COLOR_ALPHA).toString())};
            return true;
        }
    }

    errorMessageOut = error;
    setDefaultColor();
    return false;
}
