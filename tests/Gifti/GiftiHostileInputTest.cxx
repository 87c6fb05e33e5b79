#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <zlib.h>

#include "GiftiDataArray.h"
#include "GiftiFile.h"
#include "PelioException.h"

using namespace pelio;

namespace {

std::string errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const PelioException& e) {
        return e.whatString().toStdString();
    }
    return "";
}

std::string gifti(const std::string& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<GIFTI Version=\"1.0\">\n" + body + "</GIFTI>\n";
}

std::string dataArray(const std::string& intent, const std::string& type, const std::string& encoding,
                      const std::string& dims, const std::string& data, const std::string& extra = "")
{
    return "<DataArray Intent=\"" + intent + "\" DataType=\"" + type +
           "\" ArrayIndexingOrder=\"RowMajorOrder\" Endian=\"LittleEndian\" Encoding=\"" + encoding + "\" " + dims +
           " " + extra + ">\n<Data>" + data + "</Data>\n</DataArray>\n";
}

std::string oneDim(const std::string& dim0)
{
    return "Dimensionality=\"1\" Dim0=\"" + dim0 + "\"";
}

std::string base64(const QByteArray& bytes)
{
    return bytes.toBase64().toStdString();
}

QByteArray zlibCompress(const QByteArray& bytes)
{
    uLongf length = compressBound(static_cast<uLong>(bytes.size()));
    QByteArray out(static_cast<qsizetype>(length), '\0');
    compress(reinterpret_cast<Bytef*>(out.data()), &length, reinterpret_cast<const Bytef*>(bytes.constData()),
             static_cast<uLong>(bytes.size()));
    out.resize(static_cast<qsizetype>(length));
    return out;
}

class GiftiHostileInputTest : public ::testing::Test
{
protected:
    AString path(const char* name) const { return m_dir.path() + "/" + name; }

