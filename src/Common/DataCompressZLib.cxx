#include "DataCompressZLib.h"

#include <zlib.h>

#include "MathFunctions.h"

using namespace pelio;

DataCompressZLib::DataCompressZLib() : m_compressionLevel(-1) {}

DataCompressZLib::~DataCompressZLib() {}

void DataCompressZLib::setCompressionLevel(int level)
{
    m_compressionLevel = MathFunctions::clamp(level, 0, 9);
}

uint64_t DataCompressZLib::compressData(const unsigned char* input, uint64_t inputLength, unsigned char* output,
                                        uint64_t outputCapacity)
{
    uLongf destLength = static_cast<uLongf>(outputCapacity);
    const int level = (m_compressionLevel < 0) ? Z_DEFAULT_COMPRESSION : m_compressionLevel;
    const int result = compress2(output, &destLength, input, static_cast<uLong>(inputLength), level);
    if (result != Z_OK) {
        return 0;
    }
    return destLength;
}

uint64_t DataCompressZLib::uncompressData(const unsigned char* input, uint64_t inputLength, unsigned char* output,
                                          uint64_t expectedLength)
{
    uLongf destLength = static_cast<uLongf>(expectedLength);
    const int result = uncompress(output, &destLength, input, static_cast<uLong>(inputLength));
    if ((result != Z_OK) || (destLength != expectedLength)) {
        return 0;
    }
    return expectedLength;
}

uint64_t DataCompressZLib::getMaximumCompressionSpace(uint64_t length)
{
    return length + (length + 999) / 1000 + 12;
}
