#include "AString.h"

#include <QIODevice>
#include <QTextStream>

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "PelioLogger.h"
#include "Vector3D.h"

using namespace pelio;

namespace {

template <typename T> AString integersToText(const T* p, int64_t count, const AString& separator)
{
    AString s;
    if (p == nullptr || count <= 0) {
        return s;
    }
    for (int64_t i = 0; i < count; ++i) {
        if (i > 0) {
            s += separator;
        }
        // widen so that signed char prints as a number, never as a character
        if constexpr (std::is_signed<T>::value) {
            s += QString::number(static_cast<qlonglong>(p[i]));
        } else {
            s += QString::number(static_cast<qulonglong>(p[i]));
        }
    }
    return s;
}

template <typename T>
AString floatsToText(const T* p, int64_t count, const AString& separator, char format, int precision)
{
    AString s;
    if (p == nullptr || count <= 0) {
        return s;
    }
    for (int64_t i = 0; i < count; ++i) {
        if (i > 0) {
            s += separator;
        }
        s += QString::number(static_cast<double>(p[i]), format, precision);
    }
    return s;
}

template <typename T> void textToNumbers(const AString& text, std::vector<T>& numbersOut)
{
    QString copy(text);
    QTextStream stream(&copy, QIODevice::ReadOnly);
    while (!stream.atEnd()) {
        T value{};
        stream >> value;
        const QTextStream::Status status = stream.status();
        if (status == QTextStream::Ok) {
            numbersOut.push_back(value);
        } else if (status == QTextStream::ReadPastEnd) {
            break; // only blanks were left
        } else {
            // skip one character that cannot start a number and try again
            stream.resetStatus();
            stream.read(1);
        }
    }
}

} // namespace

std::ostream& pelio::operator<<(std::ostream& stream, const AString& s)
{
    const QByteArray bytes = s.toUtf8();
    stream.write(bytes.constData(), bytes.size());
    return stream;
}

AString AString::fromNumbers(const std::vector<signed char>& v, const AString& sep)
{
    return integersToText(v.data(), int64_t(v.size()), sep);
}
AString AString::fromNumbers(const std::vector<unsigned char>& v, const AString& sep)
{
    return integersToText(v.data(), int64_t(v.size()), sep);
}
AString AString::fromNumbers(const std::vector<int>& v, const AString& sep)
{
    return integersToText(v.data(), int64_t(v.size()), sep);
}
AString AString::fromNumbers(const std::vector<unsigned int>& v, const AString& sep)
{
    return integersToText(v.data(), int64_t(v.size()), sep);
}
AString AString::fromNumbers(const std::vector<long>& v, const AString& sep)
{
    return integersToText(v.data(), int64_t(v.size()), sep);
}
AString AString::fromNumbers(const std::vector<unsigned long>& v, const AString& sep)
{
    return integersToText(v.data(), int64_t(v.size()), sep);
}
AString AString::fromNumbers(const std::vector<long long>& v, const AString& sep)
{
    return integersToText(v.data(), int64_t(v.size()), sep);
}
AString AString::fromNumbers(const std::vector<unsigned long long>& v, const AString& sep)
{
    return integersToText(v.data(), int64_t(v.size()), sep);
}
AString AString::fromNumbers(const signed char* p, int64_t count, const AString& sep)
{
    return integersToText(p, count, sep);
}
AString AString::fromNumbers(const unsigned char* p, int64_t count, const AString& sep)
{
    return integersToText(p, count, sep);
}
AString AString::fromNumbers(const int* p, int64_t count, const AString& sep)
{
    return integersToText(p, count, sep);
}
AString AString::fromNumbers(const long* p, int64_t count, const AString& sep)
{
    return integersToText(p, count, sep);
}
AString AString::fromNumbers(const long long* p, int64_t count, const AString& sep)
{
    return integersToText(p, count, sep);
}
AString AString::fromNumbers(const std::vector<float>& v, const AString& sep, char format, int precision)
{
    return floatsToText(v.data(), int64_t(v.size()), sep, format, precision);
}
AString AString::fromNumbers(const std::vector<double>& v, const AString& sep, char format, int precision)
{
    return floatsToText(v.data(), int64_t(v.size()), sep, format, precision);
}
AString AString::fromNumbers(const float* p, int64_t count, const AString& sep, char format, int precision)
{
    return floatsToText(p, count, sep, format, precision);
}
AString AString::fromNumbers(const double* p, int64_t count, const AString& sep, char format, int precision)
{
    return floatsToText(p, count, sep, format, precision);
}

AString AString::fromNumbers(const Vector3D& v, const AString& sep, char format, int precision)
{
    return floatsToText(&v[0], 3, sep, format, precision);
}

