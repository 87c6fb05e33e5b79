#include "GiftiDataCodec.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>

#include <zlib.h>

#include "Base64.h"
#include "ByteSwapping.h"
#include "DataCompressZLib.h"
#include "GiftiException.h"
#include "GiftiXmlElements.h"
#include "XmlWriter.h"

using namespace pelio;

namespace {

const float LARGEST_FLOAT = std::numeric_limits<float>::max();

/// Largest array accepted from a file: 2^40 bytes.
const int64_t MAXIMUM_ARRAY_BYTES = int64_t(1) << 40;

bool isAsciiSpace(const char c)
{
    return (c == ' ') || (c == '\n') || (c == '\r') || (c == '\t') || (c == '\v') || (c == '\f');
}

/// Appends a float as QString::number(value, 'g', 6) would, without the QString round trip.
void appendFloatText(std::string& out, const float value)
{
    if (std::isnan(value)) {
        out += "nan";
        return;
    }
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof(buffer), static_cast<double>(value), std::chars_format::general, 6);
    out.append(buffer, result.ptr);
}

void appendIntText(std::string& out, const int64_t value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    out.append(buffer, result.ptr);
}

[[noreturn]] void throwBadNumber(const char* token, const char* end, const int64_t index,
                                 const NiftiDataTypeEnum::Enum dataType, const bool outOfRange)
{
    const char* stop = token;
    while ((stop < end) && !isAsciiSpace(*stop) && (stop - token < 40)) {
        stop++;
    }
    throw GiftiException("ASCII value \"" + AString::fromUtf8(token, static_cast<qsizetype>(stop - token)) +
                         "\" of element " + AString::number(index) +
                         (outOfRange ? " does not fit " : " is not a number of type ") +
                         NiftiDataTypeEnum::toName(dataType) + ".");
}

[[noreturn]] void throwInflateFailed(const int64_t dataSize)
{
    throw GiftiException("Decompression of Binary data failed.\nUncompressed 0 bytes but should be " +
                         AString::number(dataSize) + " bytes.");
}

} // namespace

uint32_t GiftiDataCodec::elementSize(const NiftiDataTypeEnum::Enum dataType)
{
    switch (dataType) {
    case NiftiDataTypeEnum::NIFTI_TYPE_UINT8:
        return 1;
    case NiftiDataTypeEnum::NIFTI_TYPE_INT32:
    case NiftiDataTypeEnum::NIFTI_TYPE_FLOAT32:
        return 4;
    default:
        return 0;
    }
}

void GiftiDataCodec::throwUnsupportedDataType(const NiftiDataTypeEnum::Enum dataType)
{
    throw GiftiException("DataType " + NiftiDataTypeEnum::toName(dataType) + " not supported in GIFTI");
}

int64_t GiftiDataCodec::checkedElementCount(const std::vector<int64_t>& dimensions)
{
    int64_t numberOfElements = dimensions.empty() ? 0 : 1;
    for (const int64_t d : dimensions) {
        if (d < 0) {
            throw GiftiException("Data array has a negative dimension (" + AString::number(d) + ").");
        }
        if ((d > 0) && (numberOfElements > MAXIMUM_ARRAY_BYTES / d)) {
            throw GiftiException("Data array dimensions " + AString::fromNumbers(dimensions, ",") + " are too large.");
        }
        numberOfElements *= d;
    }
    return numberOfElements;
}

void GiftiDataCodec::checkDimensionsAgainstText(const char* text, const int64_t textLength,
                                                const int64_t numberOfElements, const NiftiDataTypeEnum::Enum dataType,
                                                const GiftiEncodingEnum::Enum encoding)
{
    const int64_t dataSize = numberOfElements * elementSize(dataType);
    switch (encoding) {
    case GiftiEncodingEnum::ASCII:
        // Every number takes at least one character.
        if (numberOfElements > textLength) {
            throw GiftiException("premature end of ascii-encoded gifti array");
        }
        break;
    case GiftiEncodingEnum::BASE64_BINARY:
        if (dataSize > Base64::maximumDecodedLength(textLength)) {
            std::vector<unsigned char> scratch(Base64::maximumDecodedLength(textLength) + 3);
            const int64_t decoded = Base64::decodeSkippingWhitespace(text, textLength, scratch.data(),
                                                                     static_cast<int64_t>(scratch.size()));
            throw GiftiException("Decoding of Base64 Binary data failed.\nDecoded " + AString::number(decoded) +
                                 " bytes but should be " + AString::number(dataSize) + " bytes.");
        }
        break;
    case GiftiEncodingEnum::GZIP_BASE64_BINARY:
        // zlib cannot expand data by more than about 1032 to 1.
        if (dataSize > Base64::maximumDecodedLength(textLength) * 1100 + 4096) {
            throwInflateFailed(dataSize);
        }
        break;
    case GiftiEncodingEnum::EXTERNAL_FILE_BINARY:
        break;
    }
}

