#include <gtest/gtest.h>

#include <QFile>
#include <cmath>
#include <functional>
#include <limits>
#include <sstream>

#include <QByteArray>
#include <QTemporaryDir>

#include "GiftiArrayIndexingOrderEnum.h"
#include "GiftiDataArray.h"
#include "GiftiEncodingEnum.h"
#include "GiftiEndianEnum.h"
#include "GiftiException.h"

using namespace pelio;

namespace {

GiftiDataArray makeFloatArray(const std::vector<float>& values, std::vector<int64_t> dims = {})
{
    if (dims.empty()) {
        dims = {static_cast<int64_t>(values.size())};
    }
    GiftiDataArray gda(NiftiIntentEnum::NIFTI_INTENT_SHAPE, NiftiDataTypeEnum::NIFTI_TYPE_FLOAT32, dims,
                       GiftiEncodingEnum::ASCII);
    std::copy(values.begin(), values.end(), gda.getDataPointerFloat());
    return gda;
}

std::string writeArray(GiftiDataArray& gda, GiftiEncodingEnum::Enum encoding, std::ostream* external = nullptr)
{
    std::ostringstream out;
    gda.writeAsXML(out, external, encoding);
    return out.str();
}

std::string dataText(const std::string& xml)
{
    const size_t start = xml.find("<Data>");
    const size_t end = xml.find("</Data>");
    if (start == std::string::npos || end == std::string::npos) {
        return "";
    }
    return xml.substr(start + 6, end - start - 6);
}

std::string exceptionText(const std::function<void()>& f)
{
    try {
        f();
    } catch (const GiftiException& e) {
        return e.whatString().toStdString();
    }
    return "";
}

} // namespace

TEST(GiftiEnums, LookupsAreExactWithFallbacks)
{
    bool valid = true;
    EXPECT_EQ(GiftiEncodingEnum::fromGiftiName("base64binary", &valid), GiftiEncodingEnum::ASCII);
    EXPECT_FALSE(valid);
    EXPECT_EQ(GiftiEncodingEnum::fromGiftiName("GZipBase64Binary", &valid), GiftiEncodingEnum::GZIP_BASE64_BINARY);
    EXPECT_TRUE(valid);
    EXPECT_EQ(GiftiEndianEnum::fromName("nothing", &valid), GiftiEndianEnum::ENDIAN_LITTLE);
    EXPECT_FALSE(valid);
    EXPECT_EQ(GiftiEndianEnum::toGiftiName(GiftiEndianEnum::ENDIAN_BIG), "BigEndian");
    EXPECT_EQ(GiftiArrayIndexingOrderEnum::fromGiftiName("ColumnMajorOrder", &valid),
              GiftiArrayIndexingOrderEnum::COLUMN_MAJOR_ORDER);
    EXPECT_TRUE(valid);
    EXPECT_EQ(GiftiArrayIndexingOrderEnum::fromGiftiName("rowmajororder", &valid),
              GiftiArrayIndexingOrderEnum::ROW_MAJOR_ORDER);
    EXPECT_FALSE(valid);
}

TEST(GiftiDataArray, ConstructionAndDimensions)
{
    GiftiDataArray triangles(NiftiIntentEnum::NIFTI_INTENT_TRIANGLE);
    EXPECT_EQ(triangles.getDataType(), NiftiDataTypeEnum::NIFTI_TYPE_INT32);
    EXPECT_EQ(triangles.getNumberOfDimensions(), 0);
    EXPECT_EQ(triangles.getNumberOfRows(), 0);
    EXPECT_EQ(triangles.getTotalNumberOfElements(), 0);
    EXPECT_EQ(triangles.getNumberOfMatrices(), 0);

    GiftiDataArray points(NiftiIntentEnum::NIFTI_INTENT_POINTSET, NiftiDataTypeEnum::NIFTI_TYPE_FLOAT32, {3, 3},
                          GiftiEncodingEnum::GZIP_BASE64_BINARY);
    EXPECT_EQ(points.getDataSizeInBytes(), 36);
    EXPECT_EQ(points.getNumberOfMatrices(), 1);
    EXPECT_EQ(points.getMatrix(0)->getDataSpaceName(), "NIFTI_XFORM_TALAIRACH");
    EXPECT_TRUE(points.isModified());

    GiftiDataArray gda = makeFloatArray({1, 2, 3, 4, 5});
    EXPECT_EQ(gda.getDimensions(), (std::vector<int64_t>{5, 1}));
    EXPECT_EQ(gda.getNumberOfComponents(), 1);
    gda.setDimensions({});
    EXPECT_EQ(gda.getDimensions(), (std::vector<int64_t>{0, 0}));
    EXPECT_EQ(gda.getDataPointerFloat(), nullptr);

    GiftiDataArray doubles(NiftiIntentEnum::NIFTI_INTENT_NONE, NiftiDataTypeEnum::NIFTI_TYPE_FLOAT64, {4, 4},
                           GiftiEncodingEnum::ASCII);
    EXPECT_EQ(doubles.getDataSizeInBytes(), 0);
}

