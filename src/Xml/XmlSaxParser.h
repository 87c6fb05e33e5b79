#pragma once

#include "AString.h"
#include "PelioObject.h"

namespace pelio {

class XmlSaxParserHandlerInterface;

/// Walks an XML document and calls a handler; every failure ends as one XmlSaxParserException.
class XmlSaxParser : public PelioObject
{
public:
    /// A new parser, owned by the caller.
    static XmlSaxParser* createXmlParser();

    ~XmlSaxParser() override;

    /// Parses a local file or an "http://" / "https://" address.
    virtual void parseFile(const AString& fileName, XmlSaxParserHandlerInterface* handler) = 0;

    /// Parses XML text held in memory.
    virtual void parseString(const AString& xmlString, XmlSaxParserHandlerInterface* handler) = 0;

protected:
    XmlSaxParser();
};

} // namespace pelio
