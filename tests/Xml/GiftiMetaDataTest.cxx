#include <gtest/gtest.h>

#include <sstream>

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "GiftiException.h"
#include "GiftiMetaData.h"
#include "XmlSaxParser.h"
#include "XmlSaxParserHandlerDefault.h"
#include "XmlWriter.h"

using namespace pelio;

namespace {

bool isBracedUuid(const AString& s)
{
    static const QRegularExpression re("^\\{[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[0-9a-f]{4}-[0-9a-f]{12}\\}$");
    return re.match(s).hasMatch();
}

// Reads the stream form: positions a reader on "MetaData" and hands it over.
AString readStreamForm(const QString& xml, GiftiMetaData& md)
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd() && !(reader.isStartElement() && reader.name() == QString("MetaData"))) {
        reader.readNext();
    }
    md.readCiftiXML1(reader);
    return reader.hasError() ? AString(reader.errorString()) : AString();
}

/// Minimal SAX reader of the GIFTI form, storing each entry with set.
class MetaDataSaxReader : public XmlSaxParserHandlerDefault
{
public:
    explicit MetaDataSaxReader(GiftiMetaData& md) : m_md(md) {}
    void startElement(const AString&, const AString& localName, const AString&, const XmlAttributes&) override
    {
        m_text.clear();
        if (localName == "MD") {
            m_name.clear();
            m_value.clear();
        }
    }
    void endElement(const AString&, const AString& localName, const AString&) override
    {
        if (localName == "Name") {
            m_name = m_text;
        } else if (localName == "Value") {
            m_value = m_text;
        } else if (localName == "MD") {
            m_md.set(m_name, m_value);
        }
    }
    void characters(const char* ch) override { m_text += QString::fromUtf8(ch); }

private:
    GiftiMetaData& m_md;
    AString m_text;
    AString m_name;
    AString m_value;
};

} // namespace

TEST(GiftiMetaData, SetGetAndModifiedFlag)
{
    GiftiMetaData md;
    EXPECT_FALSE(md.isModified());
    md.set("Name", "x");
    EXPECT_TRUE(md.isModified());
    md.clearModified();
    md.set("Name", "x"); // same value: no change
    EXPECT_FALSE(md.isModified());
    md.set("Name", "y");
    EXPECT_TRUE(md.isModified());
    EXPECT_EQ(md.get("Name"), AString("y"));
    EXPECT_EQ(md.get("absent"), AString());

    md.setFloat("f", 0.1f);
    EXPECT_EQ(md.get("f"), AString("0.1"));
    md.setInt("i", -5);
    EXPECT_EQ(md.getInt("i"), -5);
    for (const char* bad : {"12abc", "", "3000000000"}) {
        md.set("bad", bad);
        EXPECT_EQ(md.getInt("bad"), 0) << bad;
    }
    md.set("nan", "abc");
    EXPECT_EQ(md.getFloat("nan"), 0.0f);

    md.clearModified();
    md.remove("i");
    EXPECT_FALSE(md.exists("i"));
    EXPECT_FALSE(md.isModified());
}

TEST(GiftiMetaData, NamesSortByCodeUnit)
{
    GiftiMetaData md;
    for (const char* n : {"intent_p1", "UniqueID", "Name", "Description"}) {
        md.set(n, "v");
    }
    EXPECT_EQ(md.getAllMetaDataNames(), (std::vector<AString>{"Description", "Name", "UniqueID", "intent_p1"}));
}

