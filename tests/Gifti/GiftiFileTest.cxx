#include <gtest/gtest.h>

#include <functional>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "DataFileException.h"
#include "GiftiDataArray.h"
#include "GiftiException.h"
#include "GiftiFile.h"
#include "GiftiFileWriter.h"
#include "GiftiLabel.h"
#include "GiftiLabelTable.h"
#include "GiftiLabelTableSaxReader.h"
#include "GiftiMetaData.h"
#include "GiftiMetaDataSaxReader.h"
#include "PelioHierarchy.h"
#include "XmlSaxParser.h"
#include "XmlSaxParserException.h"

using namespace pelio;

namespace {

AString readText(const AString& name)
{
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly)) {
        return "";
    }
    return AString::fromUtf8(f.readAll());
}

void writeText(const AString& name, const std::string& text)
{
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.data(), static_cast<qint64>(text.size()));
}

std::string errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const PelioException& e) {
        return e.whatString().toStdString();
    }
    return "";
}

GiftiDataArray* floatArray(const std::vector<float>& values)
{
    auto* gda = new GiftiDataArray(NiftiIntentEnum::NIFTI_INTENT_SHAPE, NiftiDataTypeEnum::NIFTI_TYPE_FLOAT32,
                                   {static_cast<int64_t>(values.size())}, GiftiEncodingEnum::ASCII);
    std::copy(values.begin(), values.end(), gda->getDataPointerFloat());
    return gda;
}

GiftiDataArray* intArray(NiftiIntentEnum::Enum intent, const std::vector<int32_t>& values)
{
    auto* gda = new GiftiDataArray(intent, NiftiDataTypeEnum::NIFTI_TYPE_INT32, {static_cast<int64_t>(values.size())},
                                   GiftiEncodingEnum::ASCII);
    std::copy(values.begin(), values.end(), gda->getDataPointerInt());
    return gda;
}

std::string gifti(const std::string& body, const std::string& version = "1.0")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<GIFTI Version=\"" + version + "\">\n" + body + "</GIFTI>\n";
}

std::string dataArray(const std::string& attributes, const std::string& children)
{
    return "<DataArray Intent=\"NIFTI_INTENT_SHAPE\" DataType=\"NIFTI_TYPE_FLOAT32\" "
           "ArrayIndexingOrder=\"RowMajorOrder\" Endian=\"LittleEndian\" " +
           attributes + ">" + children + "</DataArray>\n";
}