void AString::toNumbers(const AString& text, std::vector<float>& numbersOut)
{
    textToNumbers(text, numbersOut);
}

void AString::toNumbers(const AString& text, std::vector<int>& numbersOut)
{
    textToNumbers(text, numbersOut);
}

bool AString::toBool() const
{
    const QString lower = toLower();
    return lower == QLatin1String("true") || lower == QLatin1String("t") || lower == QLatin1String("1") ||
           lower == QLatin1String("1.0");
}

AString AString::fromBool(bool b)
{
    return b ? AString("true") : AString("false");
}

AString AString::convertURLsToHyperlinks() const
{
    const QString prefix("http://");
    if (!contains(prefix, Qt::CaseSensitive)) {
        return *this;
    }
    std::vector<std::pair<qsizetype, QString>> urls;
    const qsizetype len = length();
    qsizetype start = indexOf(prefix, 0, Qt::CaseSensitive);
    while (start >= 0) {
        qsizetype end = len;
        for (qsizetype i = start + 1; i < len; ++i) {
            const QChar c = at(i);
            if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
                end = i;
                break;
            }
        }
        urls.emplace_back(start, mid(start, end - start));
        start = indexOf(prefix, start + 1, Qt::CaseSensitive);
    }

    // work from the end so the recorded positions stay valid
    AString s(*this);
    for (auto it = urls.rbegin(); it != urls.rend(); ++it) {
        const qsizetype pos = it->first;
        const QString& url = it->second;
        s.insert(pos + url.length(), QString("\">") + url + QString("</a>"));
        s.insert(pos, QString(" <a href=\""));
    }
    return s;
}

AString AString::convertToHtmlPage() const
{
    return convertToHtmlPageWithCssFontHeight(-1);
}

AString AString::convertToHtmlPageWithCssFontHeight(int fontHeight) const
{
    if (startsWith(QLatin1String("<html>"), Qt::CaseInsensitive)) {
        return *this;
    }
    AString s("<html><head></head><body>");
    if (fontHeight > 0) {
        s += QString("<p style=\"font-size:") + QString::number(fontHeight) + QString("px\">");
    }
    s += replaceHtmlSpecialCharactersWithEscapeCharacters();
    if (fontHeight > 0) {
        s += QString("</p>");
    }
    s += QString("</body></html>");
    return s;
}

AString AString::convertToHtmlPageWithFontSize(int fontSize) const
{
    if (startsWith(QLatin1String("<html>"), Qt::CaseInsensitive)) {
        return *this;
    }
    AString s("<html><head></head><body>");
    s += QString("<font size=\"") + QString::number(fontSize) + QString("\">");
    s += replaceHtmlSpecialCharactersWithEscapeCharacters();
    s += QString("</font>");
    s += QString("</body></html>");
    return s;
}

AString AString::replaceHtmlSpecialCharactersWithEscapeCharacters() const
{
    AString s;
    s.reserve(length());
    for (const QChar c : *this) {
        switch (c.unicode()) {
        case '\n':
            s += QLatin1String("<br>");
            break;
        case ' ':
            s += QLatin1String("&nbsp;");
            break;
        case '"':
            s += QLatin1String("&quot;");
            break;
        case '&':
            s += QLatin1String("&amp;");
            break;
        case '\'':
            s += QLatin1String("&apos;");
            break;
        case '<':
            s += QLatin1String("&lt;");
            break;
        case '>':
            s += QLatin1String("&gt;");
            break;
        default:
            s += c;
            break;
        }
    }
    return s;
}

AString AString::convertHtmlToPlainText(const AString& html)
{
    // Newlines go first so that only those the tags produce remain.
    static const char* const replacements[][2] = {
        {"\n", ""},          {"</body>", ""}, {"</br>", ""},  {"</html>", ""}, {"</li>", "\n"},
        {"</p>", ""},        {"</ul>", "\n"}, {"<body>", ""}, {"<br>", "\n"},  {"<html>", ""},
        {"<li>", "\n   * "}, {"<p>", "\n\n"}, {"<ul>", ""},
    };
    QString s(html);
    for (const auto& r : replacements) {
        s.replace(QString::fromLatin1(r[0]), QString::fromLatin1(r[1]), Qt::CaseInsensitive);
    }
    return s;
}

int32_t AString::indexOfAnyChar(const AString& chars, int32_t startIndex) const
{
    const int32_t len = int32_t(length());
    if (chars.isEmpty()) {
        return -1;
    }
    int32_t start = startIndex;
    if (start < 0) {
        start = std::max(0, start + len);
    }
    for (int32_t i = start; i < len; ++i) {
        if (chars.contains(at(i))) {
            return i;
        }
    }
    return -1;
}