TEST(GiftiMetaData, UniqueIdentifierRules)
{
    GiftiMetaData md;
    const AString id = md.getUniqueID();
    EXPECT_TRUE(isBracedUuid(id)) << id.toStdString();
    EXPECT_EQ(md.getNumberOfMetaData(), 1);
    EXPECT_FALSE(md.isModified());
    EXPECT_EQ(md.getUniqueID(), id);

    md.set("Name", "n");
    std::unique_ptr<GiftiMetaData> clone(md.clone());
    EXPECT_EQ(clone->getUniqueID(), id);
    EXPECT_TRUE(*clone == md);
    EXPECT_FALSE(clone->isModified());
    clone->resetUniqueIdentifier();
    EXPECT_TRUE(clone->isModified());
    EXPECT_NE(clone->getUniqueID(), id);
    EXPECT_FALSE(*clone == md);

    // Assignment keeps the target's identifier when it has one, else takes the source's.
    GiftiMetaData target;
    const AString targetId = target.getUniqueID();
    target.setModified();
    target = md;
    EXPECT_EQ(target.getUniqueID(), targetId);
    EXPECT_EQ(target.get("Name"), AString("n"));
    EXPECT_FALSE(target.isModified());
    GiftiMetaData plain;
    plain = md;
    EXPECT_EQ(plain.getUniqueID(), id);

    // append never copies the identifier and always marks modified.
    GiftiMetaData other;
    other.clearModified();
    other.append(GiftiMetaData());
    EXPECT_TRUE(other.isModified());
    other.append(md);
    EXPECT_EQ(other.get("Name"), AString("n"));
    EXPECT_NE(other.getUniqueID(), id);

    // clear with keep on metadata without an identifier creates none.
    GiftiMetaData noId;
    noId.set("a", "b");
    noId.clear(true);
    EXPECT_TRUE(noId.isEmpty());
    GiftiMetaData withId(md);
    withId.clear(true);
    EXPECT_EQ(withId.getAsMap().size(), 1u);
    EXPECT_EQ(withId.getUniqueID(), id);
    withId.clear(false);
    EXPECT_TRUE(withId.isEmpty());

    // replaceWithMap: the map's identifier wins, else the old one stays.
    GiftiMetaData r(md);
    r.replaceWithMap({{"k", "v"}});
    EXPECT_EQ(r.getUniqueID(), id);
    EXPECT_EQ(r.get("Name"), AString());
    r.replaceWithMap({{"UniqueID", "{mine}"}});
    EXPECT_EQ(r.getUniqueID(), AString("{mine}"));

    GiftiMetaData rep;
    rep.replace(md);
    EXPECT_NE(rep.getUniqueID(), id);
    EXPECT_EQ(rep.get("Name"), AString("n"));
    EXPECT_TRUE(rep.isModified());
}

TEST(GiftiMetaData, ReplaceNameAndValidate)
{
    GiftiMetaData md;
    md.set("old", "1");
    md.set("new", "2");
    md.clearModified();
    md.replaceName("missing", "x");
    EXPECT_FALSE(md.isModified());
    md.replaceName("old", "new");
    EXPECT_EQ(md.get("new"), AString("1"));
    EXPECT_FALSE(md.exists("old"));
    EXPECT_TRUE(md.isModified());

    AString message;
    EXPECT_TRUE(md.validateRequiredMetaData({}, message));
    EXPECT_TRUE(message.isEmpty());
    md.set("Date", "   ");
    EXPECT_FALSE(md.validateRequiredMetaData({"SubjectID", "Date", "new"}, message));
    EXPECT_EQ(message, AString("Required metadata is invalid:\n   SubjectID\n   Date"));
}

TEST(GiftiMetaData, ToStringAndHtml)
{
    GiftiMetaData md;
    md.set("b", "2");
    md.set("a", "1");
    EXPECT_EQ(md.toString(), AString("GiftiMetaData=[(a,1)(b,2)]"));
    EXPECT_EQ(md.toFormattedString("  "), AString("  GiftiMetaData=[(a,1)(b,2)]"));

    md.getUniqueID();
    md.set("<script>", "x & <b>y</b>");
    const AString html = md.toFormattedHtml({"b", "absent"});
    EXPECT_FALSE(html.contains("UniqueID"));
    EXPECT_TRUE(html.contains("absent"));
    // Names and values from files are escaped before they reach rich text.
    EXPECT_FALSE(html.contains("<script>"));
    EXPECT_FALSE(html.contains("<b>y</b>"));
    EXPECT_TRUE(html.contains("&lt;script&gt;"));
    EXPECT_TRUE(html.contains("x &amp; &lt;b&gt;y&lt;/b&gt;"));
    EXPECT_LT(html.indexOf(">b<"), html.indexOf(">a<")); // listed names first
}

