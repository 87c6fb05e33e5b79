#include <gtest/gtest.h>

#include <algorithm>
#include <complex>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "ByteSwapping.h"

using namespace pelio;

namespace {

std::vector<unsigned char> bytesOf(const void* data, const std::size_t n)
{
    const unsigned char* p = static_cast<const unsigned char*>(data);
    return std::vector<unsigned char>(p, p + n);
}

} // namespace

TEST(ByteSwapping, SingleValuesOfEachWidth)
{
    uint16_t u16 = 0x1234;
    ByteSwapping::swap(u16);
    EXPECT_EQ(u16, 0x3412);

    EXPECT_EQ(ByteSwapping::swapped<int32_t>(0x01020304), 0x04030201);
    EXPECT_EQ(ByteSwapping::swapped<uint64_t>(0x0102030405060708ULL), 0x0807060504030201ULL);
    EXPECT_EQ(ByteSwapping::swapped<int8_t>(-5), -5);

    // Negative values keep their bit pattern through a round trip.
    const int16_t negative = -2;
    EXPECT_EQ(ByteSwapping::swapped<int16_t>(negative), static_cast<int16_t>(0xFEFF));
    EXPECT_EQ(ByteSwapping::swapped(ByteSwapping::swapped(negative)), negative);

    // A float swapped reads back bit-exact, NaN payloads included.
    const float values[] = {1.5f, -0.0f, std::numeric_limits<float>::quiet_NaN(),
                            std::numeric_limits<float>::denorm_min()};
    for (const float v : values) {
        const float back = ByteSwapping::swapped(ByteSwapping::swapped(v));
        EXPECT_EQ(bytesOf(&back, sizeof back), bytesOf(&v, sizeof v));
    }
    const float one = 1.0f;
    const float swappedOne = ByteSwapping::swapped(one);
    std::vector<unsigned char> reversed = bytesOf(&one, 4);
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(bytesOf(&swappedOne, 4), reversed);
}

TEST(ByteSwapping, ArraysSwapEachElementInPlace)
{
    int32_t fixed[3] = {1, 2, 0x7F000000};
    ByteSwapping::swapArray(fixed);
    EXPECT_EQ(fixed[0], 0x01000000);
    EXPECT_EQ(fixed[1], 0x02000000);
    EXPECT_EQ(fixed[2], 0x7F);

    std::vector<double> doubles{1.0, -2.5, 1e300};
    const std::vector<double> original = doubles;
    ByteSwapping::swapArray(doubles.data(), static_cast<int64_t>(doubles.size()));
    for (std::size_t i = 0; i < doubles.size(); ++i) {
        EXPECT_EQ(doubles[i], ByteSwapping::swapped(original[i])) << i;
    }
    ByteSwapping::swapArray(doubles.data(), static_cast<int64_t>(doubles.size()));
    EXPECT_EQ(doubles, original);
}

TEST(ByteSwapping, ComplexValuesSwapPerComponent)
{
    // Complex data is stored as real then imaginary part, each in file byte order.
    std::complex<float> c(1.0f, -2.0f);
    ByteSwapping::swapArray(reinterpret_cast<float*>(&c), 2);
    float parts[2];
    std::memcpy(parts, &c, sizeof parts);
    EXPECT_EQ(ByteSwapping::swapped(parts[0]), 1.0f);
    EXPECT_EQ(ByteSwapping::swapped(parts[1]), -2.0f);
}

TEST(ByteSwapping, ElementsOfAnySize)
{
    struct Case
    {
        std::size_t elementSize;
        int64_t count;
    };
    const Case cases[] = {{1, 5}, {2, 3}, {3, 2}, {4, 2}, {8, 2}, {16, 2}, {4, 0}, {4, -1}};
    for (const Case& c : cases) {
        const std::size_t total = c.elementSize * static_cast<std::size_t>(c.count > 0 ? c.count : 1) + 1;
        std::vector<unsigned char> data(total);
        for (std::size_t i = 0; i < total; ++i) {
            data[i] = static_cast<unsigned char>(i + 1);
        }
        std::vector<unsigned char> expected = data;
        for (int64_t e = 0; e < c.count; ++e) {
            for (std::size_t b = 0; b < c.elementSize; ++b) {
                expected[e * c.elementSize + b] = data[e * c.elementSize + (c.elementSize - 1 - b)];
            }
        }
        ByteSwapping::swapElements(data.data(), c.elementSize, c.count);
        // The byte past the last element is never touched.
        EXPECT_EQ(data, expected) << "size " << c.elementSize << " count " << c.count;
    }
}

TEST(ByteSwapping, UnalignedData)
{
    // Rows of a file buffer need not be aligned for the element type.
    unsigned char buffer[1 + 2 * 8] = {0xAA};
    const uint64_t values[2] = {0x0102030405060708ULL, 0x1112131415161718ULL};
    std::memcpy(buffer + 1, values, sizeof values);
    ByteSwapping::swapElements(buffer + 1, 8, 2);
    uint64_t back[2];
    std::memcpy(back, buffer + 1, sizeof back);
    EXPECT_EQ(back[0], 0x0807060504030201ULL);
    EXPECT_EQ(back[1], 0x1817161514131211ULL);
    EXPECT_EQ(buffer[0], 0xAA);
}