TEST(GiftiDataArray, RowsAndOffsets)
{
    GiftiDataArray gda = makeFloatArray({1, 2, 3, 4, 5, 6}, {3, 2});
    gda.addRows(2);
    EXPECT_EQ(gda.getDimensions(), (std::vector<int64_t>{5, 2}));
    const float* p = gda.getDataPointerFloat();
    EXPECT_EQ(std::vector<float>(p, p + 10), (std::vector<float>{1, 2, 3, 4, 5, 6, 0, 0, 0, 0}));

    GiftiDataArray four = makeFloatArray({0, 1, 2, 3, 4, 5, 6, 7}, {4, 2});
    four.deleteRows({1, 1, 0});
    EXPECT_EQ(four.getDimensions(), (std::vector<int64_t>{2, 2}));
    EXPECT_EQ(std::vector<float>(four.getDataPointerFloat(), four.getDataPointerFloat() + 4),
              (std::vector<float>{4, 5, 6, 7}));

    GiftiDataArray grid(NiftiIntentEnum::NIFTI_INTENT_NONE, NiftiDataTypeEnum::NIFTI_TYPE_FLOAT32, {3, 4},
                        GiftiEncodingEnum::ASCII);
    const int32_t idx[2] = {1, 2};
    EXPECT_EQ(grid.getDataOffset(idx), 6);
    grid.convertArrayIndexingOrder();
    EXPECT_EQ(grid.getDataOffset(idx), 7);
}

TEST(GiftiDataArray, CachedExtremesFollowDataChanges)
{
    GiftiDataArray gda = makeFloatArray({2.5f, std::numeric_limits<float>::quiet_NaN(), -1.0f});
    float mn = 0, mx = 0;
    gda.getMinMaxValuesFloat(mn, mx);
    EXPECT_EQ(mn, -1.0f);
    EXPECT_EQ(mx, 2.5f);
    // Callers that change data report it; the stale extremes must not survive that.
    const int32_t idx[2] = {0, 0};
    gda.setDataFloat32(idx, 10.0f);
    gda.setModified();
    gda.getMinMaxValuesFloat(mn, mx);
    EXPECT_EQ(mx, 10.0f);
    gda.getDataPointerFloat()[2] = -7.0f;
    gda.invalidateHistograms();
    gda.getMinMaxValuesFloat(mn, mx);
    EXPECT_EQ(mn, -7.0f);

    GiftiDataArray ints(NiftiIntentEnum::NIFTI_INTENT_LABEL, NiftiDataTypeEnum::NIFTI_TYPE_INT32, {3},
                        GiftiEncodingEnum::ASCII);
    ints.getDataPointerInt()[1] = 4;
    int32_t imin = 0, imax = 0;
    ints.getMinMaxValues(imin, imax);
    EXPECT_EQ(imax, 4);
    ints.getDataPointerInt()[2] = 9;
    ints.setModified();
    ints.getMinMaxValues(imin, imax);
    EXPECT_EQ(imax, 9);
}

TEST(GiftiDataArray, TransferLabelIndicesAndCopy)
{
    GiftiDataArray labels(NiftiIntentEnum::NIFTI_INTENT_LABEL, NiftiDataTypeEnum::NIFTI_TYPE_INT32, {3},
                          GiftiEncodingEnum::ASCII);
    int32_t* p = labels.getDataPointerInt();
    p[0] = 1;
    p[1] = 2;
    p[2] = 1;
    labels.transferLabelIndices({{1, 7}});
    EXPECT_EQ(std::vector<int32_t>(p, p + 3), (std::vector<int32_t>{7, 0, 7}));

    GiftiDataArray floats = makeFloatArray({1, 2});
    floats.transferLabelIndices({{1, 7}});
    EXPECT_EQ(floats.getDataPointerFloat()[0], 1.0f);

    floats.getMetaData()->set("Name", "a");
    floats.clearModified();
    floats.getHistogram(10);
    GiftiDataArray copy(floats);
    EXPECT_TRUE(copy.isModified());
    copy.getMetaData()->set("Name", "b");
    EXPECT_EQ(floats.getMetaData()->get("Name"), "a");
    EXPECT_NE(copy.getDataPointerFloat(), floats.getDataPointerFloat());
    EXPECT_EQ(copy.getDataPointerFloat()[1], 2.0f);
}

