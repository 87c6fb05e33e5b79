#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "AString.h"
#include "PelioObject.h"

class QTextStream;

namespace pelio {

class XmlAttributes;
class XmlWriter;

/// Re-creates, as XML text, an element that a reader does not understand, so it can be reported or kept.
/// A reader passes it the unexpected start tag and every following callback until endElement returns 0.
class XmlUnexpectedElementSaxParser : public PelioObject
{
public:
    XmlUnexpectedElementSaxParser();
    ~XmlUnexpectedElementSaxParser() override;

    XmlUnexpectedElementSaxParser(const XmlUnexpectedElementSaxParser&) = delete;
    XmlUnexpectedElementSaxParser& operator=(const XmlUnexpectedElementSaxParser&) = delete;

    void startElement(const AString& namespaceURI, const AString& localName, const AString& qualifiedName,
                      const XmlAttributes& attributes);
    void characters(const char* ch);

    /// 0: the outermost kept element closed; 2: kept elements remain open;
    /// 1: nothing open or the name does not match the innermost open element (nothing written).
    int32_t endElement(const AString& namespaceURI, const AString& localName, const AString& qualifiedName);

    AString getUnexpectedContentXML() const;

private:
    std::deque<AString> m_elementStack;
    AString m_xmlText;
    std::unique_ptr<QTextStream> m_textStream;
    std::unique_ptr<XmlWriter> m_xmlWriter;
    bool m_charactersWritten = false;
};

} // namespace pelio
