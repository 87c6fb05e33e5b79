#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>

#include "AString.h"
#include "AStringNaturalComparison.h"
#include "LogManager.h"
#include "Logger.h"
#include "PelioLogger.h"

using namespace pelio;

TEST(AString, ConstructionAndUtf8Output)
{
    EXPECT_TRUE(AString().isNull());
    const char* nullText = nullptr;
    AString s("x");
    s = nullText;
    EXPECT_TRUE(s.isNull());

    const AString u(std::string("gr\xC3\xBC\xC3\x9F"));
    EXPECT_EQ(u.length(), 4);
    std::ostringstream os;
    os << u;
    EXPECT_EQ(os.str(), "gr\xC3\xBC\xC3\x9F");
}

TEST(AString, FromNumbersIntegral)
{
    EXPECT_EQ(AString::fromNumbers(std::vector<int>{}, ","), "");
    EXPECT_EQ(AString::fromNumbers(std::vector<int>{7}, ","), "7");
    EXPECT_EQ(AString::fromNumbers(std::vector<int>{1, -2, 3}, ", "), "1, -2, 3");
    EXPECT_EQ(AString::fromNumbers(std::vector<signed char>{-1, 5}, " "), "-1 5");
    EXPECT_EQ(AString::fromNumbers(std::vector<unsigned char>{0, 255}, " "), "0 255");
    EXPECT_EQ(AString::fromNumbers(std::vector<unsigned long long>{18446744073709551615ull}, " "),
              "18446744073709551615");
    EXPECT_EQ(AString::fromNumbers(std::vector<long long>{-9223372036854775807ll - 1}, " "), "-9223372036854775808");

    const int values[] = {4, 5, 6};
    EXPECT_EQ(AString::fromNumbers(values, 3, ";"), "4;5;6");
    EXPECT_EQ(AString::fromNumbers(values, 0, ";"), "");
    EXPECT_EQ(AString::fromNumbers(values, -2, ";"), "");
}

TEST(AString, FromNumbersFloating)
{
    EXPECT_EQ(AString::fromNumbers(std::vector<float>{0.5f, 1e6f}, " "), "0.5 1e+06");
    EXPECT_EQ(AString::fromNumbers(std::vector<double>{3.14159265}, " "), "3.14159");
    EXPECT_EQ(AString::fromNumbers(std::vector<double>{1.0, 2.25}, ",", 'f', 2), "1.00,2.25");
    const float f[] = {1.5f, -2.0f};
    EXPECT_EQ(AString::fromNumbers(f, 2, " "), "1.5 -2");
    EXPECT_EQ(AString::fromNumbers(f, 0, " "), "");
}

TEST(AString, ToNumbersFloat)
{
    struct Case
    {
        const char* text;
        std::vector<float> expected;
    };
    const std::vector<Case> cases = {
        {"1 2 3", {1, 2, 3}}, {"1 2 3\n", {1, 2, 3}}, {"  1 2 3   ", {1, 2, 3}}, {"", {}},
        {"abc", {}},          {"1.5e3", {1500}},      {"1,2;x3", {1, 2, 3}},     {"-0.25\t4", {-0.25f, 4}},
    };
    for (const Case& c : cases) {
        std::vector<float> v;
        AString::toNumbers(c.text, v);
        EXPECT_EQ(v, c.expected) << "text: '" << c.text << "'";
    }

    std::vector<float> appended{9};
    AString::toNumbers("1", appended);
    EXPECT_EQ(appended, (std::vector<float>{9, 1}));
}

TEST(AString, ToNumbersInt)
{
    struct Case
    {
        const char* text;
        std::vector<int> expected;
    };
    const std::vector<Case> cases = {
        {"1 2 3", {1, 2, 3}},          {"2.5", {2, 5}},    {"1,2;x3", {1, 2, 3}},
        {"0x1f 010 0b11", {31, 8, 3}}, {"-4 +5", {-4, 5}}, {"\n", {}},
    };
    for (const Case& c : cases) {
        std::vector<int> v;
        AString::toNumbers(c.text, v);
        EXPECT_EQ(v, c.expected) << "text: '" << c.text << "'";
    }
}

TEST(AString, Bool)
{
    for (const char* t : {"true", "TRUE", "t", "T", "1", "1.0", "True"}) {
        EXPECT_TRUE(AString(t).toBool()) << t;
    }
    for (const char* f : {"yes", "0", "1.00", "", "false", " true"}) {
        EXPECT_FALSE(AString(f).toBool()) << f;
    }
    EXPECT_EQ(AString::fromBool(true), "true");
    EXPECT_EQ(AString::fromBool(false), "false");
}