TEST(GiftiDataArray, ToStringLines)
{
    GiftiDataArray gda(NiftiIntentEnum::NIFTI_INTENT_SHAPE, NiftiDataTypeEnum::NIFTI_TYPE_FLOAT32, {100, 1},
                       GiftiEncodingEnum::ASCII);
    const QStringList lines = gda.toString().split('\n');
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines[0], "Data Array");
    EXPECT_EQ(lines[1], "   DataType=NIFTI_TYPE_FLOAT32");
    EXPECT_EQ(lines[2], "   Intent=NIFTI_INTENT_SHAPE");
    EXPECT_EQ(lines[3], "   Dimensions=100,1");
    EXPECT_TRUE(lines[4].startsWith("   MetaData="));
}

TEST(GiftiDataArrayEncoding, AsciiLayoutAndOneDimensionalReduction)
{
    GiftiDataArray gda = makeFloatArray({1.0f, 0.5f, 1000000.0f}, {3, 1});
    const std::string xml = writeArray(gda, GiftiEncodingEnum::ASCII);
    EXPECT_NE(xml.find("Dimensionality=\"1\""), std::string::npos);
    EXPECT_NE(xml.find("Dim0=\"3\""), std::string::npos);
    EXPECT_EQ(xml.find("Dim1="), std::string::npos);
    EXPECT_NE(xml.find("   <Data>\n      1 \n      0.5 \n      1e+06 \n   </Data>\n"), std::string::npos);
    EXPECT_EQ(gda.getDimensions(), (std::vector<int64_t>{3}));
    EXPECT_EQ(gda.getNumberOfComponents(), 1);
    EXPECT_EQ(xml.rfind("</DataArray>\n"), xml.size() - 13);
    // Attributes line up under the first one.
    EXPECT_NE(xml.find("<DataArray Intent=\"NIFTI_INTENT_SHAPE\"\n           DataType=\"NIFTI_TYPE_FLOAT32\""),
              std::string::npos);
}

TEST(GiftiDataArrayEncoding, Base64AndGzipTexts)
{
    GiftiDataArray two = makeFloatArray({1, 2});
    const std::string b2 = dataText(writeArray(two, GiftiEncodingEnum::BASE64_BINARY));
    EXPECT_EQ(b2.size(), 12u);
    EXPECT_EQ(b2.back(), '=');
    GiftiDataArray one = makeFloatArray({1});
    const std::string b1 = dataText(writeArray(one, GiftiEncodingEnum::BASE64_BINARY));
    EXPECT_EQ(b1.size(), 8u);
    EXPECT_EQ(b1.substr(6), "==");

    GiftiDataArray many = makeFloatArray(std::vector<float>(1000, 3.25f));
    const std::string gz = dataText(writeArray(many, GiftiEncodingEnum::GZIP_BASE64_BINARY));
    const QByteArray compressed = QByteArray::fromBase64(QByteArray::fromStdString(gz));
    ASSERT_FALSE(compressed.isEmpty());
    EXPECT_EQ(static_cast<unsigned char>(compressed[0]), 0x78);
    EXPECT_EQ(many.getEncoding(), GiftiEncodingEnum::GZIP_BASE64_BINARY);
}

