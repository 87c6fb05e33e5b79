#include "XmlUnexpectedElementSaxParser.h"

#include <QIODevice>
#include <QTextStream>

#include "XmlAttributes.h"
#include "XmlWriter.h"

using namespace pelio;

XmlUnexpectedElementSaxParser::XmlUnexpectedElementSaxParser() : PelioObject()
{
    m_xmlText.reserve(1000);
    m_textStream = std::make_unique<QTextStream>(&m_xmlText, QIODevice::WriteOnly);
    m_xmlWriter = std::make_unique<XmlWriter>(*m_textStream);
}

XmlUnexpectedElementSaxParser::~XmlUnexpectedElementSaxParser()
{
    m_xmlWriter.reset();
    m_textStream.reset();
}

void XmlUnexpectedElementSaxParser::startElement(const AString& /*namespaceURI*/, const AString& localName,
                                                 const AString& /*qualifiedName*/, const XmlAttributes& attributes)
{
    m_elementStack.push_back(localName);
    m_xmlWriter->writeStartElement(localName, attributes);
}

void XmlUnexpectedElementSaxParser::characters(const char* ch)
{
    const AString text(QString::fromUtf8(ch));
    if (text.trimmed().isEmpty()) {
        return;
    }
    if (m_charactersWritten) {
        m_xmlWriter->writeCharacters(text);
    } else {
        m_xmlWriter->writeCharactersWithIndent(text);
    }
    m_charactersWritten = true;
}

int32_t XmlUnexpectedElementSaxParser::endElement(const AString& /*namespaceURI*/, const AString& localName,
                                                  const AString& /*qualifiedName*/)
{
    if (m_elementStack.empty() || (m_elementStack.back() != localName)) {
        return 1;
    }
    m_elementStack.pop_back();
    if (m_charactersWritten) {
        m_xmlWriter->writeCharacters("\n");
        m_charactersWritten = false;
    }
    m_xmlWriter->writeEndElement();
    return m_elementStack.empty() ? 0 : 2;
}

AString XmlUnexpectedElementSaxParser::getUnexpectedContentXML() const
{
    m_textStream->flush();
    return m_xmlText;
}
