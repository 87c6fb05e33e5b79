#include "XmlWriter.h"

#include <QTextStream>

#include "PelioLogger.h"
#include "XmlAttributes.h"
#include "XmlException.h"

using namespace pelio;

namespace {

inline bool isDroppedControl(const uint32_t c) { return (c < 0x20) && (c != 0x09) && (c != 0x0A) && (c != 0x0D); }

void logDroppedCharacter(const uint32_t c)
{
    PelioLogWarning("Unicode value of character not written: " + AString::number(c));
}

} // namespace

XmlWriter::XmlWriter(std::ostream& byteStream) : PelioObject(), m_byteStream(&byteStream) {}

XmlWriter::XmlWriter(QTextStream& textStream) : PelioObject(), m_textStream(&textStream) {}

XmlWriter::~XmlWriter() {}

void XmlWriter::writeTextToOutputStream(const AString& text)
{
    if (m_byteStream != nullptr) {
        const QByteArray bytes = text.toUtf8();
        m_byteStream->write(bytes.constData(), bytes.size());
    } else if (m_textStream != nullptr) {
        *m_textStream << static_cast<const QString&>(text);
    }
}

void XmlWriter::writeFilteredText(const AString& text)
{
    if (m_byteStream != nullptr) {
        QByteArray bytes = text.toUtf8();
        qsizetype out = 0;
        for (qsizetype i = 0; i < bytes.size(); i++) {
            const uint32_t c = static_cast<unsigned char>(bytes[i]);
            if (isDroppedControl(c)) {
                logDroppedCharacter(c);
                continue;
            }
            bytes[out++] = bytes[i];
        }
        m_byteStream->write(bytes.constData(), out);
    } else if (m_textStream != nullptr) {
        QString filtered;
        filtered.reserve(text.size());
        for (const QChar ch : text) {
            const uint32_t c = ch.unicode();
            if (isDroppedControl(c)) {
                logDroppedCharacter(c);
                continue;
            }
            filtered.append(ch);
        }
        *m_textStream << filtered;
    }
}

void XmlWriter::writeIndentation()
{
    if (m_indentationLevel > 0) {
        writeTextToOutputStream(AString(QString(m_indentationLevel * 3, QChar(' '))));
    }
}

AString XmlWriter::escapeText(const AString& text)
{
    QString s = text;
    s.replace('&', "&amp;");
    s.replace('<', "&lt;");
    s.replace('>', "&gt;");
    return s;
}

AString XmlWriter::escapeAttributeValue(const AString& text)
{
    // Tab, line feed and carriage return become references: a reader would otherwise turn them into blanks.
    QString s;
    s.reserve(text.size());
    for (const QChar ch : text) {
        switch (ch.unicode()) {
            case '&': s += "&amp;"; break;
            case '<': s += "&lt;"; break;
            case '>': s += "&gt;"; break;
            case '"': s += "&quot;"; break;
            case '\t': s += "&#9;"; break;
            case '\n': s += "&#10;"; break;
            case '\r': s += "&#13;"; break;
            default:
                if (isDroppedControl(ch.unicode())) {
                    // Not allowed anywhere in an XML 1.0 document.
                    logDroppedCharacter(ch.unicode());
                } else {
                    s += ch;
                }
                break;
        }
    }
    return s;
}

void XmlWriter::writeStartDocument(const AString& xmlVersion)
{
    writeTextToOutputStream("<?xml version=\"" + xmlVersion + "\" encoding=\"UTF-8\"?>\n");
}

void XmlWriter::writeStartDocument() { writeStartDocument("1.0"); }

void XmlWriter::writeDTD(const AString& rootElementName, const AString& dtdLocation)
{
    writeTextToOutputStream("<!DOCTYPE " + rootElementName + " SYSTEM \"" + escapeAttributeValue(dtdLocation) +
                            "\">\n");
}

void XmlWriter::writeStartElement(const AString& localName)
{
    writeIndentation();
    writeTextToOutputStream("<" + localName + ">\n");
    m_indentationLevel++;
    m_elementStack.push_back(localName);
}

void XmlWriter::writeStartElement(const AString& localName, const XmlAttributes& attributes)
{
    const int32_t numAttributes = attributes.getNumberOfAttributes();
    if (numAttributes <= 0) {
        writeStartElement(localName);
        return;
    }

    writeIndentation();
    writeTextToOutputStream("<" + localName + " ");
    // Later attributes line up under the first one.
    const AString alignment(QString(localName.length() + 2, QChar(' ')));
    for (int32_t i = 0; i < numAttributes; i++) {
        if (i > 0) {
            writeIndentation();
            writeTextToOutputStream(alignment);
        }
        writeTextToOutputStream(attributes.getName(i) + "=\"" + escapeAttributeValue(attributes.getValue(i)) + "\"");
        if (i < numAttributes - 1) {
            writeTextToOutputStream("\n");
        }
    }
    writeTextToOutputStream(">\n");
    m_indentationLevel++;
    m_elementStack.push_back(localName);
}

