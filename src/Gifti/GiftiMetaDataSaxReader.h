#pragma once

#include <vector>

#include "AString.h"
#include "PelioObject.h"
#include "XmlSaxParserHandlerInterface.h"

namespace pelio {

class GiftiMetaData;

/// Reads one "MetaData" element, driven by the reader of the enclosing document.
class GiftiMetaDataSaxReader : public PelioObject, public XmlSaxParserHandlerInterface
{
public:
    explicit GiftiMetaDataSaxReader(GiftiMetaData* metaData);
    ~GiftiMetaDataSaxReader() override;

    GiftiMetaDataSaxReader(const GiftiMetaDataSaxReader&) = delete;
    GiftiMetaDataSaxReader& operator=(const GiftiMetaDataSaxReader&) = delete;

    void startElement(const AString& namespaceURI, const AString& localName, const AString& qualifiedName,
                      const XmlAttributes& attributes) override;
    void endElement(const AString& namespaceURI, const AString& localName, const AString& qualifiedName) override;
    void characters(const char* ch) override;
    void fatalError(const XmlSaxParserException& e) override;
    void warning(const XmlSaxParserException& e) override;
    void error(const XmlSaxParserException& e) override;
    void startDocument() override;
    void endDocument() override;

private:
    enum STATE
    {
        STATE_NONE,
        STATE_METADATA,
        STATE_MD,
        STATE_NAME,
        STATE_VALUE
    };

    STATE m_state;
    std::vector<STATE> m_stateStack;
    AString m_metaDataName;
    AString m_metaDataValue;
    AString m_elementText;
    GiftiMetaData* m_metaData;
};

} // namespace pelio
