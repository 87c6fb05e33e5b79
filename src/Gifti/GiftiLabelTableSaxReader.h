#pragma once

#include <cstdint>
#include <vector>

#include "AString.h"
#include "PelioObject.h"
#include "XmlSaxParserHandlerInterface.h"

namespace pelio {

class GiftiLabelTable;

/// Reads one "LabelTable" element, driven by the reader of the enclosing document.
class GiftiLabelTableSaxReader : public PelioObject, public XmlSaxParserHandlerInterface
{
public:
    explicit GiftiLabelTableSaxReader(GiftiLabelTable* labelTable);
    ~GiftiLabelTableSaxReader() override;

    GiftiLabelTableSaxReader(const GiftiLabelTableSaxReader&) = delete;
    GiftiLabelTableSaxReader& operator=(const GiftiLabelTableSaxReader&) = delete;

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
        STATE_LABEL_TABLE,
        STATE_LABEL
    };

    void readLabelAttributes(const XmlAttributes& attributes);

    STATE m_state;
    std::vector<STATE> m_stateStack;
    AString m_elementText;
    GiftiLabelTable* m_labelTable;
    int32_t m_labelKey = 0;
    float m_labelRed = 1.0f;
    float m_labelGreen = 1.0f;
    float m_labelBlue = 1.0f;
    float m_labelAlpha = 1.0f;
    float m_labelX = 0.0f;
    float m_labelY = 0.0f;
    float m_labelZ = 0.0f;
    bool m_unlabeledLabelSeen = false;
};

} // namespace pelio
