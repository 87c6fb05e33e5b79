#include <gtest/gtest.h>

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "CiftiSeriesMap.h"
#include "CiftiXML.h"
#include "DataFileException.h"
#include "PaletteColorMapping.h"
#include "TestLogCapture.h"
#include "VolumeSpace.h"

using namespace pelio;

namespace {

QString series2(const QString& dims, int length = 3, const QString& step = "1")
{
    return "<MatrixIndicesMap AppliesToMatrixDimension=\"" + dims +
           "\" IndicesMapToDataType=\"CIFTI_INDEX_TYPE_SERIES\" NumberOfSeriesPoints=\"" + QString::number(length) +
           "\" SeriesExponent=\"0\" SeriesStart=\"0\" SeriesStep=\"" + step + "\" SeriesUnit=\"SECOND\"/>";
}

QString series1(const QString& dims, const QString& step = "1")
{
    return "<MatrixIndicesMap AppliesToMatrixDimension=\"" + dims +
           "\" IndicesMapToDataType=\"CIFTI_INDEX_TYPE_TIME_POINTS\" TimeStepUnits=\"NIFTI_UNITS_SEC\" TimeStep=\"" +
           step + "\"/>";
}

QString doc2(const QString& matrixContent, const QString& version = "2")
{
    return "<?xml version=\"1.0\"?>\n<CIFTI Version=\"" + version + "\"><Matrix>" + matrixContent + "</Matrix></CIFTI>";
}

QString doc1(const QString& matrixContent, const QString& version = "1")
{
    return "<CIFTI Version=\"" + version + "\" NumberOfMatrices=\"1\"><Matrix>" + matrixContent + "</Matrix></CIFTI>";
}

AString readError(const QString& text)
{
    CiftiXML xml;
    try {
        xml.readXML(AString(text));
    } catch (const DataFileException& e) {
        return e.whatString();
    }
    return "<no exception>";
}

AString volumeElement1()
{
    VolumeSpace space;
    const int64_t dims[3] = {4, 5, 6};
    space.setSpace(dims, {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}});
    QString text;
    QXmlStreamWriter writer(&text);
    space.writeCiftiXML1(writer);
    return text;
}

} // namespace

TEST(CiftiXmlDocument, VersionSelectsDialect)
{
    struct Case
    {
        const char* version;
        bool ciftiOne;
        int warnings;
    };
    const Case cases[] = {{"1", true, 0}, {"1.0", true, 0}, {"2", false, 0}, {"2.0", false, 0}, {"1.1", false, 1}};
    for (const Case& c : cases) {
        TestLogCapture log;
        CiftiXML xml;
        if (c.ciftiOne) {
            // In CIFTI-1 the first two dimension numbers are exchanged.
            xml.readXML(AString(doc1(series1("0", "2") + series1("1", "3"), c.version)));
            EXPECT_EQ(xml.getSeriesMap(CiftiXML::ALONG_COLUMN).getStep(), 2.0f);
            EXPECT_EQ(xml.getSeriesMap(CiftiXML::ALONG_ROW).getStep(), 3.0f);
            EXPECT_EQ(xml.getSeriesMap(CiftiXML::ALONG_ROW).getLength(), -1);
        } else {
            xml.readXML(AString(doc2(series2("0", 4, "2") + series2("1", 5, "3"), c.version)));
            EXPECT_EQ(xml.getSeriesMap(CiftiXML::ALONG_ROW).getStep(), 2.0f);
            EXPECT_EQ(xml.getDimensions(), (std::vector<int64_t>{4, 5}));
        }
        EXPECT_EQ(xml.getVersionRead(), CiftiVersion(AString(c.version)));
        EXPECT_EQ(log.count(LogLevelEnum::WARNING, "parsing cifti version '1.1', this should not exist in the wild"),
                  c.warnings);
    }
}