    void write(const char* name, const std::string& text) const
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.data(), static_cast<qsizetype>(text.size()));
    }

    /// Reads a document; returns the error text (empty on success).
    std::string readError(const std::string& document, GiftiFile& file) const
    {
        write("in.gii", document);
        return errorOf([&] { file.readFile(path("in.gii")); });
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(GiftiHostileInputTest, NumbersThatDoNotParseOrFitAreRefusedNamingTheFile)
{
    struct Case
    {
        std::string document;
        std::string expected;
    };
    const std::string shape = "NIFTI_INTENT_SHAPE";
    const std::vector<Case> cases = {
        {gifti(dataArray(shape, "NIFTI_TYPE_FLOAT32", "ASCII", oneDim("2"), "1.0.0 2")),
         "ASCII value \"1.0.0\" of element 0 is not a number of type NIFTI_TYPE_FLOAT32."},
        {gifti(dataArray(shape, "NIFTI_TYPE_UINT8", "ASCII", oneDim("2"), "7 300")),
         "ASCII value \"300\" of element 1 does not fit NIFTI_TYPE_UINT8."},
        {gifti(dataArray(shape, "NIFTI_TYPE_UINT8", "ASCII", oneDim("1"), "-1")),
         "ASCII value \"-1\" of element 0 does not fit NIFTI_TYPE_UINT8."},
        {gifti(dataArray("NIFTI_INTENT_LABEL", "NIFTI_TYPE_INT32", "ASCII", oneDim("2"), "1 99999999999")),
         "ASCII value \"99999999999\" of element 1 does not fit NIFTI_TYPE_INT32."},
        {gifti(dataArray("NIFTI_INTENT_LABEL", "NIFTI_TYPE_INT32", "ASCII", oneDim("1"), "1.5")),
         "ASCII value \"1.5\" of element 0 is not a number of type NIFTI_TYPE_INT32."},
        {gifti(dataArray(shape, "NIFTI_TYPE_FLOAT32", "ASCII", oneDim("3abc"), "1 2 3")),
         "Dimension Dim0 of DataArray is not an integer: \"3abc\""},
        {gifti("<LabelTable><Label Key=\"abc\">A</Label></LabelTable>"),
         "Tag Label has the key \"abc\", which is not a 32-bit integer"},
        {gifti("<LabelTable><Label Key=\"99999999999\">A</Label></LabelTable>"),
         "Tag Label has the key \"99999999999\", which is not a 32-bit integer"},
    };
    for (const Case& c : cases) {
        GiftiFile file;
        const std::string message = readError(c.document, file);
        EXPECT_NE(message.find(c.expected), std::string::npos) << message;
        EXPECT_NE(message.find("in.gii"), std::string::npos) << message;
        EXPECT_EQ(file.getNumberOfDataArrays(), 0);
    }

    // What does parse and fit still reads, signs and surrounding blanks included.
    GiftiFile file;
    ASSERT_EQ(readError(gifti(dataArray(shape, "NIFTI_TYPE_UINT8", "ASCII", oneDim(" 3 "), "\n 0 +255\t7 \n") +
                              "<LabelTable><Label Key=\" -2 \">Minus</Label></LabelTable>"),
                        file),
              "");
    // Shape arrays are held as floats.
    const float* values = file.getDataArray(0)->getDataPointerFloat();
    ASSERT_NE(values, nullptr);
    EXPECT_EQ(std::vector<float>(values, values + 3), (std::vector<float>{0, 255, 7}));
    EXPECT_EQ(file.getLabelTable()->getLabelName(-2), "Minus");
}

TEST_F(GiftiHostileInputTest, ExternalDataTooShortIsRefusedBeforeAllocating)
{
    const float values[3] = {1, 2, 3};
    write("small.data", std::string(reinterpret_cast<const char*>(values), sizeof(values)));
    // 400 GB announced against a 12-byte file: must fail at once, not allocate.
    GiftiFile file;
    const std::string message = readError(
        gifti(dataArray("NIFTI_INTENT_SHAPE", "NIFTI_TYPE_FLOAT32", "ExternalFileBinary", oneDim("100000000000"), "",
                        "ExternalFileName=\"small.data\" ExternalFileOffset=\"0\"")),
        file);
    EXPECT_NE(message.find("Tried to read 400000000000 from 0 but failed"), std::string::npos) << message;

    ASSERT_EQ(readError(gifti(dataArray("NIFTI_INTENT_SHAPE", "NIFTI_TYPE_FLOAT32", "ExternalFileBinary", oneDim("2"),
                                        "", "ExternalFileName=\"small.data\" ExternalFileOffset=\"4\"")),
                        file),
              "");
    EXPECT_EQ(file.getDataArray(0)->getDataPointerFloat()[1], 3.0f);
    EXPECT_NE(readError(gifti(dataArray("NIFTI_INTENT_SHAPE", "NIFTI_TYPE_FLOAT32", "ExternalFileBinary", oneDim("2"),
                                        "", "ExternalFileName=\"small.data\" ExternalFileOffset=\"5\"")),
                        file)
                  .find("Tried to read 8 from 5 but failed"),
              std::string::npos);
}

TEST_F(GiftiHostileInputTest, CompressedDataMustInflateToExactlyTheDimensions)
{
    QByteArray raw(400, '\0');
    for (int i = 0; i < raw.size(); i++) {
        raw[i] = static_cast<char>(i * 7);
    }
    const std::string text = base64(zlibCompress(raw));
    struct Case
    {
        std::string dim0;
        std::string text;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"50", text, "The data inflate to more than the 200 bytes that the dimensions give."},
        {"200", text, "Decompression of Binary data failed.\nUncompressed 0 bytes but should be 800 bytes."},
        {"100", base64(zlibCompress(raw).left(40)),
         "Decompression of Binary data failed.\nUncompressed 0 bytes but should be 400 bytes."},
        {"100", base64(QByteArray(64, 'x')),
         "Decompression of Binary data failed.\nUncompressed 0 bytes but should be 400 bytes."},
    };
    for (const Case& c : cases) {
        GiftiFile file;
        const std::string message = readError(
            gifti(dataArray("NIFTI_INTENT_SHAPE", "NIFTI_TYPE_FLOAT32", "GZipBase64Binary", oneDim(c.dim0), c.text)),
            file);
        EXPECT_NE(message.find(c.expected), std::string::npos) << message;
    }
    GiftiFile file;
    ASSERT_EQ(readError(gifti(dataArray("NIFTI_INTENT_POINTSET", "NIFTI_TYPE_UINT8", "GZipBase64Binary", oneDim("400"),
                                        text)),
                        file),
              "");
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(file.getDataArray(0)->getDataPointerUByte()), 400), raw);
}

