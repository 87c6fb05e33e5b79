#include <gtest/gtest.h>

#include <memory>

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "CiftiLabelsMap.h"
#include "CiftiScalarsMap.h"
#include "DataFileException.h"
#include "TestLogCapture.h"

using namespace pelio;

namespace {

/// Stands in for kinds that never match named maps.
class OtherKindMap : public CiftiMappingType
{
public:
    OtherKindMap(MappingType type, int64_t length) : m_type(type), m_length(length) {}
    CiftiMappingType* clone() const override { return new OtherKindMap(*this); }
    MappingType getType() const override { return m_type; }
    int64_t getLength() const override { return m_length; }
    bool operator==(const CiftiMappingType& rhs) const override { return rhs.getType() == m_type; }
    bool approximateMatch(const CiftiMappingType&, AString*) const override { return false; }
    void readXML1(QXmlStreamReader&) override {}
    void readXML2(QXmlStreamReader&) override {}
    void writeXML1(QXmlStreamWriter&) const override {}
    void writeXML2(QXmlStreamWriter&) const override {}

private:
    MappingType m_type;
    int64_t m_length;
};

/// Reads the mapping from a whole MatrixIndicesMap element. A reader error left by the
/// mapping (the document reader's job to report) comes back as its text.
AString readScalarsElement(CiftiScalarsMap& map, const AString& element, bool cifti1)
{
    QXmlStreamReader xml(element);
    while (!xml.isStartElement()) {
        xml.readNext();
    }
    if (cifti1) {
        map.readXML1(xml);
    } else {
        map.readXML2(xml);
    }
    if (xml.hasError()) {
        return xml.errorString();
    }
    EXPECT_TRUE(xml.isEndElement());
    EXPECT_EQ(xml.name().toString(), QString("MatrixIndicesMap"));
    return AString();
}

AString readScalars(CiftiScalarsMap& map, const AString& inner, bool cifti1)
{
    return readScalarsElement(map,
                              "<MatrixIndicesMap AppliesToMatrixDimension=\"0\" "
                              "IndicesMapToDataType=\"CIFTI_INDEX_TYPE_SCALARS\">" +
                                  inner + "</MatrixIndicesMap>",
                              cifti1);
}

AString writeScalars(const CiftiScalarsMap& map, bool cifti1)
{
    QString out;
    QXmlStreamWriter xml(&out);
    xml.writeStartElement("MatrixIndicesMap");
    xml.writeAttribute("AppliesToMatrixDimension", "0");
    if (cifti1) {
        map.writeXML1(xml);
    } else {
        map.writeXML2(xml);
    }
    xml.writeEndElement();
    return out;
}

AString namedMap(const AString& name, const AString& extra = AString())
{
    return "<NamedMap><MapName>" + name + "</MapName>" + extra + "</NamedMap>";
}

AString metaData(const AString& key, const AString& value)
{
    QString out;
    QXmlStreamWriter xml(&out);
    xml.writeStartElement("MetaData");
    xml.writeStartElement("MD");
    xml.writeTextElement("Name", key);
    xml.writeTextElement("Value", value);
    xml.writeEndElement();
    xml.writeEndElement();
    return out;
}

/// Non-default settings that survive encoding and decoding unchanged (decoding moves some settings
/// to their canonical form, so the palette is taken from a decode).
PaletteColorMapping nonDefaultPalette()
{
    PaletteColorMapping palette;
    palette.setSelectedPaletteToOrangeYellow();
    palette.setAutoScalePercentageNegativeMaximum(42.0f);
    PaletteColorMapping decoded;
    decoded.decodeFromStringXML(palette.encodeInXML());
    return decoded;
}

} // namespace