TEST(AString, UrlsToHyperlinks)
{
    EXPECT_EQ(AString("see https://a.b now").convertURLsToHyperlinks(), "see https://a.b now");
    EXPECT_EQ(AString("see http://a.b now").convertURLsToHyperlinks(),
              "see  <a href=\"http://a.b\">http://a.b</a> now");
    EXPECT_EQ(AString("http://x\thttp://y").convertURLsToHyperlinks(),
              " <a href=\"http://x\">http://x</a>\t <a href=\"http://y\">http://y</a>");
}

TEST(AString, HtmlPage)
{
    EXPECT_EQ(AString("a <b>").convertToHtmlPage(), "<html><head></head><body>a&nbsp;&lt;b&gt;</body></html>");
    EXPECT_EQ(AString("x").convertToHtmlPageWithCssFontHeight(0), "<html><head></head><body>x</body></html>");
    EXPECT_EQ(AString("x").convertToHtmlPageWithCssFontHeight(12),
              "<html><head></head><body><p style=\"font-size:12px\">x</p></body></html>");
    EXPECT_EQ(AString("x").convertToHtmlPageWithFontSize(3),
              "<html><head></head><body><font size=\"3\">x</font></body></html>");
    EXPECT_EQ(AString("<HTML>keep me").convertToHtmlPageWithCssFontHeight(10), "<HTML>keep me");
    EXPECT_EQ(AString("a\n \"&'<>").replaceHtmlSpecialCharactersWithEscapeCharacters(),
              "a<br>&nbsp;&quot;&amp;&apos;&lt;&gt;");
}

TEST(AString, HtmlToPlainText)
{
    EXPECT_EQ(
        AString::convertHtmlToPlainText("<HTML><body><p>Hello\nthere<br>x</p><UL><li>one</li></ul></body></html>"),
        "\n\nHellothere\nx\n   * one\n\n");
}

TEST(AString, Search)
{
    const AString s("abcabc");
    EXPECT_EQ(s.indexOfAnyChar("cb"), 1);
    EXPECT_EQ(s.indexOfAnyChar("a", 1), 3);
    EXPECT_EQ(s.indexOfAnyChar("a", -3), 3);
    EXPECT_EQ(s.indexOfAnyChar("a", -100), 0);
    EXPECT_EQ(s.indexOfAnyChar("a", 6), -1);
    EXPECT_EQ(s.indexOfAnyChar("", 0), -1);
    EXPECT_EQ(s.indexOfAnyChar("z"), -1);

    EXPECT_EQ(AString("aaab").indexNotOf('a'), 3);
    EXPECT_EQ(AString("aaa").indexNotOf('a'), -1);
    EXPECT_EQ(AString().indexNotOf('a'), -1);

    EXPECT_EQ(AString("file.nii").countMatchingCharactersFromEnd("x.nii"), 4);
    EXPECT_EQ(AString("abc").countMatchingCharactersFromEnd("abc"), 3);
    EXPECT_EQ(AString("bc").countMatchingCharactersFromEnd("abc"), 2);
    EXPECT_EQ(AString("").countMatchingCharactersFromEnd("abc"), 0);

    EXPECT_TRUE(AString("a").isNotEmpty());
    EXPECT_FALSE(AString().isNotEmpty());

    EXPECT_EQ(AString::matchingCount({"a", "b", "c"}, {"a", "b", "x", "y"}), 2);
    EXPECT_EQ(AString::matchingCount({"a"}, {"a", "b"}), 1);
    EXPECT_EQ(AString::matchingCount({}, {"a"}), 0);
}

TEST(AString, LongestCommonPrefix)
{
    struct Case
    {
        std::vector<AString> strings;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {{}, ""},
        {{"/x/"}, "/x"},
        {{"/"}, "/"},
        {{"abc", "abd"}, "ab"},
        {{"abc", ""}, ""},
        {{"/a/b/x", "/a/b/y"}, "/a/b"},
        {{"/a/b/xyz", "/a/b/", "/a/b/q"}, "/a/b"},
        {{"same", "same"}, "same"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AString::findLongestCommonPrefix(c.strings), c.expected);
    }
}

TEST(AString, Building)
{
    AString s;
    s.appendWithNewLine("a");
    s.appendWithNewLine("b");
    EXPECT_EQ(s, "a\nb");
    EXPECT_EQ(AString::join({"a", "b", "c"}, ", "), "a, b, c");
    EXPECT_EQ(AString::join({}, ", "), "");
    const std::vector<AString> v = AString::stringListToVector(QStringList{"x", "y"});
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[1], "y");
}

