#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <sstream>

#include "XmlAttributes.h"
#include "XmlSaxParser.h"
#include "XmlSaxParserException.h"
#include "XmlSaxParserHandlerInterface.h"
#include "XmlUnexpectedElementSaxParser.h"
#include "XmlWriter.h"

using namespace pelio;

namespace {

/// Records every callback; can be told to throw from one of them.
class RecordingHandler : public XmlSaxParserHandlerInterface
{
public:
    enum class ThrowIn
    {
        NONE,
        START_ELEMENT_XML,
        CHARACTERS_OTHER
    };

    ThrowIn throwIn = ThrowIn::NONE;
    bool rethrowFatal = true;
    std::vector<std::string> events;
    AString text;
    std::vector<std::pair<AString, AString>> attributes;

    void startElement(const AString& /*uri*/, const AString& localName, const AString& qName,
                      const XmlAttributes& atts) override
    {
        events.push_back("start " + localName.toStdString() + " " + qName.toStdString());
        for (int i = 0; i < atts.getNumberOfAttributes(); i++) {
            attributes.push_back(std::make_pair(atts.getName(i), atts.getValue(i)));
        }
        if (throwIn == ThrowIn::START_ELEMENT_XML && localName == "Bad") {
            throw XmlSaxParserException("Bad element found");
        }
    }
    void endElement(const AString&, const AString& localName, const AString&) override
    {
        events.push_back("end " + localName.toStdString());
    }
    void characters(const char* ch) override
    {
        text += QString::fromUtf8(ch);
        if (throwIn == ThrowIn::CHARACTERS_OTHER) {
            throw std::logic_error("not an XML problem");
        }
    }
    void warning(const XmlSaxParserException&) override { events.push_back("warning"); }
    void error(const XmlSaxParserException&) override { events.push_back("error"); }
    void fatalError(const XmlSaxParserException& e) override
    {
        events.push_back("fatal");
        if (rethrowFatal) {
            throw e;
        }
    }
    void startDocument() override { events.push_back("startDocument"); }
    void endDocument() override { events.push_back("endDocument"); }
};

AString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    return path;
}

} // namespace

TEST(XmlSaxParser, CallbacksInDocumentOrder)
{
    std::unique_ptr<XmlSaxParser> parser(XmlSaxParser::createXmlParser());
    RecordingHandler h;
    parser->parseString("<?xml version=\"1.0\"?><A xmlns:p=\"urn:x\" p:one=\"1\" two=\"&lt;2&gt;\"><B>t&amp;u</B></A>",
                        &h);
    EXPECT_EQ(h.events,
              (std::vector<std::string>{"startDocument", "start A A", "start B B", "end B", "end A", "endDocument"}));
    ASSERT_EQ(h.attributes.size(), 2u);
    EXPECT_EQ(h.attributes[0].first, AString("p:one")); // qualified name, document order
    EXPECT_EQ(h.attributes[1].first, AString("two"));
    EXPECT_EQ(h.attributes[1].second, AString("<2>"));
    EXPECT_EQ(h.text, AString("t&u"));
}

TEST(XmlSaxParser, HandlerExceptionEndsParseWithPosition)
{
    QTemporaryDir dir;
    const AString path = writeFile(dir, "bad.xml", "<A>\n  <B/>\n  <Bad/>\n</A>\n");
    std::unique_ptr<XmlSaxParser> parser(XmlSaxParser::createXmlParser());
    RecordingHandler h;
    h.throwIn = RecordingHandler::ThrowIn::START_ELEMENT_XML;
    try {
        parser->parseFile(path, &h);
        FAIL() << "expected XmlSaxParserException";
    } catch (const XmlSaxParserException& e) {
        const AString msg = e.whatString();
        EXPECT_TRUE(msg.startsWith("Bad element found")) << msg.toStdString();
        EXPECT_TRUE(msg.contains("\nline number: 3 column number: ")) << msg.toStdString();
        EXPECT_EQ(e.getLineNumber(), -1);
        EXPECT_EQ(e.getColumnNumber(), -1);
    }
    EXPECT_EQ(h.events.back(), "fatal");
}

TEST(XmlSaxParser, MalformedDocumentsFailAlikeFromFileAndString)
{
    QTemporaryDir dir;
    const QByteArray text = "<A><B/>";
    const AString path = writeFile(dir, "trunc.xml", text);
    std::unique_ptr<XmlSaxParser> parser(XmlSaxParser::createXmlParser());
    AString fromFile;
    AString fromString;
    RecordingHandler h1;
    RecordingHandler h2;
    try {
        parser->parseFile(path, &h1);
        FAIL();
    } catch (const XmlSaxParserException& e) {
        fromFile = e.whatString();
    }
    try {
        parser->parseString(QString::fromUtf8(text), &h2);
        FAIL();
    } catch (const XmlSaxParserException& e) {
        fromString = e.whatString();
    }
    EXPECT_FALSE(fromFile.isEmpty());
    EXPECT_TRUE(fromFile.contains("line number: ")) << fromFile.toStdString();
    EXPECT_EQ(fromFile, fromString);
    EXPECT_EQ(h1.events, h2.events);
    EXPECT_EQ(std::count(h1.events.begin(), h1.events.end(), "endDocument"), 0);

    // A handler whose fatalError returns still gets a failed parse.
    RecordingHandler quiet;
    quiet.rethrowFatal = false;
    EXPECT_THROW(parser->parseString("<A>", &quiet), XmlSaxParserException);
}