TEST(GiftiDataArrayEncoding, ExternalPointsetAndEmptyArrays)
{
    GiftiDataArray gda = makeFloatArray({1, 2, 3});
    gda.setExternalFileInformation("x.gii.data", 40);
    std::ostringstream external;
    const std::string xml = writeArray(gda, GiftiEncodingEnum::EXTERNAL_FILE_BINARY, &external);
    EXPECT_EQ(external.str().size(), 12u);
    EXPECT_NE(xml.find("<Data></Data>"), std::string::npos);
    EXPECT_NE(xml.find("ExternalFileOffset=\"40\""), std::string::npos);

    GiftiDataArray points(NiftiIntentEnum::NIFTI_INTENT_POINTSET, NiftiDataTypeEnum::NIFTI_TYPE_FLOAT32, {1, 3},
                          GiftiEncodingEnum::ASCII);
    points.getMatrix(0)->setMatrixElement(0, 3, 25.0);
    const std::string pxml = writeArray(points, GiftiEncodingEnum::ASCII);
    EXPECT_NE(pxml.find("<DataSpace><![CDATA[NIFTI_XFORM_TALAIRACH]]></DataSpace>"), std::string::npos);
    EXPECT_NE(pxml.find("1 0 0 0 \n"), std::string::npos);
    EXPECT_EQ(pxml.find("25"), std::string::npos);

    GiftiDataArray empty(NiftiIntentEnum::NIFTI_INTENT_NONE);
    EXPECT_EQ(writeArray(empty, GiftiEncodingEnum::ASCII), "");

    GiftiDataArray doubles(NiftiIntentEnum::NIFTI_INTENT_NONE, NiftiDataTypeEnum::NIFTI_TYPE_FLOAT64, {2},
                           GiftiEncodingEnum::ASCII);
    EXPECT_EQ(exceptionText([&] { writeArray(doubles, GiftiEncodingEnum::BASE64_BINARY); }),
              "DataType NIFTI_TYPE_FLOAT64 not supported in GIFTI");
}

TEST(GiftiDataArrayDecoding, EncodingsRoundTripThroughText)
{
    const std::vector<float> values = {1.5f, -2.25f, 1e-7f, 3e8f, 0.0f, 42.0f};
    for (const auto encoding :
         {GiftiEncodingEnum::ASCII, GiftiEncodingEnum::BASE64_BINARY, GiftiEncodingEnum::GZIP_BASE64_BINARY}) {
        GiftiDataArray gda = makeFloatArray(values, {3, 2});
        const std::string text = dataText(writeArray(gda, encoding));
        GiftiDataArray back(NiftiIntentEnum::NIFTI_INTENT_SHAPE);
        back.readFromText(AString::fromStdString(text), GiftiDataArray::getSystemEndian(),
                          GiftiArrayIndexingOrderEnum::ROW_MAJOR_ORDER, NiftiDataTypeEnum::NIFTI_TYPE_FLOAT32, {3, 2},
                          encoding, "", 0, false);
        const float* p = back.getDataPointerFloat();
        for (size_t i = 0; i < values.size(); i++) {
            if (encoding == GiftiEncodingEnum::ASCII) {
                EXPECT_FLOAT_EQ(p[i], values[i]);
            } else {
                EXPECT_EQ(p[i], values[i]);
            }
        }
    }
}

