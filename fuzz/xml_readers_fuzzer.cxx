// Feeds arbitrary bytes to the SAX layer and to the metadata, label-table and hierarchy readers.
#include <cstddef>
#include <cstdint>
#include <memory>

#include <QXmlStreamReader>

#include "GiftiLabelTable.h"
#include "GiftiMetaData.h"
#include "PelioException.h"
#include "PelioHierarchy.h"
#include "XmlSaxParser.h"
#include "XmlSaxParserHandlerInterface.h"
#include "XmlUnexpectedElementSaxParser.h"

using namespace pelio;

namespace {

class KeepEverythingHandler : public XmlSaxParserHandlerInterface
{
public:
    void startElement(const AString& uri, const AString& localName, const AString& qName,
                      const XmlAttributes& attributes) override
    {
        m_keeper.startElement(uri, localName, qName, attributes);
    }
    void endElement(const AString& uri, const AString& localName, const AString& qName) override
    {
        m_keeper.endElement(uri, localName, qName);
    }
    void characters(const char* ch) override { m_keeper.characters(ch); }
    void warning(const XmlSaxParserException&) override {}
    void error(const XmlSaxParserException& e) override { throw e; }
    void fatalError(const XmlSaxParserException& e) override { throw e; }
    void startDocument() override {}
    void endDocument() override {}

private:
    XmlUnexpectedElementSaxParser m_keeper;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        std::unique_ptr<XmlSaxParser> parser(XmlSaxParser::createXmlParser());
        KeepEverythingHandler handler;
        parser->parseString(text, &handler);
    } catch (const PelioException&) {
    }

    {
        QXmlStreamReader xml(text);
        while (!xml.atEnd() && !xml.isStartElement()) {
            xml.readNext();
        }
        GiftiLabelTable table;
        table.readFromQXmlStreamReader(xml);
    }
    try {
        QXmlStreamReader xml(text);
        while (!xml.atEnd() && !xml.isStartElement()) {
            xml.readNext();
        }
        GiftiMetaData metadata;
        metadata.readCiftiXML1(xml);
    } catch (const PelioException&) {
    }
    try {
        PelioHierarchy hierarchy;
        hierarchy.readXML(text);
    } catch (const PelioException&) {
    }
    return 0;
}
