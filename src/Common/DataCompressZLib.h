#pragma once

#include <cstdint>

#include "PelioObject.h"

namespace pelio {

/// Whole-buffer compression in the zlib format.
class DataCompressZLib : public PelioObject
{
public:
    DataCompressZLib();
    ~DataCompressZLib() override;

    void setCompressionLevel(int level);
    int getCompressionLevel() const { return m_compressionLevel; }

    uint64_t compressData(const unsigned char* input, uint64_t inputLength, unsigned char* output,
                          uint64_t outputCapacity);

    uint64_t uncompressData(const unsigned char* input, uint64_t inputLength, unsigned char* output,
                            uint64_t expectedLength);

    static uint64_t getMaximumCompressionSpace(uint64_t length);

private:
    /// -1 asks zlib for its default level
    int m_compressionLevel;
};

} // namespace pelio
