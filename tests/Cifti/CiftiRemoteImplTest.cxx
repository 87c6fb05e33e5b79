#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "CiftiRemoteImpl.h"
#include "DataFileException.h"

using namespace pelio;

namespace {

/// A reply body: a little-endian count followed by raw little-endian words.
std::vector<char> body(int32_t count, const std::vector<float>& values, std::size_t extraBytes = 0)
{
    std::vector<char> out;
    for (int b = 0; b < 4; ++b) {
        out.push_back(static_cast<char>((static_cast<uint32_t>(count) >> (8 * b)) & 0xFF));
    }
    for (float v : values) {
        uint32_t bits = 0;
        std::memcpy(&bits, &v, 4);
        for (int b = 0; b < 4; ++b) {
            out.push_back(static_cast<char>((bits >> (8 * b)) & 0xFF));
        }
    }
    out.resize(out.size() + extraBytes, 0);
    return out;
}

AString floatsError(const std::vector<char>& reply, int64_t expected)
{
    std::vector<float> buffer(static_cast<std::size_t>(expected > 0 ? expected : 0) + 1, -7.0f);
    try {
        CiftiRemoteImpl::floatsFromReplyBody(reply, expected, buffer.data());
    } catch (const DataFileException& e) {
        // Nothing may have been copied from a refused reply.
        for (float v : buffer) {
            EXPECT_EQ(v, -7.0f);
        }
        return e.whatString();
    }
    return AString();
}

} // namespace

TEST(CiftiRemoteImpl, DecodesExactReplies)
{
    const std::vector<float> values{1.5f, -0.0f, 3.0e-41f, 1.0e30f, -2.25f, 0.0f, 7.0f, 8.0f, 9.0f, 10.0f};
    std::vector<float> out(10, 0.0f);
    CiftiRemoteImpl::floatsFromReplyBody(body(10, values), 10, out.data());
    EXPECT_EQ(std::memcmp(out.data(), values.data(), 40), 0);
    EXPECT_EQ(CiftiRemoteImpl::countFromReplyBody(body(0, {})), 0);
    EXPECT_EQ(CiftiRemoteImpl::countFromReplyBody(body(2, {1.0f, 2.0f})), 2);
}

TEST(CiftiRemoteImpl, RefusesBadReplies)
{
    const std::vector<float> nine(9, 1.0f);
    struct Case
    {
        const char* what;
        std::vector<char> reply;
        int64_t expected;
        const char* message;
    };
    const Case cases[] = {
        {"44 bytes claiming 9", body(9, nine, 4), 10, "Bad reply, number of items does not match length of reply"},
        {"41 bytes", body(9, nine, 1), 10, "Bad reply, number of bytes is not a multiple of 4"},
        {"40 bytes, 9 of 10", body(9, nine), 10, "Bad reply, number of items does not match header"},
        // 4 * 0x4000000A + 4 is 44 in 32-bit arithmetic: a count that wraps must still be refused.
        {"wrapping count", body(0x4000000A, std::vector<float>(10, 1.0f)), 10,
         "Bad reply, number of items does not match length of reply"},
        {"negative count", body(-1, {}), 0, "Bad reply, number of items does not match length of reply"},
        {"largest count", body(INT32_MAX, nine), 9, "Bad reply, number of items does not match length of reply"},
        {"three bytes", std::vector<char>(3, 0), 0, "Bad reply, number of bytes is not a multiple of 4"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(floatsError(c.reply, c.expected), AString(c.message)) << c.what;
    }
    // An empty body has no count at all.
    EXPECT_TRUE(floatsError(std::vector<char>(), 0).startsWith("Bad reply"));
    EXPECT_THROW(CiftiRemoteImpl::countFromReplyBody(std::vector<char>()), DataFileException);
}

TEST(CiftiRemoteImpl, UrlWithoutDataSetParameterFailsBeforeAnyRequest)
{
    // No application object exists here, so a request would fail differently.
    const char* urls[] = {"http://127.0.0.1:9/data", "http://127.0.0.1:9/data?searchid=42",
                          "http://127.0.0.1:9/data?x=1&y=2", "http://127.0.0.1:9/data?searchID"};
    for (const char* url : urls) {
        CiftiRemoteImpl impl;
        try {
            impl.init(url);
            ADD_FAILURE() << url;
        } catch (const DataFileException& e) {
            EXPECT_EQ(e.whatString(), AString("Error: searchID not found in URL string")) << url;
        }
    }
}