TEST_F(GiftiHostileInputTest, WrappedAndIndentedBase64Reads)
{
    QByteArray raw(300, '\0');
    for (int i = 0; i < raw.size(); i++) {
        raw[i] = static_cast<char>(i * 13 + 1);
    }
    // Wrapped at 76 columns and indented, as other writers do.
    auto wrap = [](const std::string& text) {
        std::string out = "\n";
        for (size_t i = 0; i < text.size(); i += 76) {
            out += "        " + text.substr(i, 76) + "\r\n";
        }
        return out + "      ";
    };
    GiftiFile file;
    // Pointsets keep the data type of the file, so the bytes can be compared as they are.
    ASSERT_EQ(readError(gifti(dataArray("NIFTI_INTENT_POINTSET", "NIFTI_TYPE_UINT8", "Base64Binary", oneDim("300"),
                                        wrap(base64(raw))) +
                              dataArray("NIFTI_INTENT_POINTSET", "NIFTI_TYPE_UINT8", "GZipBase64Binary", oneDim("300"),
                                        wrap(base64(zlibCompress(raw))))),
                        file),
              "");
    ASSERT_EQ(file.getNumberOfDataArrays(), 2);
    for (int32_t i = 0; i < 2; i++) {
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(file.getDataArray(i)->getDataPointerUByte()), 300), raw);
    }
}