TEST(GiftiDataArrayDecoding, ErrorsAndEdgeCases)
{
    auto read = [](GiftiDataArray& gda, const AString& text, GiftiEncodingEnum::Enum encoding,
                   std::vector<int64_t> dims, NiftiDataTypeEnum::Enum type = NiftiDataTypeEnum::NIFTI_TYPE_FLOAT32,
                   GiftiEndianEnum::Enum endian = GiftiDataArray::getSystemEndian(),
                   GiftiArrayIndexingOrderEnum::Enum order = GiftiArrayIndexingOrderEnum::ROW_MAJOR_ORDER) {
        gda.readFromText(text, endian, order, type, dims, encoding, "", 0, false);
    };
    {
        GiftiDataArray gda(NiftiIntentEnum::NIFTI_INTENT_NONE);
        EXPECT_EQ(exceptionText([&] { read(gda, "1 2", GiftiEncodingEnum::ASCII, {3}); }),
                  "premature end of ascii-encoded gifti array");
        read(gda, "1 2 3 4", GiftiEncodingEnum::ASCII, {3});
        EXPECT_EQ(gda.getDataPointerFloat()[2], 3.0f);
        EXPECT_EQ(exceptionText([&] { read(gda, "1 x 3", GiftiEncodingEnum::ASCII, {3}); }),
                  "premature end of ascii-encoded gifti array");
        EXPECT_EQ(exceptionText([&] { read(gda, "1", GiftiEncodingEnum::ASCII, {}); }),
                  "Data array has no dimensions.");
    }
    {
        // Line breaks and indentation are skipped; any other character outside the alphabet ends decoding,
        // two whole groups decoding before it.
        GiftiDataArray gda(NiftiIntentEnum::NIFTI_INTENT_NONE);
        EXPECT_EQ(exceptionText([&] { read(gda, "AAAAAAAA\nAAAAAAAA", GiftiEncodingEnum::BASE64_BINARY, {3}); }), "");
        EXPECT_EQ(exceptionText([&] { read(gda, "AAAAAAAA*AAAAAAAA", GiftiEncodingEnum::BASE64_BINARY, {3}); }),
                  "Decoding of Base64 Binary data failed.\nDecoded 6 bytes but should be 12 bytes.");
    }
    {
        // Big-endian INT32 1 and 256 in Base64.
        const QByteArray bytes("\x00\x00\x00\x01\x00\x00\x01\x00", 8);
        GiftiDataArray gda(NiftiIntentEnum::NIFTI_INTENT_LABEL);
        read(gda, AString::fromLatin1(bytes.toBase64()), GiftiEncodingEnum::BASE64_BINARY, {2},
             NiftiDataTypeEnum::NIFTI_TYPE_INT32, GiftiEndianEnum::ENDIAN_BIG);
        EXPECT_EQ(gda.getDataPointerInt()[0], 1);
        EXPECT_EQ(gda.getDataPointerInt()[1], 256);
        EXPECT_EQ(gda.getEndian(), GiftiDataArray::getSystemEndian());
        read(gda, "7 8", GiftiEncodingEnum::ASCII, {2}, NiftiDataTypeEnum::NIFTI_TYPE_INT32,
             GiftiEndianEnum::ENDIAN_BIG);
        EXPECT_EQ(gda.getDataPointerInt()[1], 8);
    }
    {
        GiftiDataArray labels(NiftiIntentEnum::NIFTI_INTENT_LABEL);
        read(labels, "2.7 -1.2", GiftiEncodingEnum::ASCII, {2});
        EXPECT_EQ(labels.getDataType(), NiftiDataTypeEnum::NIFTI_TYPE_INT32);
        EXPECT_EQ(labels.getDataPointerInt()[0], 2);
        EXPECT_EQ(labels.getDataPointerInt()[1], -1);
        GiftiDataArray points(NiftiIntentEnum::NIFTI_INTENT_POINTSET);
        read(points, "1 2 3", GiftiEncodingEnum::ASCII, {1, 3}, NiftiDataTypeEnum::NIFTI_TYPE_INT32);
        EXPECT_EQ(points.getDataType(), NiftiDataTypeEnum::NIFTI_TYPE_INT32);
    }
    {
        GiftiDataArray gda(NiftiIntentEnum::NIFTI_INTENT_NONE);
        read(gda, "1 2 3 4 5 6", GiftiEncodingEnum::ASCII, {2, 3}, NiftiDataTypeEnum::NIFTI_TYPE_FLOAT32,
             GiftiDataArray::getSystemEndian(), GiftiArrayIndexingOrderEnum::COLUMN_MAJOR_ORDER);
        const float* p = gda.getDataPointerFloat();
        EXPECT_EQ(std::vector<float>(p, p + 6), (std::vector<float>{1, 3, 5, 2, 4, 6}));
        EXPECT_EQ(gda.getArrayIndexingOrder(), GiftiArrayIndexingOrderEnum::ROW_MAJOR_ORDER);
    }
    {
        // Extents from a file that cannot be backed by the text are refused before allocating.
        GiftiDataArray gda(NiftiIntentEnum::NIFTI_INTENT_NONE);
        EXPECT_EQ(exceptionText([&] {
                      read(gda, "1", GiftiEncodingEnum::ASCII, {2000000000, 2000000000});
                  }),
                  "Data array dimensions 2000000000,2000000000 are too large.");
        EXPECT_EQ(exceptionText([&] { read(gda, "1", GiftiEncodingEnum::ASCII, {-3}); }),
                  "Data array has a negative dimension (-3).");
        EXPECT_EQ(exceptionText([&] { read(gda, "AAAA", GiftiEncodingEnum::GZIP_BASE64_BINARY, {100000000}); }),
                  "Decompression of Binary data failed.\nUncompressed 0 bytes but should be 400000000 bytes.");
    }
}