TEST(GiftiMetaData, GiftiFormRoundTripsThroughOurReader)
{
    GiftiMetaData md;
    const QString nasty = QString::fromUtf8("R&D <tag> \"q\" ]]> end \xC3\xA9\xE6\x97\xA5");
    md.set("Description", nasty);
    md.set(nasty, "value");
    md.set("Empty", "");

    std::ostringstream bytes;
    XmlWriter writer(bytes);
    md.writeAsXML(writer);
    const std::string xml = bytes.str();
    EXPECT_EQ(xml.rfind("<MetaData>\n   <MD>\n      <Name><![CDATA[", 0), 0u) << xml;

    GiftiMetaData back;
    MetaDataSaxReader handler(back);
    std::unique_ptr<XmlSaxParser> parser(XmlSaxParser::createXmlParser());
    parser->parseString(QString::fromStdString(xml), &handler);
    EXPECT_EQ(back.getAsMap(), md.getAsMap());

    std::ostringstream empty;
    XmlWriter w2(empty);
    GiftiMetaData().writeAsXML(w2);
    EXPECT_EQ(empty.str(), "<MetaData>\n</MetaData>\n");
}

TEST(GiftiMetaData, StreamFormRoundTripAndErrors)
{
    GiftiMetaData md;
    md.set("a", "x<y & z");
    md.set("b", QString::fromUtf8("\xC3\xA9"));
    QString text;
    {
        QXmlStreamWriter w(&text);
        md.writeSceneFile3(w);
    }
    GiftiMetaData back;
    back.set("stale", "gone");
    EXPECT_EQ(readStreamForm(text, back), AString());
    EXPECT_EQ(back.getAsMap(), md.getAsMap());

    QString none;
    {
        QXmlStreamWriter w(&none);
        GiftiMetaData().writeCiftiXML1(w);
    }
    EXPECT_TRUE(none.isEmpty());

    const std::vector<std::pair<const char*, const char*>> cases = {
        {"<MetaData/>", ""},
        {"<MetaData><MD><Value>v</Value><Name>n</Name></MD></MetaData>", ""},
        {"<MetaData><MD><Name>n</Name><Value>1</Value></MD><MD><Name>n</Name><Value>2</Value></MD></MetaData>",
         "key 'n' used more than once in MetaData"},
        {"<MetaData><MD><Name>n</Name><Value>v</Value><Extra/></MD></MetaData>", "unexpected tag name in MD: Extra"},
        {"<MetaData><Other/></MetaData>", "unexpected tag name in MetaData: Other"},
        {"<MetaData><MD></MD></MetaData>", "MD element has no Name or Value element"},
        {"<MetaData><MD><Name>n</Name></MD></MetaData>", "MD element has no Value element"},
        {"<MetaData><MD><Value>v</Value></MD></MetaData>", "MD element has no Name element"},
    };
    for (const auto& c : cases) {
        GiftiMetaData m;
        EXPECT_EQ(readStreamForm(c.first, m), AString(c.second)) << c.first;
    }
    GiftiMetaData firstKept;
    readStreamForm(cases[2].first, firstKept);
    EXPECT_EQ(firstKept.get("n"), AString("1"));
    GiftiMetaData emptyName;
    EXPECT_EQ(readStreamForm("<MetaData><MD><Name></Name><Value>v</Value></MD></MetaData>", emptyName), AString());
    EXPECT_EQ(emptyName.get(""), AString("v"));

    GiftiMetaData twice;
    EXPECT_THROW(readStreamForm("<MetaData><MD><Name>a</Name><Name>b</Name></MD></MetaData>", twice), GiftiException);
}
