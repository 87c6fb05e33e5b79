#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Base64.h"

using namespace pelio;

namespace {

std::string encodeText(const std::string& in, bool markEnd)
{
    std::vector<unsigned char> out(4 * (in.size() / 3 + 2), 0);
    const int64_t n = Base64::encode(reinterpret_cast<const unsigned char*>(in.data()), in.size(), out.data(), markEnd);
    return std::string(reinterpret_cast<const char*>(out.data()), n);
}

} // namespace

TEST(Base64, EncodeGroupsAndPadding)
{
    struct Case
    {
        std::string in;
        bool markEnd;
        std::string expected;
    };
    const Case cases[] = {
        {"abc", false, "YWJj"}, {"ab", false, "YWI="},       {"a", false, "YQ=="},
        {"", false, ""},        {"", true, "===="},          {"abc", true, "YWJj===="},
        {"ab", true, "YWI="},   {"abcd", false, "YWJjZA=="}, {"\xff\xfe\xfd", false, "//79"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(encodeText(c.in, c.markEnd), c.expected) << "input '" << c.in << "' markEnd " << c.markEnd;
    }
}

TEST(Base64, InputBoundedDecoding)
{
    struct Case
    {
        std::string text;
        int64_t expectedCount;
        std::string expectedBytes;
    };
    const Case cases[] = {
        {"YWI=", 2, "ab"},       {"YWJj", 3, "abc"},       {"YW J", 0, ""},
        {"YWJjYQ==", 4, "abca"}, {"YWJj\nYQ==", 3, "abc"}, // a newline stops decoding
        {"YWJjYQ", 3, "abc"},                              // a trailing partial group is not read
    };
    for (const Case& c : cases) {
        std::vector<unsigned char> out(64, 0);
        const int64_t n = Base64::decode(reinterpret_cast<const unsigned char*>(c.text.data()), out.size(), out.data(),
                                         c.text.size());
        EXPECT_EQ(n, c.expectedCount) << c.text;
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(out.data()), n), c.expectedBytes) << c.text;
    }
}

TEST(Base64, OutputBoundedDecoding)
{
    unsigned char out[8] = {0};
    EXPECT_EQ(Base64::decode(reinterpret_cast<const unsigned char*>("YQ=="), 1, out, 0), 1);
    EXPECT_EQ(out[0], 'a');

    std::memset(out, 0, sizeof(out));
    EXPECT_EQ(Base64::decode(reinterpret_cast<const unsigned char*>("YWJjZGVm"), 5, out, 0), 5);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(out), 5), "abcde");
    EXPECT_EQ(out[5], 0) << "no byte past the wanted count";

    EXPECT_EQ(Base64::decode(reinterpret_cast<const unsigned char*>("YWI="), 2, out, 0), 2);
    EXPECT_EQ(Base64::decode(reinterpret_cast<const unsigned char*>("YQ=="), 2, out, 0), 1);
    EXPECT_EQ(Base64::decode(reinterpret_cast<const unsigned char*>("Y*=="), 1, out, 0), 0);
}

TEST(Base64, InputBoundedDecodingNeverWritesPastOutputLength)
{
    const std::string text = "YWJjZGVmZ2hp"; // "abcdefghi"
    for (int64_t outLength : {0, 1, 2, 4, 5, 7}) {
        std::vector<unsigned char> out(16, 0xEE);
        const int64_t n =
            Base64::decode(reinterpret_cast<const unsigned char*>(text.data()), outLength, out.data(), text.size());
        EXPECT_EQ(n, outLength);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(out.data()), n), std::string("abcdefghi").substr(0, n));
        for (size_t i = outLength; i < out.size(); i++) {
            ASSERT_EQ(out[i], 0xEE) << "byte " << i << " written with output length " << outLength;
        }
    }
}

TEST(Base64, RoundTripAllByteValues)
{
    std::vector<unsigned char> in(1000);
    for (size_t i = 0; i < in.size(); i++) {
        in[i] = static_cast<unsigned char>((i * 37 + 11) & 0xFF);
    }
    for (size_t len : {size_t(0), size_t(1), size_t(2), size_t(3), size_t(998), size_t(1000)}) {
        std::vector<unsigned char> text(4 * (len / 3 + 1));
        const int64_t textLength = Base64::encode(in.data(), len, text.data(), false);
        std::vector<unsigned char> out(len + 3, 0);
        EXPECT_EQ(Base64::decode(text.data(), len, out.data(), 0), static_cast<int64_t>(len));
        if (textLength > 0) {
            EXPECT_EQ(Base64::decode(text.data(), out.size(), out.data(), textLength), static_cast<int64_t>(len));
        }
        EXPECT_TRUE(std::equal(in.begin(), in.begin() + len, out.begin())) << len;
    }
}

TEST(Base64, DecodeTripletReturnsMeaningfulCount)
{
    unsigned char o[3];
    EXPECT_EQ(Base64::DecodeTriplet('Y', 'W', 'J', 'j', &o[0], &o[1], &o[2]), 3);
    EXPECT_EQ(Base64::DecodeTriplet('Y', 'W', 'I', '=', &o[0], &o[1], &o[2]), 2);
    EXPECT_EQ(Base64::DecodeTriplet('Y', 'Q', '=', '=', &o[0], &o[1], &o[2]), 1);
    o[0] = 'x';
    EXPECT_EQ(Base64::DecodeTriplet('Y', '-', 'J', 'j', &o[0], &o[1], &o[2]), 0);
    EXPECT_EQ(o[0], 'x') << "nothing written for an invalid group";
}
