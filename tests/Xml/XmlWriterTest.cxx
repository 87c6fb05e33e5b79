#include <gtest/gtest.h>

#include <sstream>

#include <QTextStream>
#include <QXmlStreamReader>

#include "TestLogCapture.h"
#include "XmlAttributes.h"
#include "XmlException.h"
#include "XmlWriter.h"

using namespace pelio;

namespace {

// Runs the same calls on a byte-stream writer and a text-stream writer and checks both give the same text.
template <typename F> std::string writeBoth(F calls)
{
    std::ostringstream bytes;
    {
        XmlWriter writer(bytes);
        calls(writer);
        writer.flushOutputStream();
    }
    QString text;
    {
        QTextStream stream(&text);
        XmlWriter writer(stream);
        calls(writer);
        writer.flushOutputStream();
    }
    EXPECT_EQ(bytes.str(), text.toStdString());
    return bytes.str();
}

// Parses with the toolkit's stream reader (an independent reader) and returns the text of the first
// element with the name, or one of its attributes.
QString firstElement(const std::string& xml, const QString& name, const QString& attributeName = QString())
{
    QXmlStreamReader reader(QByteArray::fromStdString(xml));
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == name) {
            if (!attributeName.isEmpty()) {
                return reader.attributes().value(attributeName).toString();
            }
            return reader.readElementText();
        }
    }
    ADD_FAILURE() << "no element " << name.toStdString() << " or parse error: " << reader.errorString().toStdString();
    return QString();
}

} // namespace

TEST(XmlWriter, WorkedExampleLayout)
{
    const std::string out = writeBoth([](XmlWriter& w) {
        w.writeStartDocument();
        XmlAttributes atts;
        atts.addAttribute("x", "1");
        atts.addAttribute("y", "2");
        w.writeStartElement("A", atts);
        w.writeElementCharacters("B", "t");
        w.writeEndDocument();
    });
    EXPECT_EQ(out, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                   "<A x=\"1\"\n"
                   "   y=\"2\">\n"
                   "   <B>t</B>\n"
                   "</A>\n");
}

TEST(XmlWriter, StartElementAttributeLayouts)
{
    XmlAttributes none;
    XmlAttributes one;
    one.addAttribute("Key", 5);
    XmlAttributes three;
    three.addAttribute("a", 1);
    three.addAttribute("b", 2);
    three.addAttribute("c", 3);
    const std::string out = writeBoth([&](XmlWriter& w) {
        w.writeStartElement("Root");
        w.writeStartElement("E", none);
        w.writeStartElement("Label", one);
        w.writeStartElement("Xy", three);
        w.writeEndDocument();
    });
    EXPECT_EQ(out, "<Root>\n"
                   "   <E>\n"
                   "      <Label Key=\"5\">\n"
                   "         <Xy a=\"1\"\n"
                   "             b=\"2\"\n"
                   "             c=\"3\">\n"
                   "         </Xy>\n"
                   "      </Label>\n"
                   "   </E>\n"
                   "</Root>\n");
}

TEST(XmlWriter, NumbersAndArrays)
{
    const float floats[2] = {1.5f, -2.0f};
    const int32_t ints[3] = {1, -2, 30};
    const std::string out = writeBoth([&](XmlWriter& w) {
        w.writeElementCharacters("F", floats, 2);
        w.setNumberOfDecimalPlaces(2);
        w.writeElementCharacters("F", floats, 2);
        w.writeElementCharacters("Empty", floats, 0);
        w.writeElementCharacters("G", 1234567.0f);
        w.writeElementCharacters("H", 0.25f);
        w.writeElementCharacters("I", ints, 3);
        w.writeElementCharacters("J", int32_t(-7));
        w.writeElementCharacters("K", true);
    });
    EXPECT_EQ(out, "<F>1.500000 -2.000000</F>\n"
                   "<F>1.50 -2.00</F>\n"
                   "<Empty></Empty>\n"
                   "<G>1.23457e+06</G>\n"
                   "<H>0.25</H>\n"
                   "<I>1 -2 30</I>\n"
                   "<J>-7</J>\n"
                   "<K>true</K>\n");
}

TEST(XmlWriter, EndDocumentClosesEverythingAndUnbalancedEndThrows)
{
    std::ostringstream bytes;
    XmlWriter w(bytes);
    w.writeStartElement("A");
    w.writeStartElement("B");
    w.writeStartElement("C");
    w.writeEndDocument();
    EXPECT_EQ(bytes.str(), "<A>\n   <B>\n      <C>\n      </C>\n   </B>\n</A>\n");

    const std::string before = bytes.str();
    try {
        w.writeEndElement();
        FAIL() << "expected XmlException";
    } catch (const XmlException& e) {
        EXPECT_EQ(e.whatString(), AString("Unbalanced start/end element calls."));
    }
    EXPECT_EQ(bytes.str(), before);
    // Still usable at level 0.
    w.writeElementCharacters("D", "x");
    EXPECT_EQ(bytes.str(), before + "<D>x</D>\n");
}

