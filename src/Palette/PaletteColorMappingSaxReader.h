#pragma once

#include <stack>
#include <vector>

#include "PelioObject.h"
#include "XmlSaxParserHandlerDefault.h"

namespace pelio {

class PaletteColorMapping;

/// Fills a colour mapping from its XML element; also driven by enclosing handlers.
class PaletteColorMappingSaxReader : public PelioObject, public XmlSaxParserHandlerDefault
{
public:
    /// Sets the mapping's invert mode to off: a document without it means no inversion.
    explicit PaletteColorMappingSaxReader(PaletteColorMapping* paletteColorMapping);
    ~PaletteColorMappingSaxReader() override;

    void startElement(const AString& namespaceURI, const AString& localName, const AString& qualifiedName,
                      const XmlAttributes& attributes) override;
    void endElement(const AString& namespaceURI, const AString& localName, const AString& qualifiedName) override;
    void characters(const char* ch) override;
    void error(const XmlSaxParserException& e) override;
    void startDocument() override;

    enum STATE
    {
        STATE_OUTSIDE_ROOT,
        STATE_INSIDE_ROOT
    };

    static bool toBool(const AString& text);
    static std::vector<float> toFloatVector(const AString& text);

private:
    PaletteColorMappingSaxReader(const PaletteColorMappingSaxReader&) = delete;
    PaletteColorMappingSaxReader& operator=(const PaletteColorMappingSaxReader&) = delete;

    void applyElement(const AString& qualifiedName);

    STATE m_state;
    std::stack<STATE> m_stateStack;
    AString m_elementText;
    PaletteColorMapping* m_paletteColorMapping;
};

} // namespace pelio
