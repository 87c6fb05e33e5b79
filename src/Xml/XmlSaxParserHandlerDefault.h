#pragma once

#include "XmlSaxParserHandlerInterface.h"

namespace pelio {

/// Base for readers that need only some of the callbacks. Text and document
/// boundaries are ignored, a warning is logged, and errors are rethrown so that
/// a parse never reports success over a broken document.
class XmlSaxParserHandlerDefault : public XmlSaxParserHandlerInterface
{
public:
    ~XmlSaxParserHandlerDefault() override;

    void startElement(const AString& namespaceURI, const AString& localName, const AString& qualifiedName,
                      const XmlAttributes& attributes) override;
    void endElement(const AString& namespaceURI, const AString& localName, const AString& qualifiedName) override;
    void characters(const char* ch) override;
    /// Logs "XML Parser Warning: " and the message.
    void warning(const XmlSaxParserException& exception) override;
    void error(const XmlSaxParserException& exception) override;
    void fatalError(const XmlSaxParserException& exception) override;
    void startDocument() override;
    void endDocument() override;
};

} // namespace pelio