void GiftiDataCodec::decodeAscii(const char* text, const int64_t textLength, const NiftiDataTypeEnum::Enum dataType,
                                 const int64_t numberOfElements, uint8_t* output)
{
    const char* pos = text;
    const char* end = text + textLength;
    auto fail = []() { throw GiftiException("premature end of ascii-encoded gifti array"); };
    for (int64_t i = 0; i < numberOfElements; i++) {
        while ((pos < end) && isAsciiSpace(*pos)) {
            pos++;
        }
        if (pos >= end) {
            fail();
        }
        const char* token = pos;
        // A leading plus sign is valid stream input but not for from_chars.
        if ((*pos == '+') && (pos + 1 < end) && (pos[1] != '-') && (pos[1] != '+')) {
            pos++;
        }
        if (dataType == NiftiDataTypeEnum::NIFTI_TYPE_FLOAT32) {
            float value = 0.0f;
            const auto result = std::from_chars(pos, end, value);
            if (result.ec == std::errc::invalid_argument) {
                fail();
            }
            if (result.ec == std::errc::result_out_of_range) {
                // Stream parsing saturates too large magnitudes and flushes tiny ones.
                const double d = std::strtod(std::string(pos, result.ptr).c_str(), nullptr);
                value = static_cast<float>(
                    std::clamp(d, -static_cast<double>(LARGEST_FLOAT), static_cast<double>(LARGEST_FLOAT)));
                if (std::fabs(d) < 1.0) {
                    value = 0.0f;
                }
            }
            pos = result.ptr;
            if ((pos < end) && !isAsciiSpace(*pos)) {
                throwBadNumber(token, end, i, dataType, false);
            }
            std::memcpy(output + i * 4, &value, 4);
        } else {
            int64_t value = 0;
            const auto result = std::from_chars(pos, end, value);
            if (result.ec == std::errc::invalid_argument) {
                fail();
            }
            const bool trailing = (result.ptr < end) && !isAsciiSpace(*result.ptr);
            if (trailing) {
                throwBadNumber(token, end, i, dataType, false);
            }
            pos = result.ptr;
            if (dataType == NiftiDataTypeEnum::NIFTI_TYPE_INT32) {
                if ((result.ec != std::errc()) || (value < std::numeric_limits<int32_t>::min()) ||
                    (value > std::numeric_limits<int32_t>::max())) {
                    throwBadNumber(token, end, i, dataType, true);
                }
                const int32_t v = static_cast<int32_t>(value);
                std::memcpy(output + i * 4, &v, 4);
            } else {
                if ((result.ec != std::errc()) || (value < 0) || (value > 255)) {
                    throwBadNumber(token, end, i, dataType, true);
                }
                output[i] = static_cast<uint8_t>(value);
            }
        }
    }
}

void GiftiDataCodec::decodeBase64(const char* text, const int64_t textLength, uint8_t* output, const int64_t dataSize)
{
    const int64_t decoded = Base64::decodeSkippingWhitespace(text, textLength, output, dataSize);
    if (decoded != dataSize) {
        throw GiftiException("Decoding of Base64 Binary data failed.\nDecoded " + AString::number(decoded) +
                             " bytes but should be " + AString::number(dataSize) + " bytes.");
    }
}

