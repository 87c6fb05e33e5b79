#include "AStringNaturalComparison.h"

using namespace pelio;

namespace {

/// Value of a decimal digit (ASCII or any Unicode Nd digit), or -1.
int digitValue(QChar c)
{
    const ushort code = c.unicode();
    if (code >= '0' && code <= '9') {
        return code - '0';
    }
    if (code >= 128 && c.category() == QChar::Number_DecimalDigit) {
        return c.digitValue();
    }
    return -1;
}

} // namespace

AStringNaturalComparison::StringParser::StringParser(const AString& s) : m_string(s), m_length(int32_t(s.length())) {}

int64_t AStringNaturalComparison::StringParser::nextChar(bool& isNumberOut) const
{
    isNumberOut = false;
    if (m_pos >= m_length) {
        return -1;
    }
    const QChar c = m_string.at(m_pos);
    int d = digitValue(c);
    if (d < 0) {
        ++m_pos;
        return int64_t(c.unicode());
    }
    // Overlong digit runs wrap; computed unsigned so the wrap is well defined.
    uint64_t value = 0;
    while (m_pos < m_length && (d = digitValue(m_string.at(m_pos))) >= 0) {
        value = value * 10u + uint64_t(d);
        ++m_pos;
    }
    isNumberOut = true;
    return int64_t(value);
}

int AStringNaturalComparison::compare(const AString& a, const AString& b)
{
    if (a.isEmpty()) {
        return b.isEmpty() ? 0 : -1;
    }
    StringParser pa(a);
    StringParser pb(b);
    while (!pb.atEnd()) {
        bool aIsNumber = false;
        bool bIsNumber = false;
        const int64_t va = pa.nextChar(aIsNumber);
        const int64_t vb = pb.nextChar(bIsNumber);
        if (aIsNumber != bIsNumber) {
            return aIsNumber ? -1 : 1;
        }
        if (va < vb) {
            return -1;
        }
        if (va > vb) {
            return 1;
        }
        if (pa.atEnd()) {
            return pb.atEnd() ? 0 : -1;
        }
    }
    return 1;
}
