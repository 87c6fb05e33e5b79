// Writes and reads GIFTI-form metadata and label tables for the interoperability tests.
//   xml_label_metadata write <input.json> <output.xml>
//   xml_label_metadata read <input.xml>          (prints JSON on standard output)
//   xml_label_metadata readsax <file or URL>     (metadata only, through the SAX layer; errors on standard error)
// JSON form: {"metadata": {name: value, ...}, "labels": [[key, name, red, green, blue, alpha], ...]}

#include <fstream>
#include <iostream>
#include <memory>

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QXmlStreamReader>

#include "GiftiLabel.h"
#include "GiftiLabelTable.h"
#include "GiftiMetaData.h"
#include "GiftiXmlElements.h"
#include "PelioException.h"
#include "XmlAttributes.h"
#include "XmlSaxParser.h"
#include "XmlSaxParserHandlerDefault.h"
#include "XmlWriter.h"

using namespace pelio;

namespace {

/// Collects MetaData entries through the SAX layer, as the GIFTI reader does.
class MetaDataHandler : public XmlSaxParserHandlerDefault
{
public:
    GiftiMetaData metadata;

    void startElement(const AString&, const AString& localName, const AString&, const XmlAttributes&) override
    {
        m_text.clear();
        if (localName == GiftiXmlElements::TAG_METADATA_ENTRY) {
            m_name.clear();
            m_value.clear();
        }
    }
    void endElement(const AString&, const AString& localName, const AString&) override
    {
        if (localName == GiftiXmlElements::TAG_METADATA_NAME) {
            m_name = m_text;
        } else if (localName == GiftiXmlElements::TAG_METADATA_VALUE) {
            m_value = m_text;
        } else if (localName == GiftiXmlElements::TAG_METADATA_ENTRY) {
            metadata.set(m_name, m_value);
        }
    }
    void characters(const char* ch) override { m_text += QString::fromUtf8(ch); }

private:
    AString m_text;
    AString m_name;
    AString m_value;
};

int writeDocument(const QString& jsonPath, const QString& xmlPath)
{
    QFile in(jsonPath);
    if (!in.open(QIODevice::ReadOnly)) {
        std::cerr << "cannot read " << jsonPath.toStdString() << "\n";
        return 2;
    }
    const QJsonObject root = QJsonDocument::fromJson(in.readAll()).object();
    GiftiMetaData metadata;
    const QJsonObject md = root.value("metadata").toObject();
    for (const QString& name : md.keys()) {
        metadata.set(name, md.value(name).toString());
    }
    GiftiLabelTable table;
    for (const QJsonValue& v : root.value("labels").toArray()) {
        const QJsonArray a = v.toArray();
        table.setLabel(a.at(0).toInt(), a.at(1).toString(), float(a.at(2).toDouble()), float(a.at(3).toDouble()),
                       float(a.at(4).toDouble()), float(a.at(5).toDouble()));
    }

    std::ofstream out(xmlPath.toStdString(), std::ios::binary);
    XmlWriter writer(out);
    writer.writeStartDocument("1.0");
    writer.writeDTD("GIFTI", "http://www.nitrc.org/frs/download.php/115/gifti.dtd");
    XmlAttributes atts;
    atts.addAttribute(GiftiXmlElements::ATTRIBUTE_GIFTI_VERSION, "1.0");
    atts.addAttribute(GiftiXmlElements::ATTRIBUTE_GIFTI_NUMBER_OF_DATA_ARRAYS, 0);
    writer.writeStartElement(GiftiXmlElements::TAG_GIFTI, atts);
    metadata.writeAsXML(writer);
    table.writeAsXML(writer);
    writer.writeEndDocument();
    out.close();
    return out ? 0 : 3;
}

int readDocument(const QString& xmlPath)
{
    MetaDataHandler handler;
    std::unique_ptr<XmlSaxParser> parser(XmlSaxParser::createXmlParser());
    parser->parseFile(xmlPath, &handler);

    QFile file(xmlPath);
    if (!file.open(QIODevice::ReadOnly)) {
        return 2;
    }
    QXmlStreamReader reader(&file);
    GiftiLabelTable table;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == GiftiXmlElements::TAG_LABEL_TABLE) {
            table.readFromQXmlStreamReader(reader);
            break;
        }
    }
    if (reader.hasError()) {
        std::cerr << "label table: " << reader.errorString().toStdString() << "\n";
        return 4;
    }

    QJsonObject md;
    for (const auto& nv : handler.metadata.getAsMap()) {
        md.insert(nv.first, nv.second);
    }
    QJsonArray labels;
    for (const int32_t key : table.getKeys()) {
        const GiftiLabel* gl = table.getLabel(key);
        labels.append(QJsonArray{key, gl->getName(), gl->getRed(), gl->getGreen(), gl->getBlue(), gl->getAlpha()});
    }
    QJsonObject root;
    root.insert("metadata", md);
    root.insert("labels", labels);
    root.insert("unassignedKey", table.getUnassignedLabelKey());
    std::cout << QJsonDocument(root).toJson(QJsonDocument::Compact).toStdString() << std::endl;
    return 0;
}

int readMetaDataOnly(const QString& name)
{
    MetaDataHandler handler;
    std::unique_ptr<XmlSaxParser> parser(XmlSaxParser::createXmlParser());
    parser->parseFile(name, &handler);
    QJsonObject md;
    for (const auto& nv : handler.metadata.getAsMap()) {
        md.insert(nv.first, nv.second);
    }
    QJsonObject root;
    root.insert("metadata", md);
    std::cout << QJsonDocument(root).toJson(QJsonDocument::Compact).toStdString() << std::endl;
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Remote documents are fetched in a local event loop, which needs the application object.
    QCoreApplication app(argc, argv);
    try {
        if (argc == 3 && std::string(argv[1]) == "readsax") {
            return readMetaDataOnly(QString::fromLocal8Bit(argv[2]));
        }
        if (argc == 4 && std::string(argv[1]) == "write") {
            return writeDocument(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
        }
        if (argc == 3 && std::string(argv[1]) == "read") {
            return readDocument(QString::fromLocal8Bit(argv[2]));
        }
    } catch (const PelioException& e) {
        std::cerr << e.whatString().toStdString() << "\n";
        return 1;
    }
    std::cerr << "usage: xml_label_metadata write <in.json> <out.xml> | read <in.xml>\n";
    return 2;
}
