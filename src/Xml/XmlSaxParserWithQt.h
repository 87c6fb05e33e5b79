#pragma once

#include <QByteArray>

#include "XmlSaxParser.h"

namespace pelio {

/// SAX parser over the toolkit's simple XML reader. Stateless: every parse builds its own reader.
///
/// External entities and DTDs are never loaded (no entity resolver is installed), so documents that
/// name a remote DTD parse without a network and a document cannot pull in local files.
class XmlSaxParserWithQt : public XmlSaxParser
{
public:
    XmlSaxParserWithQt();
    ~XmlSaxParserWithQt() override;

    void parseFile(const AString& fileName, XmlSaxParserHandlerInterface* handler) override;
    void parseString(const AString& xmlString, XmlSaxParserHandlerInterface* handler) override;

    /// Fetches a document named by an http or https URL; its text ends at the first zero byte,
    /// as a local file's would.
    static QByteArray fetchRemoteDocument(const AString& url);

    class PrivateHandler;
};

} // namespace pelio