void XmlWriter::writeEndElement()
{
    if (m_elementStack.empty()) {
        throw XmlException(AString("Unbalanced start/end element calls."));
    }
    const AString localName = m_elementStack.back();
    m_elementStack.pop_back();
    m_indentationLevel--;
    writeIndentation();
    writeTextToOutputStream("</" + localName + ">\n");
}

void XmlWriter::writeEndDocument()
{
    while (!m_elementStack.empty()) {
        writeEndElement();
    }
    flushOutputStream();
}

void XmlWriter::writeAttributesOnOneLine(const XmlAttributes& attributes)
{
    const int32_t numAttributes = attributes.getNumberOfAttributes();
    for (int32_t i = 0; i < numAttributes; i++) {
        writeTextToOutputStream(" " + attributes.getName(i) + "=\"" + escapeAttributeValue(attributes.getValue(i)) +
                                "\"");
    }
}

void XmlWriter::writeElementCharacters(const AString& localName, const AString& text)
{
    writeIndentation();
    writeTextToOutputStream("<" + localName + ">");
    writeCharacters(text);
    writeTextToOutputStream("</" + localName + ">\n");
}

void XmlWriter::writeElementCharacters(const AString& localName, const char* text)
{
    writeElementCharacters(localName, AString(QString::fromUtf8(text)));
}

void XmlWriter::writeElementCharacters(const AString& localName, const XmlAttributes& attributes, const AString& text)
{
    writeIndentation();
    writeTextToOutputStream("<" + localName);
    writeAttributesOnOneLine(attributes);
    writeTextToOutputStream(">");
    writeCharacters(text);
    writeTextToOutputStream("</" + localName + ">\n");
}

void XmlWriter::writeElementCharacters(const AString& localName, const float value)
{
    writeElementCharacters(localName, AString(QString::number(static_cast<double>(value), 'g', 6)));
}

void XmlWriter::writeElementCharacters(const AString& localName, const int32_t value)
{
    writeElementCharacters(localName, AString(QString::number(value)));
}

void XmlWriter::writeElementCharacters(const AString& localName, const bool value)
{
    writeElementCharacters(localName, AString(value ? "true" : "false"));
}

void XmlWriter::writeElementCharacters(const AString& localName, const float* values, const int32_t count)
{
    QString s;
    for (int32_t i = 0; i < count; i++) {
        if (i > 0) {
            s += ' ';
        }
        s += QString::number(static_cast<double>(values[i]), 'f', m_numberOfDecimalPlaces);
    }
    writeElementCharacters(localName, AString(s));
}

void XmlWriter::writeElementCharacters(const AString& localName, const int32_t* values, const int32_t count)
{
    QString s;
    for (int32_t i = 0; i < count; i++) {
        if (i > 0) {
            s += ' ';
        }
        s += QString::number(values[i]);
    }
    writeElementCharacters(localName, AString(s));
}

void XmlWriter::writeElementCData(const AString& localName, const AString& text)
{
    writeIndentation();
    writeTextToOutputStream("<" + localName + ">");
    writeCData(text);
    writeTextToOutputStream("</" + localName + ">\n");
}

void XmlWriter::writeElementCData(const AString& localName, const XmlAttributes& attributes, const AString& text)
{
    writeIndentation();
    writeTextToOutputStream("<" + localName);
    writeAttributesOnOneLine(attributes);
    writeTextToOutputStream(">");
    writeCData(text);
    writeTextToOutputStream("</" + localName + ">\n");
}

void XmlWriter::writeCData(const AString& text)
{
    // A "]]>" inside the text would close the section early: split it across two sections.
    QString s = text;
    s.replace("]]>", "]]]]><![CDATA[>");
    writeTextToOutputStream("<![CDATA[");
    writeFilteredText(s);
    writeTextToOutputStream("]]>");
}

void XmlWriter::writeElementNoSpace(const AString& localName, const AString& text)
{
    writeIndentation();
    writeTextToOutputStream("<" + localName + ">" + escapeText(text) + "</" + localName + ">\n");
}

void XmlWriter::writeCharacters(const AString& text) { writeFilteredText(escapeText(text)); }

void XmlWriter::writeCharactersWithIndent(const AString& text)
{
    writeIndentation();
    writeTextToOutputStream(escapeText(text));
}

void XmlWriter::setNumberOfDecimalPlaces(const int32_t decimals) { m_numberOfDecimalPlaces = decimals; }

void XmlWriter::flushOutputStream()
{
    if (m_byteStream != nullptr) {
        m_byteStream->flush();
    } else if (m_textStream != nullptr) {
        m_textStream->flush();
    }
}
