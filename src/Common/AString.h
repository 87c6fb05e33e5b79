#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace pelio {

class Vector3D;

/// The string type of every interface: a QString with number-list, boolean,
/// HTML and search helpers. Adds no data, so it converts freely to and from QString.
class AString : public QString
{
public:
    AString() : QString() {}
    AString(const QString& s) : QString(s) {}
    AString(QString&& s) noexcept : QString(std::move(s)) {}
    AString(const char* utf8) : QString(utf8 == nullptr ? QString() : QString::fromUtf8(utf8)) {}
    AString(const std::string& utf8) : QString(QString::fromUtf8(utf8.data(), qsizetype(utf8.size()))) {}
    AString(QChar c) : QString(c) {}
    AString(QLatin1String s) : QString(s) {}
    AString(const AString&) = default;
    AString(AString&&) noexcept = default;
    ~AString() = default;

    AString& operator=(const AString&) = default;
    AString& operator=(AString&&) noexcept = default;
    AString& operator=(const QString& s)
    {
        QString::operator=(s);
        return *this;
    }
    AString& operator=(const char* utf8)
    {
        if (utf8 == nullptr) {
            QString::operator=(QString());
        } else {
            QString::operator=(QString::fromUtf8(utf8));
        }
        return *this;
    }
    AString& operator=(const std::string& utf8)
    {
        QString::operator=(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
        return *this;
    }

    // Number lists
    static AString fromNumbers(const std::vector<signed char>& v, const AString& separator);
    static AString fromNumbers(const std::vector<unsigned char>& v, const AString& separator);
    static AString fromNumbers(const std::vector<int>& v, const AString& separator);
    static AString fromNumbers(const std::vector<unsigned int>& v, const AString& separator);
    static AString fromNumbers(const std::vector<long>& v, const AString& separator);
    static AString fromNumbers(const std::vector<unsigned long>& v, const AString& separator);
    static AString fromNumbers(const std::vector<long long>& v, const AString& separator);
    static AString fromNumbers(const std::vector<unsigned long long>& v, const AString& separator);
    static AString fromNumbers(const signed char* p, int64_t count, const AString& separator);
    static AString fromNumbers(const unsigned char* p, int64_t count, const AString& separator);
    static AString fromNumbers(const int* p, int64_t count, const AString& separator);
    static AString fromNumbers(const long* p, int64_t count, const AString& separator);
    static AString fromNumbers(const long long* p, int64_t count, const AString& separator);
    static AString fromNumbers(const std::vector<float>& v, const AString& separator, char format = 'g',
                               int precision = 6);
    static AString fromNumbers(const std::vector<double>& v, const AString& separator, char format = 'g',
                               int precision = 6);
    static AString fromNumbers(const float* p, int64_t count, const AString& separator, char format = 'g',
                               int precision = 6);
    static AString fromNumbers(const double* p, int64_t count, const AString& separator, char format = 'g',
                               int precision = 6);
    static AString fromNumbers(const Vector3D& v, const AString& separator, char format = 'g', int precision = 6);

    static void toNumbers(const AString& text, std::vector<float>& numbersOut);
    static void toNumbers(const AString& text, std::vector<int>& numbersOut);

    // Boolean text
    bool toBool() const;
    static AString fromBool(bool b);

    // HTML
    AString convertURLsToHyperlinks() const;
    AString convertToHtmlPage() const;
    AString convertToHtmlPageWithCssFontHeight(int fontHeight) const;
    AString convertToHtmlPageWithFontSize(int fontSize) const;
    AString replaceHtmlSpecialCharactersWithEscapeCharacters() const;
    static AString convertHtmlToPlainText(const AString& html);

    // Search and comparison
    int32_t indexOfAnyChar(const AString& chars, int32_t startIndex = 0) const;
    int32_t indexNotOf(QChar ch) const;
    int32_t countMatchingCharactersFromEnd(const AString& other) const;
    bool isNotEmpty() const { return length() > 0; }
    static AString findLongestCommonPrefix(const std::vector<AString>& strings);
    static int32_t matchingCount(const std::vector<AString>& a, const std::vector<AString>& b);

    // Building and conversion
    void appendWithNewLine(const AString& text);
    static AString join(const std::vector<AString>& strings, const AString& separator);
    static std::vector<AString> stringListToVector(const QStringList& list);
    /// New NUL-terminated array of the printable text; caller deletes it with delete[].
    char* toCharArray() const;

    AString fixUnicodeHyphens(bool* hyphenReplacedFlag, bool* nonAsciiFlag, const bool& suppressLogging) const;
};

std::ostream& operator<<(std::ostream& stream, const AString& s);

// Lets test frameworks print strings as readable text instead of raw code units.
inline void PrintTo(const AString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

} // namespace pelio

namespace std {
template <> struct hash<pelio::AString>
{
    size_t operator()(const pelio::AString& s) const noexcept { return size_t(qHash(static_cast<const QString&>(s))); }
};
} // namespace std