int32_t AString::indexNotOf(QChar ch) const
{
    const int32_t len = int32_t(length());
    for (int32_t i = 0; i < len; ++i) {
        if (at(i) != ch) {
            return i;
        }
    }
    return -1;
}

int32_t AString::countMatchingCharactersFromEnd(const AString& other) const
{
    const int32_t myLen = int32_t(length());
    const int32_t otherLen = int32_t(other.length());
    const int32_t n = std::min(myLen, otherLen);
    int32_t count = 0;
    for (int32_t i = 1; i <= n; ++i) {
        if (at(myLen - i) != other.at(otherLen - i)) {
            break;
        }
        ++count;
    }
    return count;
}

AString AString::findLongestCommonPrefix(const std::vector<AString>& strings)
{
    if (strings.empty()) {
        return AString();
    }
    AString prefix;
    if (strings.size() == 1) {
        prefix = strings[0];
    } else {
        size_t refIndex = 0;
        for (size_t i = 1; i < strings.size(); ++i) {
            if (strings[i].length() < strings[refIndex].length()) {
                refIndex = i;
            }
        }
        const AString& ref = strings[refIndex];
        for (qsizetype c = 0; c < ref.length(); ++c) {
            const QChar ch = ref.at(c);
            bool allSame = true;
            for (const AString& s : strings) {
                if (s.at(c) != ch) {
                    allSame = false;
                    break;
                }
            }
            if (!allSame) {
                break;
            }
            prefix += ch;
        }
    }
    if (prefix.length() > 1 && prefix.endsWith(QLatin1Char('/'))) {
        prefix.chop(1);
    }
    return prefix;
}

int32_t AString::matchingCount(const std::vector<AString>& a, const std::vector<AString>& b)
{
    const size_t n = std::min(a.size(), b.size());
    int32_t count = 0;
    for (size_t i = 0; i < n; ++i) {
        if (a[i] != b[i]) {
            break;
        }
        ++count;
    }
    return count;
}

void AString::appendWithNewLine(const AString& text)
{
    if (!isEmpty()) {
        append(QLatin1Char('\n'));
    }
    append(text);
}

AString AString::join(const std::vector<AString>& strings, const AString& separator)
{
    AString s;
    for (size_t i = 0; i < strings.size(); ++i) {
        if (i > 0) {
            s += separator;
        }
        s += strings[i];
    }
    return s;
}

std::vector<AString> AString::stringListToVector(const QStringList& list)
{
    std::vector<AString> v;
    v.reserve(size_t(list.size()));
    for (const QString& s : list) {
        v.emplace_back(s);
    }
    return v;
}

char* AString::toCharArray() const
{
    const QByteArray bytes = toLocal8Bit();
    const qsizetype n = bytes.size();
    if (n == 0) {
        char* out = new char[1];
        out[0] = '\0';
        return out;
    }
    char* out = new char[n + 1];
    qsizetype lastKept = -1;
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        if (b == '\n' || (b >= 32 && b <= 126)) {
            out[i] = char(b);
            lastKept = i;
        } else if (b == 0 && i == n - 1) {
            out[i] = '\0';
        } else {
            out[i] = '_';
        }
    }
    // trailing replaced bytes are cut off
    out[lastKept + 1] = '\0';
    return out;
}

AString AString::fixUnicodeHyphens(bool* hyphenReplacedFlag, bool* nonAsciiFlag, const bool& suppressLogging) const
{
    QString s = normalized(QString::NormalizationForm_C, QChar::currentUnicodeVersion());
    for (qsizetype i = 0; i < s.length(); ++i) {
        const ushort code = s.at(i).unicode();
        if (code < 128) {
            continue;
        }
        bool isDash = false;
        switch (code) {
        case 0x2010:
        case 0x2011:
        case 0x2012:
        case 0x2013:
        case 0x2014:
        case 0x2015:
        case 0x2212:
        case 0x2E3A:
        case 0x2E3B:
        case 0xFE63:
        case 0xFF0D:
            isDash = true;
            break;
        default:
            break;
        }
        if (isDash) {
            s[i] = QLatin1Char('-');
            if (hyphenReplacedFlag != nullptr) {
                *hyphenReplacedFlag = true;
            }
            if (!suppressLogging) {
                PelioLogFine("character code " + AString::number(code) + " replaced with ascii dash");
            }
        } else {
            if (nonAsciiFlag != nullptr) {
                *nonAsciiFlag = true;
            }
            if (!suppressLogging) {
                PelioLogInfo("non-ascii character code " + AString::number(code) +
                             " not recognized as dash/hyphen/minus");
            }
        }
    }
    return s;
}
