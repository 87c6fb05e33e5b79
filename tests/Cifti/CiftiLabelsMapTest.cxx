#include <gtest/gtest.h>

#include <memory>

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "CiftiLabelsMap.h"
#include "CiftiScalarsMap.h"
#include "DataFileException.h"
#include "GiftiLabel.h"
#include "PelioHierarchy.h"
#include "TestLogCapture.h"

using namespace pelio;

namespace {

AString readLabelsElement(CiftiLabelsMap& map, const AString& element, bool cifti1)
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

AString readLabels(CiftiLabelsMap& map, const AString& inner, bool cifti1)
{
    return readLabelsElement(map,
                             "<MatrixIndicesMap AppliesToMatrixDimension=\"0\" "
                             "IndicesMapToDataType=\"CIFTI_INDEX_TYPE_LABELS\">" +
                                 inner + "</MatrixIndicesMap>",
                             cifti1);
}

AString writeLabels(const CiftiLabelsMap& map, bool cifti1)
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

const char* const TABLE = "<LabelTable><Label Key=\"0\" Red=\"0\" Green=\"0\" Blue=\"0\" Alpha=\"0\">\?\?\?</Label>"
                          "<Label Key=\"5\" Red=\"1\" Green=\"0.5\" Blue=\"0\" Alpha=\"1\">five</Label></LabelTable>";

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

PelioHierarchy twoItemHierarchy()
{
    PelioHierarchy hierarchy;
    PelioHierarchy::Item a;
    a.name = "A";
    PelioHierarchy::Item b;
    b.name = "B";
    EXPECT_TRUE(hierarchy.addItem(a, AString()));
    EXPECT_TRUE(hierarchy.addItem(b, AString()));
    return hierarchy;
}

} // namespace

TEST(CiftiLabelsMap, ReadsNamedMapsWithTables)
{
    for (bool cifti1 : {false, true}) {
        TestLogCapture log;
        CiftiLabelsMap map;
        const AString inner = AString("<NamedMap><MetaData/><LabelTable/><MapName>empty table</MapName></NamedMap>") +
                              "<NamedMap><MapName>parcels</MapName>" + TABLE + metaData("Description", "d") +
                              "</NamedMap>";
        ASSERT_TRUE(readLabels(map, inner, cifti1).isEmpty());
        ASSERT_EQ(map.getLength(), 2);
        EXPECT_EQ(map.getMapName(0), AString("empty table"));
        EXPECT_EQ(map.getMapName(1), AString("parcels"));
        EXPECT_EQ(map.getMapLabelTable(1)->getLabelName(5), AString("five"));
        EXPECT_EQ(map.getMapMetadata(1)->get("Description"), AString("d"));
        EXPECT_EQ(log.count(LogLevelEnum::FINER, "parsing nonstandard labels mapping type in cifti-1"), cifti1 ? 1 : 0);
    }
}

TEST(CiftiLabelsMap, ReadingErrors)
{
    struct Case
    {
        AString inner;
        const char* message;
    };
    const Case cases[] = {
        {"<NamedMap><MapName>a</MapName>" + metaData("k", "v") + "</NamedMap>",
         "NamedMap in labels mapping missing required child element LabelTable"},
        {"<NamedMap>" + metaData("k", "v") + "</NamedMap>", "NamedMap missing required child element MapName"},
        {AString("<NamedMap><MapName>a</MapName>") + TABLE + TABLE + "</NamedMap>",
         "LabelTable specified multiple times in one NamedMap"},
        {AString("<NamedMap><MapName>a</MapName><MapName>a</MapName></NamedMap>"),
         "MapName specified multiple times in one NamedMap"},
        {AString("<NamedMap><MapName>a</MapName><MetaData/><MetaData/></NamedMap>"),
         "MetaData specified multiple times in one NamedMap"},
        {AString("<NamedMap><MapName>a</MapName><Volume/></NamedMap>"), "unexpected element in NamedMap: Volume"},
        {AString("<Surface/>"), "unexpected element in labels map: Surface"},
    };
    for (bool cifti1 : {false, true}) {
        for (const Case& c : cases) {
            CiftiLabelsMap map;
            try {
                readLabels(map, c.inner, cifti1);
                ADD_FAILURE() << "no error for " << c.inner.toStdString();
            } catch (const DataFileException& e) {
                EXPECT_EQ(e.whatString(), AString(c.message)) << c.inner.toStdString();
            }
        }
    }
}