TEST(CiftiXmlDocument, ReadErrors)
{
    const QString good2 = series2("0,1");
    struct Case
    {
        QString text;
        const char* message;
    };
    const Case cases[] = {
        {doc2(good2, "3"), "unknown Cifti Version: '3"},
        {doc2(good2, "2.1"), "unknown Cifti Version: '2.1"},
        {doc2(good2, ".5"), "improperly formatted CIFTI version string: '.5'"},
        {doc2(good2, ""), "improperly formatted CIFTI version string: ''"},
        {doc2(good2, "1.2.3"), "improperly formatted CIFTI version string: '1.2.3'"},
        {"<Matrix/>", "unexpected root element in Cifti XML: Matrix"},
        {"<CIFTI><Matrix/></CIFTI>", "Cifti XML missing Version attribute."},
        {"<CIFTI Version=\"1\"><Matrix/></CIFTI>", "missing attribute NumberOfMatrices in CIFTI"},
        {"<CIFTI Version=\"1\" NumberOfMatrices=\"2\"><Matrix/></CIFTI>",
         "attribute NumberOfMatrices in CIFTI is required to be 1 for CIFTI-1"},
        {"<CIFTI Version=\"2\"><Foo/></CIFTI>", "unexpected element in CIFTI: Foo"},
        {"<CIFTI Version=\"1\" NumberOfMatrices=\"1\"><Foo/></CIFTI>", "unexpected element in CIFTI: Foo"},
        {"<CIFTI Version=\"2\"><Matrix/><Matrix/></CIFTI>", "Matrix element may only be specified once"},
        {"<CIFTI Version=\"1\" NumberOfMatrices=\"1\"><Matrix>" + series1("0,1") + "</Matrix><Matrix/></CIFTI>",
         "Matrix element may only be specified once"},
        {"<CIFTI Version=\"2\"></CIFTI>", "Matrix element not found in CIFTI"},
        {"<CIFTI Version=\"1\" NumberOfMatrices=\"1\"></CIFTI>", "Matrix element not found in CIFTI"},
        {"<CIFTI Version=\"1\" NumberOfMatrices=\"1\">", "Matrix element not found in CIFTI"},
        {doc2(good2 + "<Bar/>"), "unexpected element in Matrix: Bar"},
        {doc1(series1("0,1") + "<Bar/>"), "unexpected element in Matrix: Bar"},
        {doc2("<MetaData/><MetaData/>" + good2), "MetaData may only be specified once in Matrix"},
        {doc1("<MetaData/><MetaData/>" + series1("0,1")), "MetaData may only be specified once in Matrix"},
        {doc1(volumeElement1() + volumeElement1() + series1("0,1")), "Volume may only be specified once in Matrix"},
        {doc2(series2("1")), "missing mapping for dimension '0'"},
        {doc1(series1("0")), "missing mapping for dimension '1'"},
        {doc2(series2("5")), "missing mapping for dimension '0'"},
        {doc2(series2("0,,1")), "bad value in AppliesToMatrixDimension list: "},
        {doc2(series2("0,0")), "AppliesToMatrixDimension contains repeated value: 0"},
        {doc1(series1("0,0")), "AppliesToMatrixDimension contains repeated value: 0"},
        {doc2(series2("-1")), "bad value in AppliesToMatrixDimension list: -1"},
        {doc2(series2("a")), "bad value in AppliesToMatrixDimension list: a"},
        // A dimension number no NIfTI header could hold must not grow the document.
        {doc2(series2("2147483647")), "bad value in AppliesToMatrixDimension list: 2147483647"},
        {doc2(series2("0,7")), "bad value in AppliesToMatrixDimension list: 7"},
        {doc2("<MatrixIndicesMap IndicesMapToDataType=\"CIFTI_INDEX_TYPE_SERIES\"/>"),
         "missing attribute AppliesToMatrixDimension in MatrixIndicesMap"},
        {doc2("<MatrixIndicesMap AppliesToMatrixDimension=\"0\"/>"),
         "missing attribute IndicesMapToDataType in MatrixIndicesMap"},
        {doc2(series1("0,1")), "invalid value for IndicesMapToDataType in CIFTI-2: CIFTI_INDEX_TYPE_TIME_POINTS"},
        {doc1(series2("0,1")), "invalid value for IndicesMapToDataType in CIFTI-1: CIFTI_INDEX_TYPE_SERIES"},
        {doc2(series2("0,1", 0)), "NumberOfSeriesPoints must be positive"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readError(c.text), AString("Cifti XML error: ") + c.message) << c.text.toStdString();
    }
}

