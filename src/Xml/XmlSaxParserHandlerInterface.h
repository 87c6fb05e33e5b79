#pragma once

#include "AString.h"
#include "XmlAttributes.h"
#include "XmlSaxParserException.h"

namespace pelio {

/// Callbacks of a SAX reader. Implementations report problems by throwing XmlSaxParserException;
/// fatalError normally rethrows the exception it is given, warning only logs.
class XmlSaxParserHandlerInterface
{
public:
    virtual ~XmlSaxParserHandlerInterface() {}

    virtual void startElement(const AString& namespaceURI, const AString& localName, const AString& qualifiedName,
                              const XmlAttributes& attributes) = 0;
    virtual void endElement(const AString& namespaceURI, const AString& localName, const AString& qualifiedName) = 0;
    /// Zero-terminated UTF-8 text.
    virtual void characters(const char* ch) = 0;
    virtual void warning(const XmlSaxParserException& exception) = 0;
    virtual void error(const XmlSaxParserException& exception) = 0;
    virtual void fatalError(const XmlSaxParserException& exception) = 0;
    virtual void startDocument() = 0;
    virtual void endDocument() = 0;
};

} // namespace pelio