TEST(CiftiScalarsMap, LookupByNumberOrName)
{
    CiftiScalarsMap map(3);
    map.setMapName(0, "Thickness");
    map.setMapName(1, "4");
    map.setMapName(2, "Thickness");
    struct Case
    {
        const char* text;
        int64_t expected;
    };
    const Case cases[] = {{"2", 1},         {"0", -1},         {"4", -1}, // a number never matches a name
                          {"Thickness", 0}, {"thickness", -1}, {" Thickness", -1}, {"3", 2}, {"Curvature", -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(map.getIndexFromNumberOrName(c.text), c.expected) << c.text;
    }
    EXPECT_EQ(map.getIndexName(1), AString("4"));
}

TEST(CiftiScalarsMap, LengthChangesKeepLeadingMaps)
{
    CiftiScalarsMap map(2);
    map.setMapName(0, "first");
    map.getMapMetadata(0)->set("k", "v");
    map.setLength(5);
    ASSERT_EQ(map.getLength(), 5);
    for (int64_t i = 2; i < 5; ++i) {
        EXPECT_TRUE(map.getMapName(i).isEmpty());
        EXPECT_TRUE(map.getMapMetadata(i)->isEmpty());
    }
    map.setLength(1);
    ASSERT_EQ(map.getLength(), 1);
    EXPECT_EQ(map.getMapName(0), AString("first"));
    EXPECT_EQ(map.getMapMetadata(0)->get("k"), AString("v"));
    map.clear();
    EXPECT_EQ(map.getLength(), 0);
    EXPECT_EQ(map.getType(), CiftiMappingType::SCALARS);
}

TEST(CiftiScalarsMap, PaletteDecodedOnceFromMetadata)
{
    const PaletteColorMapping wanted = nonDefaultPalette();
    CiftiScalarsMap map(1);
    map.getMapMetadata(0)->set("PaletteColorMapping", wanted.encodeInXML());
    PaletteColorMapping* palette = map.getMapPalette(0);
    ASSERT_NE(palette, nullptr);
    EXPECT_TRUE(*palette == wanted);
    EXPECT_FALSE(*palette == PaletteColorMapping());

    // Later metadata changes are not read back.
    map.getMapMetadata(0)->set("PaletteColorMapping", PaletteColorMapping().encodeInXML());
    EXPECT_EQ(map.getMapPalette(0), palette);
    EXPECT_TRUE(*map.getMapPalette(0) == wanted);
}

TEST(CiftiScalarsMap, UndecodablePaletteWarnsAndStillGivesPalette)
{
    TestLogCapture log;
    CiftiScalarsMap map(1);
    map.getMapMetadata(0)->set("PaletteColorMapping", "<not-closed");
    EXPECT_NE(map.getMapPalette(0), nullptr);
    int warnings = 0;
    for (const auto& r : log.records()) {
        if ((r.level == LogLevelEnum::WARNING) &&
            r.text.startsWith("failed to parse palette settings from metadata: ")) {
            ++warnings;
        }
    }
    EXPECT_EQ(warnings, 1);
}

TEST(CiftiScalarsMap, WritingRefreshesPaletteTextOnlyAfterUse)
{
    const AString storedText = "<PaletteColorMapping Version=\"1\">  </PaletteColorMapping>";
    CiftiScalarsMap map(1);
    map.setMapName(0, "m");
    map.getMapMetadata(0)->set("PaletteColorMapping", storedText);

    CiftiScalarsMap reread;
    ASSERT_TRUE(readScalarsElement(reread, writeScalars(map, false), false).isEmpty());
    EXPECT_EQ(reread.getMapMetadata(0)->get("PaletteColorMapping"), storedText);

    map.getMapPalette(0)->setSelectedPaletteToOrangeYellow();
    const AString expectedText = map.getMapPalette(0)->encodeInXML();
    CiftiScalarsMap reread2;
    ASSERT_TRUE(readScalarsElement(reread2, writeScalars(map, false), false).isEmpty());
    EXPECT_EQ(reread2.getMapMetadata(0)->get("PaletteColorMapping"), expectedText);
    EXPECT_TRUE(*reread2.getMapPalette(0) == *map.getMapPalette(0));
}

TEST(CiftiScalarsMap, EqualityComparesPalettesNotPaletteText)
{
    const PaletteColorMapping wanted = nonDefaultPalette();
    CiftiScalarsMap a(1);
    CiftiScalarsMap b(1);
    a.setMapName(0, "x");
    b.setMapName(0, "x");
    a.getMapMetadata(0)->set("UniqueID", "aaa");
    b.getMapMetadata(0)->set("UniqueID", "aaa");
    a.getMapMetadata(0)->set("PaletteColorMapping", wanted.encodeInXML());
    // Same settings, differently laid out text.
    b.getMapMetadata(0)->set("PaletteColorMapping", wanted.encodeInXML() + "\n\n  ");
    EXPECT_TRUE(a == b);

    b.getMapMetadata(0)->set("UniqueID", "bbb");
    EXPECT_FALSE(a == b);
    b.getMapMetadata(0)->set("UniqueID", "aaa");

    b.getMapPalette(0)->setAutoScalePercentageNegativeMaximum(7.0f);
    EXPECT_FALSE(a == b);

    CiftiScalarsMap c(1);
    c.setMapName(0, "y");
    EXPECT_FALSE(c == CiftiScalarsMap(1));
    EXPECT_FALSE(CiftiScalarsMap(2) == CiftiScalarsMap(1));
    EXPECT_FALSE(CiftiScalarsMap(0) == CiftiLabelsMap());
}

TEST(CiftiScalarsMap, ApproximateMatch)
{
    CiftiScalarsMap map(3);
    CiftiLabelsMap labels;
    labels.setLength(3);
    AString why;
    EXPECT_TRUE(map.approximateMatch(labels, &why));
    EXPECT_TRUE(why.isEmpty());
    EXPECT_TRUE(map.approximateMatch(OtherKindMap(CiftiMappingType::SERIES, 3), &why));
    EXPECT_FALSE(map.approximateMatch(OtherKindMap(CiftiMappingType::SERIES, 4), &why));
    EXPECT_EQ(why, AString("mappings have different length"));
    EXPECT_FALSE(map.approximateMatch(OtherKindMap(CiftiMappingType::PARCELS, 3), &why));
    EXPECT_EQ(why, AString("PARCELS mapping never matches SCALARS"));
    EXPECT_FALSE(map.approximateMatch(OtherKindMap(CiftiMappingType::BRAIN_MODELS, 3), nullptr));
}

TEST(CiftiScalarsMap, ModifiedStatus)
{
    CiftiScalarsMap map(2);
    EXPECT_FALSE(map.mutablesModified());
    map.setMapName(1, "renamed");
    EXPECT_TRUE(map.mutablesModified());

    const CiftiScalarsMap copy(map);
    EXPECT_FALSE(copy.mutablesModified());
    std::unique_ptr<CiftiMappingType> cloned(map.clone());
    EXPECT_FALSE(cloned->mutablesModified());
    EXPECT_TRUE(*cloned == map);

    map.clearMutablesModified();
    EXPECT_FALSE(map.mutablesModified());

    map.getMapPalette(0)->setSelectedPaletteToOrangeYellow();
    EXPECT_TRUE(map.mutablesModified());
    map.clearMutablesModified();
    map.getMapMetadata(1)->set("k", "v");
    EXPECT_TRUE(map.mutablesModified());
    map.clearMutablesModified();
    EXPECT_FALSE(map.mutablesModified());
}

TEST(CiftiScalarsMap, CopiesOwnTheirPalettes)
{
    CiftiScalarsMap map(1);
    map.getMapPalette(0)->setSelectedPaletteToOrangeYellow();
    CiftiScalarsMap copy(map);
    EXPECT_NE(copy.getMapPalette(0), map.getMapPalette(0));
    EXPECT_TRUE(copy == map);
    copy.getMapPalette(0)->setAutoScalePercentageNegativeMaximum(3.0f);
    EXPECT_FALSE(copy == map);

    // Assigning from maps without palettes drops the target's palette.
    CiftiScalarsMap plain(1);
    copy = plain;
    EXPECT_TRUE(*copy.getMapPalette(0) == PaletteColorMapping());
}

TEST(CiftiScalarsMap, ReadsBothDialects)
{
    for (bool cifti1 : {false, true}) {
        TestLogCapture log;
        CiftiScalarsMap map;
        map.setLength(7);
        const AString inner = namedMap("first", metaData("Description", "hello & <world>")) + "<!-- comment -->" +
                              namedMap("") + namedMap("third");
        ASSERT_TRUE(readScalars(map, inner, cifti1).isEmpty());
        ASSERT_EQ(map.getLength(), 3);
        EXPECT_EQ(map.getMapName(0), AString("first"));
        EXPECT_EQ(map.getMapMetadata(0)->get("Description"), AString("hello & <world>"));
        EXPECT_TRUE(map.getMapName(1).isEmpty());
        EXPECT_EQ(map.getMapName(2), AString("third"));
        EXPECT_EQ(log.count(LogLevelEnum::FINER, "parsing nonstandard scalars mapping type in cifti-1"),
                  cifti1 ? 1 : 0);
    }
}

TEST(CiftiScalarsMap, ReadingErrors)
{
    struct Case
    {
        const char* inner;
        bool cifti1;
        const char* message;
    };
    const Case cases[] = {
        {"<NamedMap><MapName>a</MapName><LabelTable/></NamedMap>", false, "unexpected element in NamedMap: LabelTable"},
        {"<NamedMap><MapName>a</MapName><MapName>b</MapName></NamedMap>", false,
         "MapName specified multiple times in one NamedMap"},
        {"<NamedMap><MetaData/></NamedMap>", true, "NamedMap missing required child element MapName"},
        {"<NamedMap><MapName>a</MapName><MetaData/><MetaData/></NamedMap>", false,
         "MetaData specified multiple times in one NamedMap"},
        {"<NamedMap><MapName>a</MapName></NamedMap><Parcel/>", false, "unexpected element in scalars map: Parcel"},
        {"<NamedMap><MapName>a</MapName><Other/></NamedMap>", true, "unexpected element in NamedMap: Other"},
    };
    for (const Case& c : cases) {
        CiftiScalarsMap map;
        try {
            readScalars(map, c.inner, c.cifti1);
            ADD_FAILURE() << "no error for " << c.inner;
        } catch (const DataFileException& e) {
            EXPECT_EQ(e.whatString(), AString(c.message)) << c.inner;
        }
    }
}

TEST(CiftiScalarsMap, ReaderErrorsAreLeftToTheDocument)
{
    CiftiScalarsMap map;
    // A child inside MapName and a metadata child other than MD are XML errors, not exceptions.
    EXPECT_FALSE(readScalars(map, "<NamedMap><MapName>a<b/></MapName></NamedMap>", false).isEmpty());
    const AString err = readScalars(map, "<NamedMap><MapName>a</MapName><MetaData><X/></MetaData></NamedMap>", false);
    EXPECT_TRUE(err.startsWith("unexpected tag name in ")) << err.toStdString();

    // A document cut short inside a map is a reader error, not a missing MapName.
    QXmlStreamReader xml(QString("<MatrixIndicesMap><NamedMap>"));
    while (!xml.isStartElement()) {
        xml.readNext();
    }
    EXPECT_NO_THROW(map.readXML2(xml));
    EXPECT_TRUE(xml.hasError());
}

TEST(CiftiScalarsMap, Cifti1LabelTableSkippedWithWarning)
{
    TestLogCapture log;
    CiftiScalarsMap map;
    ASSERT_TRUE(
        readScalars(map, namedMap("a", "<LabelTable><Label Key=\"0\">x</Label></LabelTable>") + namedMap("b"), true)
            .isEmpty());
    EXPECT_EQ(map.getLength(), 2);
    EXPECT_EQ(log.count(LogLevelEnum::WARNING, "ignoring LabelTable in Cifti-1 Scalars mapping"), 1);
}

TEST(CiftiScalarsMap, WritesBothDialectsAndReadsBack)
{
    for (bool cifti1 : {false, true}) {
        CiftiScalarsMap map(2);
        map.setMapName(0, "only name");
        map.setMapName(1, "with meta");
        map.getMapMetadata(1)->set("Description", "d");
        *map.getMapPalette(1) = nonDefaultPalette();

        TestLogCapture log;
        const AString written = writeScalars(map, cifti1);
        EXPECT_EQ(log.count(LogLevelEnum::FINER, "writing nonstandard scalars mapping type in cifti-1"),
                  cifti1 ? 1 : 0);
        EXPECT_TRUE(written.contains("IndicesMapToDataType=\"CIFTI_INDEX_TYPE_SCALARS\""));
        // A map with no metadata and no palette is its name alone.
        EXPECT_TRUE(written.contains("<NamedMap><MapName>only name</MapName></NamedMap>")) << written.toStdString();

        CiftiScalarsMap reread;
        ASSERT_TRUE(readScalarsElement(reread, written, cifti1).isEmpty());
        EXPECT_EQ(reread.getMapMetadata(1)->get("Description"), AString("d"));
        EXPECT_TRUE(*reread.getMapPalette(1) == nonDefaultPalette());
        EXPECT_TRUE(reread == map);
    }
}