TEST(CiftiLabelsMap, FailedReadKeepsOnlyCompleteMaps)
{
    CiftiLabelsMap map;
    const AString inner =
        AString("<NamedMap><MapName>good</MapName>") + TABLE + "</NamedMap><NamedMap><MapName>bad</MapName></NamedMap>";
    EXPECT_THROW(readLabels(map, inner, false), DataFileException);
    ASSERT_EQ(map.getLength(), 1);
    EXPECT_EQ(map.getMapName(0), AString("good"));

    // Errors raised on the reader by the label-table reader stay there for the document reader.
    CiftiLabelsMap other;
    const AString err =
        readLabels(other, "<NamedMap><MapName>a</MapName><LabelTable><Label>x</Label></LabelTable></NamedMap>", false);
    EXPECT_FALSE(err.isEmpty());
    EXPECT_EQ(other.getLength(), 0);
}

TEST(CiftiLabelsMap, HierarchyWrittenFromTableAndReadBack)
{
    CiftiLabelsMap map;
    map.setLength(2);
    map.setMapName(0, "with hierarchy");
    map.setMapName(1, "stale hierarchy text");
    map.getMapLabelTable(0)->setHierarchy(twoItemHierarchy());
    map.getMapMetadata(1)->set("PelioHierarchy", twoItemHierarchy().writeXMLToString());

    const AString written = writeLabels(map, false);
    // The map's own metadata is not touched by writing.
    EXPECT_FALSE(map.getMapMetadata(0)->exists("PelioHierarchy"));
    EXPECT_TRUE(map.getMapMetadata(1)->exists("PelioHierarchy"));

    CiftiLabelsMap reread;
    ASSERT_TRUE(readLabelsElement(reread, written, false).isEmpty());
    ASSERT_EQ(reread.getLength(), 2);
    EXPECT_EQ(reread.getMapMetadata(0)->get("PelioHierarchy"), twoItemHierarchy().writeXMLToString());
    EXPECT_EQ(reread.getMapLabelTable(0)->getHierarchy().getAllNames(), twoItemHierarchy().getAllNames());
    EXPECT_FALSE(reread.getMapMetadata(1)->exists("PelioHierarchy"));
    EXPECT_TRUE(reread.getMapLabelTable(1)->getHierarchy().isEmpty());
}

TEST(CiftiLabelsMap, BrokenHierarchyDialectsDiffer)
{
    const AString full = twoItemHierarchy().writeXMLToString();
    const qsizetype second = full.indexOf("<Item", full.indexOf("<Item") + 1);
    ASSERT_GT(second, 0);
    const AString broken = full.left(second) + "<Item <<";

    for (bool cifti1 : {false, true}) {
        TestLogCapture log;
        CiftiLabelsMap map;
        const AString inner =
            AString("<NamedMap><MapName>m</MapName>") + TABLE + metaData("PelioHierarchy", broken) + "</NamedMap>";
        ASSERT_TRUE(readLabels(map, inner, cifti1).isEmpty());
        int warnings = 0;
        for (const auto& r : log.records()) {
            if ((r.level == LogLevelEnum::WARNING) && r.text.startsWith("error parsing hierarchy metadata: ")) {
                ++warnings;
            }
        }
        EXPECT_EQ(warnings, 1);
        EXPECT_EQ(map.getMapMetadata(0)->get("PelioHierarchy"), broken);
        const std::set<AString> names = map.getMapLabelTable(0)->getHierarchy().getAllNames();
        if (cifti1) {
            EXPECT_TRUE(map.getMapLabelTable(0)->getHierarchy().isEmpty());
        } else {
            EXPECT_EQ(names.count("A"), 1u);
            EXPECT_EQ(names.count("B"), 0u);
        }
    }
}