TEST(XmlWriter, ByteStreamWritesUtf8)
{
    std::ostringstream bytes;
    XmlWriter w(bytes);
    w.writeCharacters(QString(QChar(0x00E9)));
    EXPECT_EQ(bytes.str(), std::string("\xC3\xA9"));
}

TEST(XmlWriter, ControlCharactersDroppedWithWarningExceptWhitespace)
{
    TestLogCapture capture;
    const QString text = QString("a") + QChar(0x01) + "b" + QChar(0x0C) + "\t\n\rc";
    const std::string out = writeBoth([&](XmlWriter& w) { w.writeElementCharacters("T", text); });
    EXPECT_EQ(out, "<T>ab\t\n\rc</T>\n");
    // Two writers ran, each drops two characters.
    EXPECT_EQ(capture.count(LogLevelEnum::WARNING, "Unicode value of character not written: 1"), 2);
    EXPECT_EQ(capture.count(LogLevelEnum::WARNING, "Unicode value of character not written: 12"), 2);

    std::ostringstream bytes;
    XmlWriter w(bytes);
    w.writeElementNoSpace("N", QString("x") + QChar(0x01));
    EXPECT_EQ(bytes.str(), std::string("<N>x\x01</N>\n"));
}

// Text from files and users must come back exactly and must never add markup.
TEST(XmlWriter, SpecialCharactersAreEscapedAndRoundTrip)
{
    const QString nasty = QString::fromUtf8("a<b & 'c' \"d\" ]]> </T><Injected/> caf\xC3\xA9 \xE6\x97\xA5");
    XmlAttributes atts;
    atts.addAttribute("Name", nasty);
    atts.addAttribute("Multi", "line1\nline2\tend");
    const std::string out = writeBoth([&](XmlWriter& w) {
        w.writeStartDocument();
        w.writeStartElement("Root", atts);
        w.writeElementCharacters("T", nasty);
        w.writeElementCData("C", nasty);
        w.writeElementNoSpace("N", nasty);
        w.writeElementCData("CA", atts, nasty);
        w.writeEndDocument();
    });
    EXPECT_EQ(firstElement(out, "Root", "Name"), nasty);
    EXPECT_EQ(firstElement(out, "Root", "Multi"), QString("line1\nline2\tend"));
    EXPECT_EQ(firstElement(out, "T"), nasty);
    EXPECT_EQ(firstElement(out, "C"), nasty);
    EXPECT_EQ(firstElement(out, "N"), nasty);
    EXPECT_EQ(firstElement(out, "CA"), nasty);
    EXPECT_EQ(firstElement(out, "CA", "Name"), nasty);
    QXmlStreamReader reader(QByteArray::fromStdString(out));
    while (!reader.atEnd()) {
        reader.readNext();
        EXPECT_FALSE(reader.isStartElement() && reader.name() == QString("Injected"));
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();

    // Text without special characters is written as given.
    const std::string plain = writeBoth([](XmlWriter& w) {
        XmlAttributes a;
        a.addAttribute("v", "plain value");
        w.writeElementCharacters("P", a, "plain text");
    });
    EXPECT_EQ(plain, "<P v=\"plain value\">plain text</P>\n");
}

TEST(XmlWriter, CDataSectionsSplitAtTerminator)
{
    const std::string out = writeBoth([](XmlWriter& w) { w.writeCData("x]]>y"); });
    EXPECT_EQ(out, "<![CDATA[x]]]]><![CDATA[>y]]>");
    const std::string plain = writeBoth([](XmlWriter& w) { w.writeElementCData("C", "abc"); });
    EXPECT_EQ(plain, "<C><![CDATA[abc]]></C>\n");
}

TEST(XmlWriter, DeclarationAndDtd)
{
    const std::string out = writeBoth([](XmlWriter& w) {
        w.writeStartDocument("1.1");
        w.writeDTD("GIFTI", "http://example.invalid/gifti.dtd");
    });
    EXPECT_EQ(out, "<?xml version=\"1.1\" encoding=\"UTF-8\"?>\n"
                   "<!DOCTYPE GIFTI SYSTEM \"http://example.invalid/gifti.dtd\">\n");
}