void GiftiDataCodec::decodeGZipBase64(const char* text, const int64_t textLength, GiftiByteBuffer& output,
                                      const int64_t dataSize)
{
    GiftiByteBuffer work(Base64::maximumDecodedLength(textLength) + 3);
    const int64_t decoded =
        Base64::decodeSkippingWhitespace(text, textLength, work.data(), static_cast<int64_t>(work.size()));
    if (decoded <= 0) {
        throw GiftiException("Decoding of GZip Base64 Binary data failed.Decoded 0 bytes but should be " +
                             AString::number(dataSize) + " bytes.");
    }
    output.clear();
    if (dataSize <= 0) {
        return;
    }

    z_stream stream;
    std::memset(&stream, 0, sizeof(stream));
    if (inflateInit(&stream) != Z_OK) {
        throwInflateFailed(dataSize);
    }
    struct StreamEnd
    {
        z_stream* s;
        ~StreamEnd() { inflateEnd(s); }
    } streamEnd{&stream};

    // Room for what compressed data of this size plausibly holds; more only as inflated bytes arrive.
    const int64_t firstGuess = std::max<int64_t>(int64_t(1) << 16, decoded * 4);
    output.resize(static_cast<size_t>(std::min(dataSize, firstGuess)));
    const unsigned char* input = work.data();
    int64_t inputLeft = decoded;
    int64_t produced = 0;
    for (;;) {
        if (stream.avail_in == 0 && inputLeft > 0) {
            const uInt chunk = static_cast<uInt>(std::min<int64_t>(inputLeft, UINT_MAX));
            stream.next_in = const_cast<unsigned char*>(input);
            stream.avail_in = chunk;
            input += chunk;
            inputLeft -= chunk;
        }
        if (produced == static_cast<int64_t>(output.size())) {
            if (produced == dataSize) {
                // Full: the stream may only end here, without a byte more.
                unsigned char extra = 0;
                stream.next_out = &extra;
                stream.avail_out = 1;
                const int result = inflate(&stream, Z_NO_FLUSH);
                if ((result == Z_STREAM_END) && (stream.avail_out == 1)) {
                    return;
                }
                if ((stream.avail_out == 0) || (result == Z_OK)) {
                    throw GiftiException("Decompression of Binary data failed.\nThe data inflate to more than the " +
                                         AString::number(dataSize) + " bytes that the dimensions give.");
                }
                throwInflateFailed(dataSize);
            }
            output.resize(static_cast<size_t>(std::min(dataSize, produced * 2)));
        }
        const int64_t room = static_cast<int64_t>(output.size()) - produced;
        const uInt outChunk = static_cast<uInt>(std::min<int64_t>(room, UINT_MAX));
        stream.next_out = output.data() + produced;
        stream.avail_out = outChunk;
        const int result = inflate(&stream, Z_NO_FLUSH);
        produced += outChunk - stream.avail_out;
        if (result == Z_STREAM_END) {
            break;
        }
        if ((result != Z_OK) && (result != Z_BUF_ERROR)) {
            throwInflateFailed(dataSize);
        }
        if ((stream.avail_in == 0) && (inputLeft == 0) && (stream.avail_out > 0)) {
            // Input ended before the stream did.
            throwInflateFailed(dataSize);
        }
    }
    if (produced != dataSize) {
        throwInflateFailed(dataSize);
    }
}

void GiftiDataCodec::checkExternalFile(const AString& fileName, const int64_t offset, const int64_t dataSize,
                                       const NiftiDataTypeEnum::Enum dataType)
{
    if (fileName.isEmpty()) {
        throw GiftiException("External file name is empty.");
    }
    std::ifstream file(fileName.toLocal8Bit().toStdString(), std::ios::in | std::ios::binary);
    if (!file.good()) {
        throw GiftiException("Error opening \"" + fileName + "\"");
    }
    bool seekOk = (offset >= 0);
    int64_t fileSize = 0;
    if (seekOk) {
        file.seekg(0, std::ios::end);
        fileSize = static_cast<int64_t>(file.tellg());
        seekOk = !file.fail() && (fileSize >= 0);
    }
    if (!seekOk) {
        throw GiftiException("Error seeking to \"" + AString::number(offset) + "\" in \"" + fileName + "\"");
    }
    if (elementSize(dataType) == 0) {
        throwUnsupportedDataType(dataType);
    }
    // The file must hold the block before anything is allocated for it.
    if ((offset > fileSize) || (dataSize > fileSize - offset)) {
        throw GiftiException("Tried to read " + AString::number(dataSize) + " from " + AString::number(offset) +
                             " but failed");
    }
}

void GiftiDataCodec::readExternalFile(const AString& fileName, const int64_t offset, uint8_t* output,
                                      const int64_t dataSize)
{
    std::ifstream file(fileName.toLocal8Bit().toStdString(), std::ios::in | std::ios::binary);
    if (!file.good()) {
        throw GiftiException("Error opening \"" + fileName + "\"");
    }
    file.seekg(offset, std::ios::beg);
    if (file.fail()) {
        throw GiftiException("Error seeking to \"" + AString::number(offset) + "\" in \"" + fileName + "\"");
    }
    file.read(reinterpret_cast<char*>(output), dataSize);
    if (file.gcount() != dataSize) {
        throw GiftiException("Tried to read " + AString::number(dataSize) + " from " + AString::number(offset) +
                             " but failed");
    }
}

void GiftiDataCodec::swapBytes(uint8_t* data, const int64_t numberOfBytes, const NiftiDataTypeEnum::Enum dataType)
{
    if ((dataType == NiftiDataTypeEnum::NIFTI_TYPE_INT32) || (dataType == NiftiDataTypeEnum::NIFTI_TYPE_FLOAT32)) {
        ByteSwapping::swapElements(data, 4, numberOfBytes / 4);
    }
}