TEST(CiftiLabelsMap, WritesElementsInOrder)
{
    CiftiLabelsMap map;
    map.setLength(1);
    map.setMapName(0, "m");
    map.getMapMetadata(0)->set("Description", "d");
    map.getMapLabelTable(0)->addLabel("red", 1.0f, 0.0f, 0.0f, 1.0f);
    for (bool cifti1 : {false, true}) {
        TestLogCapture log;
        const AString written = writeLabels(map, cifti1);
        EXPECT_EQ(log.count(LogLevelEnum::FINER, "writing nonstandard labels mapping type in cifti-1"), cifti1 ? 1 : 0);
        EXPECT_TRUE(written.contains("IndicesMapToDataType=\"CIFTI_INDEX_TYPE_LABELS\""));
        const qsizetype name = written.indexOf("<MapName>");
        const qsizetype table = written.indexOf("<LabelTable");
        const qsizetype meta = written.indexOf("<MetaData");
        ASSERT_GE(name, 0);
        EXPECT_LT(name, table);
        EXPECT_LT(table, meta);

        CiftiLabelsMap reread;
        ASSERT_TRUE(readLabelsElement(reread, written, cifti1).isEmpty());
        EXPECT_TRUE(reread == map);
    }
}

TEST(CiftiLabelsMap, EqualityComparesColoursNotCoordinates)
{
    CiftiLabelsMap a;
    a.setLength(1);
    a.setMapName(0, "m");
    a.getMapLabelTable(0)->setLabel(3, "three", 0.1f, 0.2f, 0.3f, 1.0f, 1.0f, 2.0f, 3.0f);
    CiftiLabelsMap b(a);
    EXPECT_TRUE(a == b);

    b.getMapLabelTable(0)->setLabel(3, "three", 0.1f, 0.2f, 0.3f, 1.0f, 9.0f, 9.0f, 9.0f);
    EXPECT_TRUE(a == b);

    b.getMapLabelTable(0)->setLabel(3, "three", 0.1f, 0.2f, 0.4f, 1.0f, 1.0f, 2.0f, 3.0f);
    EXPECT_FALSE(a == b);

    CiftiLabelsMap c(a);
    c.getMapMetadata(0)->set("PelioHierarchy", "anything");
    EXPECT_FALSE(a == c);

    CiftiLabelsMap d(a);
    d.setMapName(0, "other");
    EXPECT_FALSE(a == d);
    EXPECT_FALSE(a == CiftiScalarsMap(1));
}

TEST(CiftiLabelsMap, LookupModifiedAndMatch)
{
    CiftiLabelsMap map;
    map.setLength(3);
    map.setMapName(0, "x");
    map.setMapName(1, "shared");
    map.setMapName(2, "shared");
    EXPECT_EQ(map.getIndexFromNumberOrName("1"), 0);
    EXPECT_EQ(map.getIndexFromNumberOrName("shared"), 1);
    EXPECT_EQ(map.getIndexFromNumberOrName("4"), -1);
    EXPECT_EQ(map.getIndexFromNumberOrName("Shared"), -1);
    EXPECT_EQ(map.getIndexName(2), AString("shared"));

    EXPECT_TRUE(map.mutablesModified());
    map.clearMutablesModified();
    EXPECT_FALSE(map.mutablesModified());
    map.getMapLabelTable(2)->setHierarchy(twoItemHierarchy());
    EXPECT_TRUE(map.mutablesModified());
    map.clearMutablesModified();
    EXPECT_FALSE(map.getMapLabelTable(2)->isModified());
    map.getMapMetadata(0)->set("k", "v");
    EXPECT_TRUE(map.mutablesModified());
    map.clearMutablesModified();

    map.setMapName(0, "y");
    std::unique_ptr<CiftiMappingType> cloned(map.clone());
    EXPECT_FALSE(cloned->mutablesModified());
    EXPECT_EQ(cloned->getType(), CiftiMappingType::LABELS);

    AString why;
    EXPECT_TRUE(map.approximateMatch(CiftiScalarsMap(3), &why));
    EXPECT_FALSE(map.approximateMatch(CiftiScalarsMap(2), &why));
    EXPECT_EQ(why, AString("mappings have different length"));
}
