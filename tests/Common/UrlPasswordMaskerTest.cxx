#include <gtest/gtest.h>

#include "UrlPasswordMasker.h"

using namespace pelio;

TEST(UrlPasswordMasker, MasksPasswordsOnly)
{
    struct Case
    {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"https://alice:s3cret@host.org/a/b?x=1", "https://alice:****@host.org/a/b?x=1"},
        {"see http://u:p@h:8080/x and ftp://v:q@k", "see http://u:****@h:8080/x and ftp://v:****@k"},
        {"http://:onlypw@host/", "http://:****@host/"},
        {"http://u:p@ss@host/x", "http://u:****@host/x"},
        {"http://user@host/x", "http://user@host/x"},
        {"http://host:8080/path@x", "http://host:8080/path@x"},
        {"no url here: a@b", "no url here: a@b"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UrlPasswordMasker::maskPasswords(c.in), AString(c.out)) << c.in;
    }
}