TEST_F(GiftiHostileInputTest, SparseNodeIndexFilesKeepIntegerIndices)
{
    const int32_t indices[2] = {0, 2};
    const float values[2] = {5.0f, 7.0f};
    GiftiFile file;
    const std::string document =
        gifti(dataArray("NIFTI_INTENT_NODE_INDEX", "NIFTI_TYPE_INT32", "Base64Binary", oneDim("2"),
                        base64(QByteArray(reinterpret_cast<const char*>(indices), 8))) +
              dataArray("NIFTI_INTENT_SHAPE", "NIFTI_TYPE_FLOAT32", "ASCII", oneDim("2"), "5 7"));
    ASSERT_EQ(readError(document, file), "");
    ASSERT_EQ(file.getDataArray(0)->getDataType(), NiftiDataTypeEnum::NIFTI_TYPE_INT32);
    EXPECT_EQ(file.getDataArray(0)->getDataPointerInt()[1], 2);
    file.setNumberOfNodesForSparseNodeIndexFiles(3);
    file.procesNiftiIntentNodeIndexArrays();
    ASSERT_EQ(file.getNumberOfDataArrays(), 1);
    const float* p = file.getDataArray(0)->getDataPointerFloat();
    EXPECT_EQ(std::vector<float>(p, p + 3), (std::vector<float>{values[0], 0.0f, values[1]}));
}

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
TEST_F(GiftiHostileInputTest, FailedAllocationIsAClearErrorNamingTheFile)
{
    // A sparse external file big enough to pass the size check, with more data than the machine can hold.
    const int64_t size = int64_t(1) << 39;
    {
        QFile f(path("huge.data"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        if (!f.resize(size)) {
            GTEST_SKIP() << "no sparse file of this size here";
        }
    }
    GiftiFile file;
    const std::string message = readError(
        gifti(dataArray("NIFTI_INTENT_SHAPE", "NIFTI_TYPE_UINT8", "ExternalFileBinary", oneDim(std::to_string(size)),
                        "", "ExternalFileName=\"huge.data\" ExternalFileOffset=\"0\"")),
        file);
    QFile::remove(path("huge.data"));
    EXPECT_NE(message.find("Not enough memory for a data array of 549755813888 bytes."), std::string::npos) << message;
    EXPECT_NE(message.find("in.gii"), std::string::npos) << message;
}
#endif

TEST_F(GiftiHostileInputTest, PayloadsNextToMarkupReadAsBefore)
{
    // Data beside comments, CDATA and entities, a metadata value that looks like a Data element, and an
    // internal entity declaration: each read as the XML says.
    const std::string doc =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE GIFTI [ <!ENTITY two \"2\"> ]>\n"
        "<GIFTI Version=\"1.0\">\n"
        "<MetaData><MD><Name>n</Name><Value><![CDATA[<Data>9 9</Data>]]></Value></MD></MetaData>\n" +
        dataArray("NIFTI_INTENT_SHAPE", "NIFTI_TYPE_FLOAT32", "ASCII", oneDim("3"), "1 <!-- c --> &two; 3") +
        dataArray("NIFTI_INTENT_SHAPE", "NIFTI_TYPE_FLOAT32", "ASCII", oneDim("2"), "<![CDATA[4 5]]>") + "</GIFTI>\n";
    GiftiFile file;
    ASSERT_EQ(readError(doc, file), "");
    EXPECT_EQ(file.getMetaData()->get("n"), "<Data>9 9</Data>");
    // An XML declaration that never ends is an error like any other.
    GiftiFile broken;
    EXPECT_NE(readError("<?xml version=\"1.0\" encoding", broken).find("File is not a valid GIFTI file"),
              std::string::npos);
    ASSERT_EQ(file.getNumberOfDataArrays(), 2);
    const float* a = file.getDataArray(0)->getDataPointerFloat();
    EXPECT_EQ(std::vector<float>(a, a + 3), (std::vector<float>{1, 2, 3}));
    EXPECT_EQ(file.getDataArray(1)->getDataPointerFloat()[1], 5.0f);
}

TEST_F(GiftiHostileInputTest, ErrorsNameTheirDocumentLineAndComeInDocumentOrder)
{
    std::string lines;
    for (int i = 0; i < 20; i++) {
        lines += "1\n";
    }
    // The first failing array is reported even though arrays decode together, and lines of data before a
    // failure count in its position.
    const std::string doc =
        gifti(dataArray("NIFTI_INTENT_SHAPE", "NIFTI_TYPE_FLOAT32", "ASCII", oneDim("20"), lines) +
              dataArray("NIFTI_INTENT_SHAPE", "NIFTI_TYPE_FLOAT32", "ASCII", oneDim("3"), "1 2") +
              dataArray("NIFTI_INTENT_SHAPE", "NIFTI_TYPE_FLOAT32", "Base64Binary", oneDim("3"), "AAAA") + "<Foo/>\n");
    GiftiFile file;
    const std::string message = readError(doc, file);
    EXPECT_NE(message.find("premature end of ascii-encoded gifti array\nline number: 27 "), std::string::npos)
        << message;

    GiftiFile other;
    const std::string xmlError = readError(
        gifti(dataArray("NIFTI_INTENT_SHAPE", "NIFTI_TYPE_FLOAT32", "ASCII", oneDim("20"), lines) + "<Foo/>\n"), other);
    EXPECT_NE(xmlError.find("Child of GIFTI is \"Foo\""), std::string::npos) << xmlError;
    EXPECT_NE(xmlError.find("line number: 26 "), std::string::npos) << xmlError;
}