class GiftiFileTest : public ::testing::Test
{
protected:
    AString path(const char* name) const { return m_dir.path() + "/" + name; }
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(GiftiFileTest, AllEncodingsRoundTripThroughDisk)
{
    for (const auto encoding : {GiftiEncodingEnum::ASCII, GiftiEncodingEnum::BASE64_BINARY,
                                GiftiEncodingEnum::GZIP_BASE64_BINARY, GiftiEncodingEnum::EXTERNAL_FILE_BINARY}) {
        GiftiFile file;
        file.addDataArray(floatArray({1.25f, -3.5f, 7.0f}));
        file.addDataArray(intArray(NiftiIntentEnum::NIFTI_INTENT_LABEL, {4, 5, -6}));
        file.setDataArrayName(0, "first");
        file.getMetaData()->set("Description", "x < y & \"z\"");
        file.getLabelTable()->setLabel(4, "Four", 1.0f, 0.5f, 0.25f, 1.0f, 0, 0, 0);
        file.setEncodingForWriting(encoding);
        const AString name = path("rt.gii");
        file.writeFile(name);
        EXPECT_FALSE(file.isModified());

        GiftiFile back;
        back.readFile(name);
        // Written one-dimensional, read back in the n x 1 form.
        EXPECT_EQ(back.getDataArray(0)->getDimensions(), (std::vector<int64_t>{3, 1}));
        for (int32_t i = 0; i < file.getNumberOfDataArrays(); i++) {
            file.getDataArray(i)->setDimensions({3});
        }
        AString report;
        EXPECT_TRUE(file.compareFileForUnitTesting(&back, 0.0f, report)) << report.toStdString();
        EXPECT_EQ(back.getDataArrayName(0), "first");
        EXPECT_EQ(back.getDataArrayName(1), "#2");
        EXPECT_EQ(back.getMetaData()->get("Description"), "x < y & \"z\"");
        EXPECT_EQ(back.getDataArray(0)->getEncoding(), encoding);
        EXPECT_EQ(QFile::exists(name + ".data"), encoding == GiftiEncodingEnum::EXTERNAL_FILE_BINARY);
    }
}

TEST_F(GiftiFileTest, WriterLayoutAndExternalOffsets)
{
    const AString name = path("layout.gii");
    {
        GiftiFileWriter writer(name, GiftiEncodingEnum::EXTERNAL_FILE_BINARY);
        EXPECT_EQ(writer.getMaximumExternalFileSize(), 1073741824);
        GiftiLabelTable table;
        writer.start(3, nullptr, &table);
        std::unique_ptr<GiftiDataArray> a(floatArray(std::vector<float>(10, 1.0f)));
        std::unique_ptr<GiftiDataArray> b(floatArray({1, 2, 3}));
        std::unique_ptr<GiftiDataArray> c(floatArray({4, 5}));
        writer.writeDataArray(a.get());
        writer.writeDataArray(b.get());
        writer.writeDataArray(c.get());
        writer.finish();
    }
    const AString text = readText(name);
    EXPECT_TRUE(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<GIFTI xmlns:xsi="));
    EXPECT_TRUE(text.contains("\n       Version=\"1\"\n       NumberOfDataArrays=\"3\">\n   <LabelTable>"));
    EXPECT_FALSE(text.contains("<MetaData>\n   </MetaData>\n   <LabelTable"));
    EXPECT_TRUE(text.contains("ExternalFileOffset=\"0\""));
    EXPECT_TRUE(text.contains("ExternalFileOffset=\"40\""));
    EXPECT_TRUE(text.contains("ExternalFileOffset=\"52\""));
    EXPECT_TRUE(text.contains("ExternalFileName=\"layout.gii.data\""));
    EXPECT_TRUE(text.endsWith("</GIFTI>\n"));
    EXPECT_EQ(QFileInfo(name + ".data").size(), 60);
    // No temporary files are left beside the results.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST_F(GiftiFileTest, HierarchyTravelsInFileMetadata)
{
    GiftiFile file;
    file.getLabelTable()->setLabel(1, "Cortex", 1, 1, 1, 1, 0, 0, 0);
    file.getMetaData()->set("PelioHierarchy", "stale");
    file.setEncodingForWriting(GiftiEncodingEnum::ASCII);
    file.writeFile(path("h.gii"));
    const AString text = readText(path("h.gii"));
    EXPECT_FALSE(text.contains("<MetaData>"));
    EXPECT_TRUE(text.contains("NumberOfDataArrays=\"0\""));
    EXPECT_EQ(file.getMetaData()->get("PelioHierarchy"), "stale");

    // An unreadable hierarchy is logged and ignored.
    writeText(path("bad_h.gii"),
              gifti("<MetaData><MD><Name>PelioHierarchy</Name><Value>&lt;oops</Value></MD></MetaData>\n"));
    GiftiFile back;
    back.readFile(path("bad_h.gii"));
    EXPECT_EQ(back.getMetaData()->get("PelioHierarchy"), "<oops");
    EXPECT_TRUE(back.getLabelTable()->getHierarchy().isEmpty());
}

TEST_F(GiftiFileTest, FailedWriteKeepsPreviousFile)
{
    const AString name = path("keep.gii");
    GiftiFile good;
    good.addDataArray(floatArray({1, 2, 3}));
    good.setEncodingForWriting(GiftiEncodingEnum::EXTERNAL_FILE_BINARY);
    good.writeFile(name);
    const AString before = readText(name);
    const AString dataBefore = readText(name + ".data");

    GiftiFile bad;
    bad.addDataArray(new GiftiDataArray(NiftiIntentEnum::NIFTI_INTENT_NONE, NiftiDataTypeEnum::NIFTI_TYPE_FLOAT64, {2},
                                        GiftiEncodingEnum::ASCII));
    bad.setEncodingForWriting(GiftiEncodingEnum::EXTERNAL_FILE_BINARY);
    const std::string message = errorOf([&] { bad.writeFile(name); });
    EXPECT_NE(message.find("DataType NIFTI_TYPE_FLOAT64 not supported in GIFTI"), std::string::npos);
    EXPECT_NE(message.find("NAME OF FILE: keep.gii"), std::string::npos);
    EXPECT_EQ(readText(name), before);
    EXPECT_EQ(readText(name + ".data"), dataBefore);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);

    // An announced array that never comes is a failure, not a short file.
    {
        GiftiFileWriter writer(name, GiftiEncodingEnum::ASCII);
        writer.start(3, nullptr, nullptr);
        std::unique_ptr<GiftiDataArray> a(floatArray({1}));
        writer.writeDataArray(a.get());
        writer.writeDataArray(a.get());
        EXPECT_EQ(errorOf([&] { writer.finish(); }), "Only 2 of the 3 data arrays announced for \"" +
                                                         name.toStdString() +
                                                         "\" were written; the file was not written.");
    }
    EXPECT_EQ(readText(name), before);
    {
        GiftiFileWriter writer(name, GiftiEncodingEnum::ASCII);
        writer.start(1, nullptr, nullptr);
        std::unique_ptr<GiftiDataArray> a(floatArray({1}));
        writer.writeDataArray(a.get());
        EXPECT_EQ(errorOf([&] { writer.writeDataArray(a.get()); }),
                  "PROGRAMMER ERROR: the number of data arrays written exceeds the number of data arrays in the file "
                  "passed to start.");
        EXPECT_NE(errorOf([&] { writer.finish(); }).find("was not properly opened"), std::string::npos);
    }
    EXPECT_EQ(readText(name), before);

    GiftiFileWriter notStarted(name, GiftiEncodingEnum::ASCII);
    EXPECT_EQ(errorOf([&] { notStarted.finish(); }),
              "Trying to write to file named \"" + name.toStdString() +
                  "\" but the file was not properly opened by calling start() or opening the file failed.");
}

TEST_F(GiftiFileTest, StaleExternalFilesAreRemoved)
{
    const AString name = path("x.gii");
    for (const char* suffix : {".data", ".data3", ".data51"}) {
        writeText(name + suffix, "old");
    }
    GiftiFile file;
    file.addDataArray(floatArray({1}));
    file.setEncodingForWriting(GiftiEncodingEnum::ASCII);
    file.writeFile(name);
    EXPECT_FALSE(QFile::exists(name + ".data"));
    EXPECT_FALSE(QFile::exists(name + ".data3"));
    EXPECT_TRUE(QFile::exists(name + ".data51"));
}

TEST_F(GiftiFileTest, ReaderRejections)
{
    struct Case
    {
        std::string document;
        std::string expectedStart;
    };
    const std::vector<Case> cases = {
        {gifti("", "1.5"), "File version is 1.5 but this Pelio does not support versions newer than 1.\nYou may need "
                           "a newer version of Pelio."},
        {"<GIFTI></GIFTI>", "File version is 0 but this Pelio does not support versions before 1.0"},
        {gifti("", "abc"), "float required for XML attribute Version, got 'abc' instead"},
        {"<gifti Version=\"1\"></gifti>", "Root element is \"gifti\" but should be GIFTI"},
        {gifti("<Foo/>"), "Child of GIFTI is \"Foo\" but should be one of \n   MetaData\n   DataArray\n   LabelTable"},
        {gifti(dataArray("Encoding=\"ASCII\" Dimensionality=\"2\" Dim0=\"1\"", "<Data>1</Data>")),
         "Required dimension Dim1 not found for DataArray"},
        {gifti(dataArray("Encoding=\"ASCII\" Dimensionality=\"abc\"", "<Data>1</Data>")),
         "Data array has no dimensions."},
        {gifti("<DataArray Intent=\"NIFTI_INTENT_SHAPE\" DataType=\"NIFTI_TYPE_FLOAT\" Encoding=\"ASCII\"/>"),
         "Attribute DataTypeis invalid: NIFTI_TYPE_FLOAT"},
        {gifti(dataArray("Encoding=\"ExternalFileBinary\" ExternalFileName=\"d.bin\" Dimensionality=\"1\" Dim0=\"1\"",
                         "")),
         "File Offset is not an integer ()"},
        {gifti(dataArray("Encoding=\"ASCII\" Dimensionality=\"1\" Dim0=\"1\"", "<Data><x/></Data>")),
         "Data has child \"x\" but should not have any child nodes"},
        {gifti(dataArray("Encoding=\"ASCII\" Dimensionality=\"1\" Dim0=\"3\"", "<Data>1 2</Data>")),
         "premature end of ascii-encoded gifti array\nline number: "},
    };
    for (const Case& c : cases) {
        writeText(path("bad.gii"), c.document);
        GiftiFile file;
        const std::string message = errorOf([&] { file.readFile(path("bad.gii")); });
        EXPECT_NE(message.find(": " + c.expectedStart), std::string::npos) << message;
        EXPECT_NE(message.find("File is not a valid GIFTI file: "), std::string::npos) << message;
        EXPECT_EQ(file.getNumberOfDataArrays(), 0);
        EXPECT_TRUE(file.getFileName().isEmpty());
    }
    writeText(path("text.gii"), "this is not xml");
    GiftiFile file;
    EXPECT_NE(errorOf([&] { file.readFile(path("text.gii")); }).find("File is not a valid GIFTI file: "),
              std::string::npos);
}

TEST_F(GiftiFileTest, ReaderAcceptsMatricesExternalDataAndRepeatedElements)
{
    const float values[2] = {5.5f, 6.5f};
    writeText(path("data.bin"), std::string("ABCD") + std::string(reinterpret_cast<const char*>(values), 8));
    const std::string doc = gifti(
        "<MetaData><MD><Name>a</Name><Value>1</Value></MD></MetaData>\n"
        "<MetaData><MD><Name>a</Name><Value>2</Value></MD></MetaData>\n"
        "<LabelTable><Label Key=\"1\">One</Label></LabelTable><LabelTable><Label Key=\"2\">Two</Label></LabelTable>\n"
        "<DataArray Intent=\"NIFTI_INTENT_POINTSET\" DataType=\"NIFTI_TYPE_FLOAT32\" "
        "ArrayIndexingOrder=\"RowMajorOrder\""
        " Endian=\"LittleEndian\" Encoding=\"ASCII\" Dimensionality=\"2\" Dim0=\"1\" Dim1=\"3\">"
        "<CoordinateSystemTransformMatrix><DataSpace><![CDATA[NIFTI_XFORM_UNKNOWN]]></DataSpace>"
        "<TransformedSpace><![CDATA[NIFTI_XFORM_MNI_152]]></TransformedSpace>"
        "<MatrixData>1 0 0 0 0 1 0 0 0 0 1 0 10 20 30 1</MatrixData></CoordinateSystemTransformMatrix>"
        "<Data>1 2 3</Data></DataArray>\n" +
        dataArray("Encoding=\"ExternalFileBinary\" ExternalFileName=\"data.bin\" ExternalFileOffset=\"4\" "
                  "Dimensionality=\"1\" Dim0=\"2\"",
                  ""));
    writeText(path("ok.gii"), doc);
    GiftiFile file;
    file.readFile(path("ok.gii"));
    EXPECT_TRUE(file.isModified());
    EXPECT_EQ(file.getMetaData()->get("a"), "2");
    EXPECT_EQ(file.getLabelTable()->getNumberOfLabels(), 3); // the unassigned label plus two
    ASSERT_EQ(file.getNumberOfDataArrays(), 2);
    const Matrix4x4* m = file.getDataArray(0)->getMatrix(0);
    double md[4][4];
    m->getMatrix(md);
    EXPECT_EQ(md[0][3], 10.0);
    EXPECT_EQ(md[1][3], 20.0);
    EXPECT_EQ(md[2][3], 30.0);
    EXPECT_EQ(m->getDataSpaceName(), "NIFTI_XFORM_UNKNOWN");
    EXPECT_EQ(m->getTransformedSpaceName(), "NIFTI_XFORM_MNI_152");
    EXPECT_EQ(file.getDataArray(1)->getDataPointerFloat()[0], 5.5f);
    EXPECT_EQ(file.getDataArray(1)->getDataPointerFloat()[1], 6.5f);
}

TEST(GiftiMetaDataSaxReaderTest, EntriesIncludingEmptyValues)
{
    GiftiMetaData md;
    {
        GiftiMetaDataSaxReader reader(&md);
        std::unique_ptr<XmlSaxParser> parser(XmlSaxParser::createXmlParser());
        parser->parseString("<MetaData>"
                            "<MD><Name>same</Name><Value>1</Value></MD>"
                            "<MD><Name>same</Name><Value>2</Value></MD>"
                            "<MD><Name>empty</Name><Value></Value></MD>"
                            "<MD><Value>orphan</Value></MD>"
                            "<MD><Value>v</Value><Name>reversed</Name></MD>"
                            "</MetaData>",
                            &reader);
    }
    EXPECT_EQ(md.get("same"), "2");
    EXPECT_TRUE(md.exists("empty"));
    EXPECT_EQ(md.get("empty"), "");
    EXPECT_EQ(md.get("reversed"), "v");
    EXPECT_FALSE(md.exists("orphan"));
    EXPECT_EQ(md.getNumberOfMetaData(), 3);

    GiftiMetaData other;
    GiftiMetaDataSaxReader reader(&other);
    std::unique_ptr<XmlSaxParser> parser(XmlSaxParser::createXmlParser());
    const std::string message = errorOf([&] { parser->parseString("<MetaData><MD><Key/></MD></MetaData>", &reader); });
    EXPECT_EQ(message.rfind("Child of MD is \"Key\" but should be one of \n   Name\n   Value", 0), 0u) << message;
}

TEST(GiftiLabelTableSaxReaderTest, LabelsKeysColoursAndUnlabeled)
{
    GiftiLabelTable table;
    {
        GiftiLabelTableSaxReader reader(&table);
        std::unique_ptr<XmlSaxParser> parser(XmlSaxParser::createXmlParser());
        parser->parseString("<LabelTable>"
                            "<Label Key=\"5\">Cortex</Label>"
                            "<Label Index=\"3\" Red=\"abc\" Green=\"0.5\">Old</Label>"
                            "<Label Key=\"0\" Alpha=\"0\">unknown</Label>"
                            "<Label Key=\"7\" Alpha=\"0\">Unknown</Label>"
                            "<Label Key=\"8\" Alpha=\"0.5\">unknown</Label>"
                            "</LabelTable>",
                            &reader);
    }
    const GiftiLabel* cortex = table.getLabel(5);
    ASSERT_NE(cortex, nullptr);
    EXPECT_EQ(cortex->getName(), "Cortex");
    EXPECT_EQ(cortex->getRed(), 1.0f);
    EXPECT_EQ(cortex->getAlpha(), 1.0f);
    ASSERT_NE(table.getLabel(3), nullptr);
    EXPECT_EQ(table.getLabel(3)->getRed(), 0.0f);
    EXPECT_EQ(table.getLabel(3)->getGreen(), 0.5f);
    EXPECT_EQ(table.getLabel(0)->getName(), "???");
    EXPECT_EQ(table.getLabel(7)->getName(), "Unknown");
    EXPECT_EQ(table.getLabel(8)->getName(), "unknown");

    struct Case
    {
        const char* xml;
        const char* message;
    };
    const Case cases[] = {
        {"<LabelTable><Label>x</Label></LabelTable>", "Tag Label is missing its Key"},
        {"<LabelTable><Label Key=\"1\" X=\"abc\">x</Label></LabelTable>",
         "float required for XML attribute X, got 'abc' instead"},
        {"<LabelTable><Label Key=\"1\"><b/></Label></LabelTable>",
         "Label has child \"b\" but should not have any child nodes"},
        {"<Labels/>", "Root element is \"Labels\" but should be LabelTable"},
    };
    for (const Case& c : cases) {
        GiftiLabelTable t;
        GiftiLabelTableSaxReader reader(&t);
        std::unique_ptr<XmlSaxParser> parser(XmlSaxParser::createXmlParser());
        const std::string message = errorOf([&] { parser->parseString(c.xml, &reader); });
        EXPECT_EQ(message.rfind(c.message, 0), 0u) << message;
    }
}

TEST(GiftiFileOperations, AppendNamesAndComparison)
{
    GiftiFile empty;
    GiftiFile target;
    target.clearModified();
    target.append(empty);
    EXPECT_FALSE(target.isModified());

    GiftiFile labels;
    labels.setFileName("labels.gii");
    labels.getLabelTable()->setLabel(1, "A", 1, 0, 0, 1, 0, 0, 0);
    labels.getLabelTable()->setLabel(2, "B", 0, 1, 0, 1, 0, 0, 0);
    labels.addDataArray(intArray(NiftiIntentEnum::NIFTI_INTENT_LABEL, {1, 2, 9}));
    labels.addDataArray(intArray(NiftiIntentEnum::NIFTI_INTENT_SHAPE, {1, 2, 9}));

    target.getLabelTable()->setLabel(1, "X", 0, 0, 1, 1, 0, 0, 0);
    target.append(labels);
    EXPECT_EQ(target.getFileName(), "labels.gii");
    ASSERT_EQ(target.getNumberOfDataArrays(), 2);
    const int32_t* mapped = target.getDataArray(0)->getDataPointerInt();
    const int32_t keyA = target.getLabelTable()->getLabelKeyFromName("A");
    const int32_t keyB = target.getLabelTable()->getLabelKeyFromName("B");
    EXPECT_EQ(mapped[0], keyA);
    EXPECT_EQ(mapped[1], keyB);
    EXPECT_EQ(mapped[2], 0);
    EXPECT_EQ(target.getDataArray(1)->getDataPointerInt()[2], 9);

    GiftiFile named;
    for (const char* n : {"b", "a", "b", "a", "c"}) {
        named.addDataArray(floatArray({1}));
        named.setDataArrayName(named.getNumberOfDataArrays() - 1, n);
    }
    std::vector<AString> duplicates;
    EXPECT_TRUE(named.checkForDataArraysWithSameName(duplicates));
    EXPECT_EQ(duplicates, (std::vector<AString>{"a", "b"}));
    EXPECT_EQ(named.getDataArrayWithNameIndex("zzz"), -1);
    named.removeDataArray(-1);
    named.removeDataArray(5);
    EXPECT_EQ(named.getNumberOfDataArrays(), 5);
    GiftiFile copy(named);
    EXPECT_TRUE(copy.isModified());

    GiftiFile f1, f2;
    f1.addDataArray(floatArray({1.0f, 1.0f}));
    f2.addDataArray(floatArray({1.4f, 1.6f}));
    f1.addDataArray(intArray(NiftiIntentEnum::NIFTI_INTENT_LABEL, {1, 1}));
    f2.addDataArray(intArray(NiftiIntentEnum::NIFTI_INTENT_LABEL, {1, 2}));
    AString report;
    EXPECT_FALSE(f1.compareFileForUnitTesting(&f2, 0.5f, report));
    EXPECT_EQ(report, "ERROR: There are 1 elements with a difference that are greater than 0.5 in data array 0.\n"
                      "ERROR: There are 1 elements with a difference that are greater than 0.5 in data array 1.\n");
    f2.addDataArray(floatArray({1}));
    EXPECT_FALSE(f1.compareFileForUnitTesting(&f2, 0.5f, report));
    EXPECT_EQ(report, "ERROR: The files contain a different number of data arrays (data columns)");
}

TEST(GiftiFileOperations, SparseNodeIndexExpansion)
{
    auto makeSparse = [] {
        auto* file = new GiftiFile();
        file->addDataArray(intArray(NiftiIntentEnum::NIFTI_INTENT_NODE_INDEX, {5, 2, 5}));
        file->addDataArray(floatArray({1, 2, 3}));
        return std::unique_ptr<GiftiFile>(file);
    };
    auto file = makeSparse();
    file->procesNiftiIntentNodeIndexArrays();
    ASSERT_EQ(file->getNumberOfDataArrays(), 1);
    const float* p = file->getDataArray(0)->getDataPointerFloat();
    EXPECT_EQ(std::vector<float>(p, p + 6), (std::vector<float>{0, 0, 2, 0, 0, 3}));

    file = makeSparse();
    file->setNumberOfNodesForSparseNodeIndexFiles(10);
    file->procesNiftiIntentNodeIndexArrays();
    EXPECT_EQ(file->getDataArray(0)->getNumberOfRows(), 10);

    // Indices from the file must name existing nodes.
    file = makeSparse();
    file->setNumberOfNodesForSparseNodeIndexFiles(4);
    EXPECT_EQ(errorOf([&] { file->procesNiftiIntentNodeIndexArrays(); }),
              "Node index 5 at position 0 of the NIFTI_INTENT_NODE_INDEX array is outside the valid range 0 to 3.");
    EXPECT_EQ(file->getNumberOfDataArrays(), 2);
    auto negative = std::make_unique<GiftiFile>();
    negative->addDataArray(intArray(NiftiIntentEnum::NIFTI_INTENT_NODE_INDEX, {1, -2}));
    negative->addDataArray(floatArray({1, 2}));
    EXPECT_NE(errorOf([&] { negative->procesNiftiIntentNodeIndexArrays(); }).find("Node index -2"), std::string::npos);

    GiftiFile floatIndices;
    auto* idx = floatArray({1, 2});
    floatIndices.addDataArray(new GiftiDataArray(NiftiIntentEnum::NIFTI_INTENT_NODE_INDEX,
                                                 NiftiDataTypeEnum::NIFTI_TYPE_FLOAT32, {2}, GiftiEncodingEnum::ASCII));
    delete idx;
    EXPECT_EQ(errorOf([&] { floatIndices.procesNiftiIntentNodeIndexArrays(); }),
              "Data type other than \"int\" not supported for data intent  node index.");

    GiftiFile mismatch;
    mismatch.addDataArray(intArray(NiftiIntentEnum::NIFTI_INTENT_NODE_INDEX, {0, 1}));
    mismatch.addDataArray(floatArray({1, 2, 3}));
    EXPECT_EQ(errorOf([&] { mismatch.procesNiftiIntentNodeIndexArrays(); }),
              "Data Array with intent \"NIFTI_INTENT_SHAPE has a different number of nodes than the "
              "NIFTI_INTENT_NODE_INDEX array in the file.");
}