TEST(CiftiXmlDocument, XmlLevelErrorsAreWrapped)
{
    // CIFTI-2 broken off before its Matrix reports the parser's own text.
    const AString truncated = readError("<CIFTI Version=\"2\">");
    EXPECT_TRUE(truncated.startsWith("Cifti XML error: ")) << truncated.toStdString();
    EXPECT_FALSE(truncated.contains("Matrix element not found")) << truncated.toStdString();

    const AString syntax = readError(doc2(series2("0,1")).replace("</Matrix>", "</Matri>"));
    EXPECT_TRUE(syntax.startsWith("Cifti XML error: ")) << syntax.toStdString();

    const AString metadata = readError(doc2("<MetaData><Oops/></MetaData>" + series2("0,1")));
    EXPECT_TRUE(metadata.startsWith("Cifti XML error: unexpected tag name in ")) << metadata.toStdString();
}

TEST(CiftiXmlDocument, ReadingDetails)
{
    // A later map for the same dimension replaces the earlier one; lists fill several dimensions with copies.
    CiftiXML xml;
    xml.readXML(AString(doc2(series2("0,2", 4) + series2("1", 5) + series2("1", 6, "7"))));
    EXPECT_EQ(xml.getDimensions(), (std::vector<int64_t>{4, 6, 4}));
    EXPECT_EQ(xml.getSeriesMap(1).getStep(), 7.0f);
    EXPECT_NE(xml.getMap(0), xml.getMap(2));
    EXPECT_TRUE(*xml.getMap(0) == *xml.getMap(2));

    // CIFTI-1: Volume after the maps, an unused LabelTable, and "1,0" filling both dimensions.
    TestLogCapture log;
    CiftiXML one;
    one.readXML(
        AString(doc1(series1("1,0", "2") + "<LabelTable><Label Key=\"0\">x</Label></LabelTable>" + volumeElement1())));
    EXPECT_EQ(one.getNumberOfDimensions(), 2);
    EXPECT_EQ(one.getSeriesMap(0).getStep(), 2.0f);
    EXPECT_EQ(one.getSeriesMap(1).getStep(), 2.0f);
    EXPECT_EQ(log.count(LogLevelEnum::FINER, "skipping unused LabelTable element in Matrix in CIFTI-1"), 1);

    // Reading replaces everything, also from a reader that is already under way, and stops after CIFTI.
    CiftiXML reused = xml;
    reused.getFileMetaData()->set("old", "value");
    QXmlStreamReader reader("<!-- lead --><CIFTI Version=\"2\"><Matrix><MetaData><MD><Name>k</Name><Value>v</Value>"
                            "</MD></MetaData>" +
                            series2("0") + "</Matrix></CIFTI>");
    reader.readNext();
    reused.readXML(reader);
    EXPECT_EQ(reused.getNumberOfDimensions(), 1);
    EXPECT_FALSE(reused.getFileMetaData()->exists("old"));
    EXPECT_EQ(reused.getFileMetaData()->get("k"), "v");

    // Bytes are UTF-8 whatever the declaration claims.
    const QByteArray bytes = QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><CIFTI Version=\"2\"><Matrix>"
                                        "<MetaData><MD><Name>n</Name><Value>\xc3\xa9</Value></MD></MetaData>") +
                             series2("0").toUtf8() + "</Matrix></CIFTI>";
    CiftiXML fromBytes;
    fromBytes.readXML(bytes);
    EXPECT_EQ(fromBytes.getFileMetaData()->get("n"), QString::fromUtf8("\xc3\xa9"));

    // An empty document has no dimensions.
    CiftiXML none;
    none.readXML(AString(doc2("")));
    EXPECT_EQ(none.getNumberOfDimensions(), 0);
}

