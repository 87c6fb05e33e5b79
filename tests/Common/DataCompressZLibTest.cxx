#include <gtest/gtest.h>

#include <vector>

#include <zlib.h>

#include "DataCompressZLib.h"

using namespace pelio;

namespace {

std::vector<unsigned char> sampleData(size_t n)
{
    std::vector<unsigned char> data(n);
    for (size_t i = 0; i < n; i++) {
        data[i] = static_cast<unsigned char>((i % 251) ^ (i / 1000));
    }
    return data;
}

} // namespace

TEST(DataCompressZLib, RoundTripAtEveryLevelIsZlibFormat)
{
    const std::vector<unsigned char> data = sampleData(100000);
    for (int level = -1; level <= 9; level++) {
        DataCompressZLib z;
        if (level >= 0) {
            z.setCompressionLevel(level);
        }
        std::vector<unsigned char> packed(DataCompressZLib::getMaximumCompressionSpace(data.size()));
        const uint64_t packedLength = z.compressData(data.data(), data.size(), packed.data(), packed.size());
        ASSERT_GT(packedLength, 0u) << level;

        // an independent inflate reads it
        std::vector<unsigned char> viaZlib(data.size());
        uLongf outLength = viaZlib.size();
        ASSERT_EQ(uncompress(viaZlib.data(), &outLength, packed.data(), packedLength), Z_OK);
        EXPECT_EQ(viaZlib, data);

        std::vector<unsigned char> out(data.size());
        EXPECT_EQ(z.uncompressData(packed.data(), packedLength, out.data(), out.size()), data.size());
        EXPECT_EQ(out, data);
    }
}

TEST(DataCompressZLib, FailuresReturnZero)
{
    const std::vector<unsigned char> data = sampleData(5000);
    DataCompressZLib z;
    std::vector<unsigned char> tooSmall(10);
    EXPECT_EQ(z.compressData(data.data(), data.size(), tooSmall.data(), tooSmall.size()), 0u);

    std::vector<unsigned char> packed(DataCompressZLib::getMaximumCompressionSpace(data.size()));
    const uint64_t packedLength = z.compressData(data.data(), data.size(), packed.data(), packed.size());
    ASSERT_GT(packedLength, 0u);
    std::vector<unsigned char> out(data.size() + 100);
    EXPECT_EQ(z.uncompressData(packed.data(), packedLength, out.data(), data.size() + 100), 0u)
        << "expected length larger than the true size";
    EXPECT_EQ(z.uncompressData(packed.data(), packedLength, out.data(), data.size() - 1), 0u);
    packed[packedLength / 2] ^= 0x55;
    EXPECT_EQ(z.uncompressData(packed.data(), packedLength, out.data(), data.size()), 0u);
}

TEST(DataCompressZLib, LevelAndSpace)
{
    DataCompressZLib z;
    EXPECT_EQ(z.getCompressionLevel(), -1);
    z.setCompressionLevel(12);
    EXPECT_EQ(z.getCompressionLevel(), 9);
    z.setCompressionLevel(-5);
    EXPECT_EQ(z.getCompressionLevel(), 0);

    EXPECT_EQ(DataCompressZLib::getMaximumCompressionSpace(0), 12u);
    EXPECT_EQ(DataCompressZLib::getMaximumCompressionSpace(1), 14u);
    EXPECT_EQ(DataCompressZLib::getMaximumCompressionSpace(1000), 1013u);
    EXPECT_EQ(DataCompressZLib::getMaximumCompressionSpace(1001), 1015u);
}
