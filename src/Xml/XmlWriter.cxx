#include "XmlWriter.h"

#include <string>

#include <QTextStream>

#include "PelioLogger.h"
#include "XmlAttributes.h"
#include "XmlException.h"

using namespace pelio;

namespace {

inline bool isDroppedControl(const uint32_t c)
{
    return (c < 0x20) && (c != 0x09) && (c != 0x0A) && (c != 0x0D);
}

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

void XmlWriter::writeFilteredText(const AString& text, const bool escapeMarkup)
{
    // Large element text (Base64 data) normally needs no change: find the first character that does
    // and copy only from there.
    auto needsWork = [escapeMarkup](const uint32_t c) {
        return isDroppedControl(c) || (escapeMarkup && ((c == '&') || (c == '<') || (c == '>')));
    };
    auto replacement = [](const uint32_t c) -> const char* {
        switch (c) {
        case '&':
            return "&amp;";
        case '<':
            return "&lt;";
        case '>':
            return "&gt;";
        }
        return nullptr;
    };

    if (m_byteStream != nullptr) {
        const QByteArray bytes = text.toUtf8();
        const char* data = bytes.constData();
        const qsizetype n = bytes.size();
        qsizetype i = 0;
        while ((i < n) && !needsWork(static_cast<unsigned char>(data[i]))) {
            i++;
        }
        if (i == n) {
            m_byteStream->write(data, n);
            return;
        }
        std::string out;
        out.reserve(static_cast<size_t>(n + n / 8 + 16));
        out.append(data, static_cast<size_t>(i));
        for (; i < n; i++) {
            const uint32_t c = static_cast<unsigned char>(data[i]);
            if (!needsWork(c)) {
                out.push_back(data[i]);
            } else if (isDroppedControl(c)) {
                logDroppedCharacter(c);
            } else {
                out.append(replacement(c));
            }
        }
        m_byteStream->write(out.data(), static_cast<std::streamsize>(out.size()));
    } else if (m_textStream != nullptr) {
        const qsizetype n = text.size();
        qsizetype i = 0;
        while ((i < n) && !needsWork(text.at(i).unicode())) {
            i++;
        }
        if (i == n) {
            *m_textStream << static_cast<const QString&>(text);
            return;
        }
        QString out;
        out.reserve(n + n / 8 + 16);
        out.append(QStringView(text).left(i));
        for (; i < n; i++) {
            const QChar ch = text.at(i);
            const uint32_t c = ch.unicode();
            if (!needsWork(c)) {
                out.append(ch);
            } else if (isDroppedControl(c)) {
                logDroppedCharacter(c);
            } else {
                out.append(QLatin1String(replacement(c)));
            }
        }
        *m_textStream << out;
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
        case '&':
            s += "&amp;";
            break;
        case '<':
            s += "&lt;";
            break;
        case '>':
            s += "&gt;";
            break;
        case '"':
            s += "&quot;";
            break;
        case '\t':
            s += "&#9;";
            break;
        case '\n':
            s += "&#10;";
            break;
        case '\r':
            s += "&#13;";
            break;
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

void XmlWriter::writeStartDocument()
{
    writeStartDocument("1.0");
}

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
    writeFilteredText(s, false);
    writeTextToOutputStream("]]>");
}

void XmlWriter::writeElementNoSpace(const AString& localName, const AString& text)
{
    writeIndentation();
    writeTextToOutputStream("<" + localName + ">" + escapeText(text) + "</" + localName + ">\n");
}

void XmlWriter::writeCharacters(const AString& text)
{
    writeFilteredText(text, true);
}

void XmlWriter::writeCharactersWithIndent(const AString& text)
{
    writeIndentation();
    writeTextToOutputStream(escapeText(text));
}

void XmlWriter::setNumberOfDecimalPlaces(const int32_t decimals)
{
    m_numberOfDecimalPlaces = decimals;
}

void XmlWriter::flushOutputStream()
{
    if (m_byteStream != nullptr) {
        m_byteStream->flush();
    } else if (m_textStream != nullptr) {
        m_textStream->flush();
    }
}