TEST(AString, ToCharArray)
{
    struct Case
    {
        AString text;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"", ""},         {"plain text\n", "plain text\n"},          {"a\tb", "a_b"},
        {"abc\t", "abc"}, {AString::fromUtf8("x\xC3\xBCy"), "x__y"}, {AString::fromUtf8("xy\xC3\xBC"), "xy"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<char[]> chars(c.text.toCharArray());
        EXPECT_STREQ(chars.get(), c.expected);
    }
}

TEST(AString, FixUnicodeHyphens)
{
    bool hyphen = false;
    bool nonAscii = false;
    const bool suppress = true;
    const AString dashes = QString::fromUtf8("\xE2\x80\x93"
                                             "a\xE2\x88\x92"
                                             "b\xEF\xBC\x8D");
    EXPECT_EQ(dashes.fixUnicodeHyphens(&hyphen, &nonAscii, suppress), "-a-b-");
    EXPECT_TRUE(hyphen);
    EXPECT_FALSE(nonAscii);

    hyphen = false;
    EXPECT_EQ(AString(QString::fromUtf8("-x \xC3\xA9")).fixUnicodeHyphens(&hyphen, &nonAscii, suppress),
              AString::fromUtf8("-x \xC3\xA9"));
    EXPECT_FALSE(hyphen);
    EXPECT_TRUE(nonAscii);

    // composed first: e + combining acute becomes one character
    EXPECT_EQ(AString(QString::fromUtf8("e\xCC\x81")).fixUnicodeHyphens(nullptr, nullptr, suppress).length(), 1);
}

TEST(AString, FixUnicodeHyphensLogs)
{
    LogManager::createLogManager();
    Logger* logger = PelioLogger::logger;
    const LogLevelEnum::Enum savedLevel = logger->getLevel();
    logger->setLevel(LogLevelEnum::FINE);
    const bool suppress = false;
    testing::internal::CaptureStderr();
    AString(QString::fromUtf8("\xE2\x80\x94\xC3\xA9")).fixUnicodeHyphens(nullptr, nullptr, suppress);
    const std::string err = testing::internal::GetCapturedStderr();
    logger->setLevel(savedLevel);
    EXPECT_EQ(err, "\nFine: character code 8212 replaced with ascii dash\n\n"
                   "\nInfo: non-ascii character code 233 not recognized as dash/hyphen/minus\n\n");
}

TEST(AStringNaturalComparison, Compare)
{
    struct Case
    {
        const char* a;
        const char* b;
        int expected;
    };
    const std::vector<Case> cases = {
        {"", "", 0},        {"", "a", -1},  {"a", "", 1},      {"file9", "file10", -1}, {"file10", "file9", 1},
        {"a2b", "a10", -1}, {"x", "5", 1},  {"5", "x", -1},    {"a007", "a7", 0},       {"ab", "abc", -1},
        {"abc", "ab", 1},   {"B", "a", -1}, {"abc", "abc", 0}, {"a1b2", "a1b10", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AStringNaturalComparison::compare(c.a, c.b), c.expected) << c.a << " vs " << c.b;
    }
    // Unicode decimal digits (Arabic-Indic) count as a number run
    EXPECT_EQ(AStringNaturalComparison::compare(QString::fromUtf8("f\xD9\xA9"), "f10"), -1);
}

TEST(AStringNaturalComparison, SortedMapOrder)
{
    std::map<AString, int, AStringNaturalComparison> m;
    for (const char* k : {"file10", "file2", "file1", "File3", "file02"}) {
        m[k] += 1;
    }
    std::vector<AString> keys;
    for (const auto& kv : m) {
        keys.push_back(kv.first);
    }
    // "file02" and "file2" are the same key
    EXPECT_EQ(keys, (std::vector<AString>{"File3", "file1", "file2", "file10"}));
    EXPECT_EQ(m["file2"], 2);
}

TEST(AStringNaturalComparison, Parser)
{
    const AString s("ab123c");
    AStringNaturalComparison::StringParser p(s);
    bool isNumber = true;
    EXPECT_EQ(p.nextChar(isNumber), 'a');
    EXPECT_FALSE(isNumber);
    EXPECT_EQ(p.nextChar(isNumber), 'b');
    EXPECT_EQ(p.nextChar(isNumber), 123);
    EXPECT_TRUE(isNumber);
    EXPECT_EQ(p.nextChar(isNumber), 'c');
    EXPECT_EQ(p.nextChar(isNumber), -1);
    EXPECT_FALSE(isNumber);
}