void GiftiDataCodec::convertIndexingOrder(uint8_t* data, const std::vector<int64_t>& dimensions, const uint32_t size,
                                          const GiftiArrayIndexingOrderEnum::Enum fromOrder)
{
    if (dimensions.size() != 2) {
        return;
    }
    const int64_t numRows = dimensions[0];
    const int64_t numCols = dimensions[1];
    if ((numRows == 1) || (numCols == 1)) {
        return;
    }
    if (numRows == numCols) {
        for (int64_t i = 0; i < numRows; i++) {
            for (int64_t j = 0; j < i; j++) {
                std::swap_ranges(data + (i * numCols + j) * size, data + (i * numCols + j + 1) * size,
                                 data + (j * numCols + i) * size);
            }
        }
        return;
    }
    const std::vector<uint8_t> copy(data, data + numRows * numCols * size);
    const bool fromColumnMajor = (fromOrder == GiftiArrayIndexingOrderEnum::COLUMN_MAJOR_ORDER);
    for (int64_t i = 0; i < numRows; i++) {
        for (int64_t j = 0; j < numCols; j++) {
            const int64_t columnMajor = i + j * numRows;
            const int64_t rowMajor = i * numCols + j;
            const int64_t from = fromColumnMajor ? columnMajor : rowMajor;
            const int64_t to = fromColumnMajor ? rowMajor : columnMajor;
            std::memcpy(data + to * size, copy.data() + from * size, size);
        }
    }
}

void GiftiDataCodec::writeDataElement(std::ostream& stream, XmlWriter& xmlWriter,
                                      std::ostream* externalFileOutputStream, const GiftiEncodingEnum::Enum encoding,
                                      const NiftiDataTypeEnum::Enum dataType, const std::vector<int64_t>& dimensions,
                                      const uint8_t* data, const int64_t totalBytes)
{
    const bool supported = (elementSize(dataType) > 0);
    switch (encoding) {
    case GiftiEncodingEnum::ASCII: {
        xmlWriter.writeStartElement(GiftiXmlElements::TAG_DATA);
        const int64_t numRows = dimensions[0];
        int64_t valuesPerRow = 1;
        for (size_t d = 1; d < dimensions.size(); d++) {
            valuesPerRow *= dimensions[d];
        }
        std::string line;
        for (int64_t r = 0; r < numRows; r++) {
            line.assign(6, ' ');
            if (!supported) {
                stream.write(line.data(), static_cast<std::streamsize>(line.size()));
                throwUnsupportedDataType(dataType);
            }
            const int64_t first = r * valuesPerRow;
            for (int64_t i = first; i < first + valuesPerRow; i++) {
                switch (dataType) {
                case NiftiDataTypeEnum::NIFTI_TYPE_FLOAT32: {
                    float v;
                    std::memcpy(&v, data + i * 4, 4);
                    appendFloatText(line, v);
                    break;
                }
                case NiftiDataTypeEnum::NIFTI_TYPE_INT32: {
                    int32_t v;
                    std::memcpy(&v, data + i * 4, 4);
                    appendIntText(line, v);
                    break;
                }
                default:
                    appendIntText(line, data[i]);
                    break;
                }
                line += ' ';
            }
            line += '\n';
            stream.write(line.data(), static_cast<std::streamsize>(line.size()));
        }
        xmlWriter.writeEndElement();
        break;
    }
    case GiftiEncodingEnum::BASE64_BINARY:
    case GiftiEncodingEnum::GZIP_BASE64_BINARY: {
        if (!supported) {
            throwUnsupportedDataType(dataType);
        }
        const unsigned char* bytes = data;
        int64_t numBytes = totalBytes;
        std::vector<unsigned char> compressed;
        if (encoding == GiftiEncodingEnum::GZIP_BASE64_BINARY) {
            DataCompressZLib compressor;
            compressed.resize(DataCompressZLib::getMaximumCompressionSpace(totalBytes));
            numBytes =
                static_cast<int64_t>(compressor.compressData(bytes, totalBytes, compressed.data(), compressed.size()));
            bytes = compressed.data();
        }
        std::vector<unsigned char> text(((numBytes + 2) / 3) * 4 + 1);
        const int64_t textLength = Base64::encode(bytes, numBytes, text.data(), false);
        // The text can be huge: it bypasses the writer's character filtering (Base64 needs none).
        stream << "   <" << GiftiXmlElements::TAG_DATA.toStdString() << ">";
        stream.write(reinterpret_cast<const char*>(text.data()), textLength);
        stream << "</" << GiftiXmlElements::TAG_DATA.toStdString() << ">\n";
        break;
    }
    case GiftiEncodingEnum::EXTERNAL_FILE_BINARY: {
        if (!supported) {
            throwUnsupportedDataType(dataType);
        }
        if (externalFileOutputStream == nullptr) {
            throw GiftiException("No output stream for external file.");
        }
        externalFileOutputStream->write(reinterpret_cast<const char*>(data), totalBytes);
        if (externalFileOutputStream->bad()) {
            throw GiftiException("Output stream for external file reports its status as bad.");
        }
        xmlWriter.writeElementNoSpace(GiftiXmlElements::TAG_DATA, "");
        break;
    }
    }
}