TEST(XmlSaxParser, OtherExceptionsPassThroughUnchanged)
{
    std::unique_ptr<XmlSaxParser> parser(XmlSaxParser::createXmlParser());
    RecordingHandler h;
    h.throwIn = RecordingHandler::ThrowIn::CHARACTERS_OTHER;
    EXPECT_THROW(parser->parseString("<A>text</A>", &h), std::logic_error);
    // The parser object stays usable.
    RecordingHandler h2;
    parser->parseString("<A/>", &h2);
    EXPECT_EQ(h2.events.back(), "endDocument");
}

TEST(XmlSaxParser, FilesThatCannotBeOpened)
{
    std::unique_ptr<XmlSaxParser> parser(XmlSaxParser::createXmlParser());
    QTemporaryDir dir;
    for (const AString& name : {AString(dir.filePath("missing.xml")), AString("HTTP://example.invalid/x.xml")}) {
        RecordingHandler h;
        try {
            parser->parseFile(name, &h);
            FAIL();
        } catch (const XmlSaxParserException& e) {
            EXPECT_EQ(e.whatString(), "Unable to open file " + name);
        }
        EXPECT_TRUE(h.events.empty());
    }
}

// GIFTI files name a remote DTD: parsing must neither need nor attempt the network, and external
// entities must never pull local files into the document.
TEST(XmlSaxParser, NoExternalDtdOrEntityIsLoaded)
{
    QTemporaryDir dir;
    const AString secret = writeFile(dir, "secret.txt", "TOP-SECRET");
    const AString dtd = writeFile(dir, "local.dtd", "<!ENTITY fromDtd \"DTD-WAS-READ\">");
    const QByteArray doc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<!DOCTYPE GIFTI SYSTEM \"http://www.nitrc.org/frs/download.php/115/gifti.dtd\">\n"
                           "<GIFTI Version=\"1.0\"><MetaData/></GIFTI>\n";
    std::unique_ptr<XmlSaxParser> parser(XmlSaxParser::createXmlParser());
    RecordingHandler h;
    parser->parseFile(writeFile(dir, "remote-dtd.gii", doc), &h);
    EXPECT_EQ(h.events.back(), "endDocument");
    EXPECT_EQ(h.events[1], "start GIFTI GIFTI");

    const QByteArray xxe = "<?xml version=\"1.0\"?>\n"
                           "<!DOCTYPE A SYSTEM \"" +
                           QUrl::fromLocalFile(dtd).toEncoded() +
                           "\" [\n"
                           "<!ENTITY ext SYSTEM \"" +
                           QUrl::fromLocalFile(secret).toEncoded() +
                           "\">\n"
                           "]>\n<A>[&ext;]</A>\n";
    RecordingHandler h2;
    try {
        parser->parseString(QString::fromUtf8(xxe), &h2);
    } catch (const XmlSaxParserException&) {
        // Refusing the document is acceptable too; reading the file is not.
    }
    EXPECT_FALSE(h2.text.contains("TOP-SECRET"));
    EXPECT_FALSE(h2.text.contains("DTD-WAS-READ"));
}

TEST(XmlSaxParser, ParsesWhatTheWriterWrites)
{
    const QString nasty = QString::fromUtf8("R&D <x> \"q\" ]]> \xC3\xA9");
    std::ostringstream bytes;
    XmlWriter w(bytes);
    w.writeStartDocument();
    XmlAttributes atts;
    atts.addAttribute("Name", nasty);
    w.writeStartElement("Root", atts);
    w.writeElementCData("C", nasty);
    w.writeEndDocument();

    std::unique_ptr<XmlSaxParser> parser(XmlSaxParser::createXmlParser());
    RecordingHandler h;
    parser->parseString(QString::fromStdString(bytes.str()), &h);
    ASSERT_EQ(h.attributes.size(), 1u);
    EXPECT_EQ(h.attributes[0].second, AString(nasty));
    EXPECT_TRUE(h.text.contains(nasty)) << h.text.toStdString();
}

TEST(XmlUnexpectedElementSaxParser, KeepsElementAsXml)
{
    XmlUnexpectedElementSaxParser keeper;
    XmlAttributes atts;
    atts.addAttribute("x", "1");
    keeper.startElement("", "A", "A", atts);
    keeper.characters("\n   ");
    keeper.startElement("", "B", "B", XmlAttributes());
    keeper.characters("t");
    EXPECT_EQ(keeper.endElement("", "Other", "Other"), 1);
    EXPECT_EQ(keeper.endElement("", "B", "B"), 2);
    keeper.characters("  \n");
    EXPECT_EQ(keeper.endElement("", "A", "A"), 0);
    EXPECT_EQ(keeper.getUnexpectedContentXML(), AString("<A x=\"1\">\n   <B>\n      t\n   </B>\n</A>\n"));
    EXPECT_EQ(keeper.endElement("", "A", "A"), 1);

    XmlUnexpectedElementSaxParser blank;
    blank.startElement("", "E", "E", XmlAttributes());
    blank.characters("   ");
    EXPECT_EQ(blank.endElement("", "E", "E"), 0);
    EXPECT_EQ(blank.getUnexpectedContentXML(), AString("<E>\n</E>\n"));
}

TEST(XmlUnexpectedElementSaxParser, KeptTextStaysWellFormed)
{
    // Text arrives decoded from the parser; written back it must still be one text node.
    XmlUnexpectedElementSaxParser keeper;
    keeper.startElement("", "A", "A", XmlAttributes());
    keeper.characters("a < b & c");
    keeper.characters(" more");
    keeper.endElement("", "A", "A");
    const AString xml = keeper.getUnexpectedContentXML();
    std::unique_ptr<XmlSaxParser> parser(XmlSaxParser::createXmlParser());
    RecordingHandler h;
    parser->parseString(xml, &h);
    EXPECT_EQ(h.text.trimmed(), AString("a < b & c more"));
}