TEST(CiftiXmlDocument, WritesGroupsAndVersions)
{
    CiftiXML xml;
    xml.setNumberOfDimensions(3);
    xml.setMap(0, CiftiSeriesMap(4, 0.0f, 0.5f));
    xml.setMap(1, CiftiSeriesMap(5));
    xml.setMap(2, CiftiSeriesMap(4, 0.0f, 0.5f));

    const AString two = xml.writeXMLToString(CiftiVersion(2, 0));
    EXPECT_TRUE(two.contains("<CIFTI Version=\"2\">")) << two.toStdString();
    EXPECT_FALSE(two.contains("NumberOfMatrices"));
    EXPECT_TRUE(two.contains("AppliesToMatrixDimension=\"0,2\""));
    EXPECT_LT(two.indexOf("AppliesToMatrixDimension=\"0,2\""), two.indexOf("AppliesToMatrixDimension=\"1\""));
    CiftiXML back;
    back.readXML(two);
    EXPECT_TRUE(back == xml);

    const AString one = xml.writeXMLToString(CiftiVersion(1, 0));
    EXPECT_TRUE(one.contains("<CIFTI Version=\"1\" NumberOfMatrices=\"1\">")) << one.toStdString();
    EXPECT_TRUE(one.contains("AppliesToMatrixDimension=\"1,2\""));
    EXPECT_TRUE(one.contains("AppliesToMatrixDimension=\"0\""));

    CiftiXML square;
    square.setNumberOfDimensions(2);
    square.setMap(0, CiftiSeriesMap(3));
    square.setMap(1, CiftiSeriesMap(3));
    EXPECT_TRUE(square.writeXMLToString(CiftiVersion(2, 0)).contains("AppliesToMatrixDimension=\"0,1\""));
    EXPECT_TRUE(square.writeXMLToString(CiftiVersion(1, 0)).contains("AppliesToMatrixDimension=\"1,0\""));

    TestLogCapture log;
    const QByteArray bytes = square.writeXMLToQByteArray(CiftiVersion(1, 1));
    EXPECT_TRUE(bytes.contains("<CIFTI Version=\"1.1\">"));
    EXPECT_EQ(log.count(LogLevelEnum::WARNING, "writing cifti version '1.1', this should not exist in the wild"), 1);
    CiftiXML fromBytes;
    fromBytes.readXML(bytes);
    EXPECT_TRUE(fromBytes == square);
}

TEST(CiftiXmlDocument, WriteErrors)
{
    CiftiXML xml;
    xml.setNumberOfDimensions(2);
    xml.setMap(0, CiftiSeriesMap(3));
    for (const CiftiVersion& version : {CiftiVersion(1, 0), CiftiVersion(2, 0)}) {
        QString text;
        QXmlStreamWriter writer(&text);
        try {
            xml.writeXML(writer, version);
            ADD_FAILURE();
        } catch (const DataFileException& e) {
            EXPECT_EQ(e.whatString(), "dimension 1 was not given a mapping");
        }
        EXPECT_FALSE(text.contains("Matrix"));
    }
    xml.setMap(1, CiftiSeriesMap(3));
    try {
        xml.writeXMLToString(CiftiVersion(3, 0));
        ADD_FAILURE();
    } catch (const DataFileException& e) {
        EXPECT_EQ(e.whatString(), "unknown Cifti writing version: '3'");
    }
}

TEST(CiftiXmlDocument, MetaDataAndPaletteTravel)
{
    CiftiXML xml;
    xml.setNumberOfDimensions(1);
    xml.setMap(0, CiftiSeriesMap(2));
    EXPECT_FALSE(xml.writeXMLToString().contains("MetaData"));
    xml.getFileMetaData()->set("Description", "a <b> & c");
    xml.getFilePalette()->setDisplayPositiveDataFlag(false);
    for (const CiftiVersion& version : {CiftiVersion(1, 0), CiftiVersion(2, 0)}) {
        const AString text = xml.writeXMLToString(version);
        EXPECT_TRUE(xml.getFileMetaData()->exists("PaletteColorMapping"));
        CiftiXML back;
        back.readXML(text);
        EXPECT_EQ(back.getFileMetaData()->get("Description"), "a <b> & c");
        EXPECT_FALSE(back.getFilePalette()->isDisplayPositiveDataFlag());
        EXPECT_EQ(back.getVersionRead(), version);
    }
}
