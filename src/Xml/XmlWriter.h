#pragma once

#include <cstdint>
#include <deque>
#include <ostream>

#include "AString.h"
#include "PelioObject.h"

class QTextStream;

namespace pelio {

class XmlAttributes;

/// Indenting XML text writer for the older XML formats, on a byte stream (UTF-8) or a text stream.
///
/// Attribute values and character data are escaped here, and CDATA text is split where it holds "]]>",
/// so text from files and users can never end a section early or inject markup. Callers therefore pass
/// plain text, not text already escaped with XmlUtilities::encodeXmlSpecialCharacters.
class XmlWriter : public PelioObject
{
public:
    explicit XmlWriter(std::ostream& byteStream);
    explicit XmlWriter(QTextStream& textStream);
    ~XmlWriter() override;

    XmlWriter(const XmlWriter&) = delete;
    XmlWriter& operator=(const XmlWriter&) = delete;

    void writeStartDocument(const AString& xmlVersion);
    void writeStartDocument();
    void writeDTD(const AString& rootElementName, const AString& dtdLocation);

    void writeStartElement(const AString& localName);
    void writeStartElement(const AString& localName, const XmlAttributes& attributes);
    void writeEndElement();
    void writeEndDocument();

    void writeElementCharacters(const AString& localName, const AString& text);
    void writeElementCharacters(const AString& localName, const char* text);
    void writeElementCharacters(const AString& localName, const XmlAttributes& attributes, const AString& text);
    void writeElementCharacters(const AString& localName, const float value);
    void writeElementCharacters(const AString& localName, const int32_t value);
    void writeElementCharacters(const AString& localName, const bool value);
    void writeElementCharacters(const AString& localName, const float* values, const int32_t count);
    void writeElementCharacters(const AString& localName, const int32_t* values, const int32_t count);

    void writeElementCData(const AString& localName, const AString& text);
    void writeElementCData(const AString& localName, const XmlAttributes& attributes, const AString& text);
    void writeCData(const AString& text);

    void writeElementNoSpace(const AString& localName, const AString& text);
    void writeCharacters(const AString& text);
    void writeCharactersWithIndent(const AString& text);

    void setNumberOfDecimalPlaces(const int32_t decimals);
    void flushOutputStream();

private:
    void writeTextToOutputStream(const AString& text);
    void writeFilteredText(const AString& text, const bool escapeMarkup);
    void writeIndentation();
    void writeAttributesOnOneLine(const XmlAttributes& attributes);

    static AString escapeText(const AString& text);
    static AString escapeAttributeValue(const AString& text);

    std::ostream* m_byteStream = nullptr;
    QTextStream* m_textStream = nullptr;
    int32_t m_indentationLevel = 0;
    std::deque<AString> m_elementStack;
    int32_t m_numberOfDecimalPlaces = 6;
};

} // namespace pelio
