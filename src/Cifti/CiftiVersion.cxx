#include "CiftiVersion.h"

#include <limits>

#include "DataFileException.h"

namespace pelio {

namespace {

bool parseShort(const QString& text, int16_t& valueOut)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok || value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max()) {
        return false;
    }
    valueOut = static_cast<int16_t>(value);
    return true;
}

} // namespace

CiftiVersion::CiftiVersion() : m_major(2), m_minor(0) {}

CiftiVersion::CiftiVersion(const int16_t& major, const int16_t& minor) : m_major(major), m_minor(minor) {}

CiftiVersion::CiftiVersion(const AString& versionString) : m_major(0), m_minor(0)
{
    const int dot = versionString.indexOf('.');
    bool ok = false;
    if (dot < 0) {
        m_minor = 0;
        ok = parseShort(versionString, m_major);
    } else if (dot > 0) {
        ok = parseShort(versionString.left(dot), m_major) && parseShort(versionString.mid(dot + 1), m_minor);
    }
    if (!ok) {
        throw DataFileException("improperly formatted CIFTI version string: '" + versionString + "'");
    }
}

AString CiftiVersion::toString() const
{
    AString ret = AString::number(m_major);
    if (m_minor != 0) {
        ret += "." + AString::number(m_minor);
    }
    return ret;
}

bool CiftiVersion::hasReversedFirstDims() const
{
    return m_major == 1 && m_minor == 0;
}

bool CiftiVersion::operator<(const CiftiVersion& rhs) const
{
    if (m_major != rhs.m_major) {
        return m_major < rhs.m_major;
    }
    return m_minor < rhs.m_minor;
}

bool CiftiVersion::operator<=(const CiftiVersion& rhs) const
{
    return !(rhs < *this);
}

bool CiftiVersion::operator==(const CiftiVersion& rhs) const
{
    return m_major == rhs.m_major && m_minor == rhs.m_minor;
}

bool CiftiVersion::operator!=(const CiftiVersion& rhs) const
{
    return !(*this == rhs);
}

bool CiftiVersion::operator>(const CiftiVersion& rhs) const
{
    return rhs < *this;
}

bool CiftiVersion::operator>=(const CiftiVersion& rhs) const
{
    return !(*this < rhs);
}

} // namespace pelio