TEST(GiftiDataArrayDecoding, ExternalFileErrors)
{
    QTemporaryDir dir;
    const AString missing = dir.path() + "/missing.data";
    GiftiDataArray gda(NiftiIntentEnum::NIFTI_INTENT_NONE);
    EXPECT_EQ(exceptionText([&] {
                  gda.readFromText("", GiftiDataArray::getSystemEndian(), GiftiArrayIndexingOrderEnum::ROW_MAJOR_ORDER,
                                   NiftiDataTypeEnum::NIFTI_TYPE_FLOAT32, {2}, GiftiEncodingEnum::EXTERNAL_FILE_BINARY,
                                   missing, 0, false);
              }),
              "Error opening \"" + missing.toStdString() + "\"");
    const AString present = dir.path() + "/present.data";
    {
        QFile f(present);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const float values[3] = {1, 2, 3};
        f.write(reinterpret_cast<const char*>(values), sizeof(values));
    }
    gda.readFromText("", GiftiDataArray::getSystemEndian(), GiftiArrayIndexingOrderEnum::ROW_MAJOR_ORDER,
                     NiftiDataTypeEnum::NIFTI_TYPE_FLOAT32, {2}, GiftiEncodingEnum::EXTERNAL_FILE_BINARY, present, 4,
                     false);
    EXPECT_EQ(gda.getDataPointerFloat()[0], 2.0f);
    EXPECT_EQ(exceptionText([&] {
                  gda.readFromText("", GiftiDataArray::getSystemEndian(), GiftiArrayIndexingOrderEnum::ROW_MAJOR_ORDER,
                                   NiftiDataTypeEnum::NIFTI_TYPE_FLOAT32, {2}, GiftiEncodingEnum::EXTERNAL_FILE_BINARY,
                                   present, 8, false);
              }),
              "Tried to read 8 from 8 but failed");
    EXPECT_EQ(exceptionText([&] {
                  gda.readFromText("", GiftiDataArray::getSystemEndian(), GiftiArrayIndexingOrderEnum::ROW_MAJOR_ORDER,
                                   NiftiDataTypeEnum::NIFTI_TYPE_FLOAT32, {2}, GiftiEncodingEnum::EXTERNAL_FILE_BINARY,
                                   "", 0, false);
              }),
              "External file name is empty.");
}

TEST(GiftiDataArrayConversion, DataTypesSaturateInsteadOfUndefinedBehaviour)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    GiftiDataArray gda = makeFloatArray({300.7f, -1.5f, nan, 1e20f, -1e20f});
    GiftiDataArray toBytes(gda);
    toBytes.convertToDataType(NiftiDataTypeEnum::NIFTI_TYPE_UINT8);
    const uint8_t* b = toBytes.getDataPointerUByte();
    EXPECT_EQ(b[0], 44);
    EXPECT_EQ(b[1], 255);
    EXPECT_EQ(b[2], 0);
    EXPECT_EQ(b[3], 255); // INT32_MAX, low byte
    EXPECT_EQ(b[4], 0);   // INT32_MIN, low byte

    gda.convertToDataType(NiftiDataTypeEnum::NIFTI_TYPE_INT32);
    const int32_t* p = gda.getDataPointerInt();
    EXPECT_EQ(p[0], 300);
    EXPECT_EQ(p[1], -1);
    EXPECT_EQ(p[2], 0);
    EXPECT_EQ(p[3], std::numeric_limits<int32_t>::max());
    EXPECT_EQ(p[4], std::numeric_limits<int32_t>::min());

    GiftiDataArray ints(NiftiIntentEnum::NIFTI_INTENT_NONE, NiftiDataTypeEnum::NIFTI_TYPE_INT32, {1},
                        GiftiEncodingEnum::ASCII);
    ints.getDataPointerInt()[0] = 16777217;
    ints.convertToDataType(NiftiDataTypeEnum::NIFTI_TYPE_FLOAT32);
    EXPECT_EQ(ints.getDataPointerFloat()[0], 16777216.0f);
}

TEST(GiftiDataArrayConversion, IndexOrder)
{
    GiftiDataArray square = makeFloatArray({1, 2, 3, 4, 5, 6, 7, 8, 9}, {3, 3});
    square.convertArrayIndexingOrder();
    const float* p = square.getDataPointerFloat();
    EXPECT_EQ(std::vector<float>(p, p + 9), (std::vector<float>{1, 4, 7, 2, 5, 8, 3, 6, 9}));
    EXPECT_EQ(square.getArrayIndexingOrder(), GiftiArrayIndexingOrderEnum::COLUMN_MAJOR_ORDER);

    GiftiDataArray cube(NiftiIntentEnum::NIFTI_INTENT_NONE, NiftiDataTypeEnum::NIFTI_TYPE_FLOAT32, {2, 2, 2},
                        GiftiEncodingEnum::ASCII);
    EXPECT_EQ(exceptionText([&] { cube.convertArrayIndexingOrder(); }),
              "Row/Column Major order conversion unavailable for arrays with dimensions greater than two.");
}
