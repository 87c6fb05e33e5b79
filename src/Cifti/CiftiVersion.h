#pragma once

#include <cstdint>

#include "AString.h"

namespace pelio {

/// Version of the CIFTI format; 1.0 is the CIFTI-1 dialect, 1.1 and 2.0 the CIFTI-2 dialect.
class CiftiVersion
{
public:
    CiftiVersion();
    CiftiVersion(const int16_t& major, const int16_t& minor);
    explicit CiftiVersion(const AString& versionString);

    AString toString() const;
    bool hasReversedFirstDims() const;

    int16_t getMajor() const { return m_major; }
    int16_t getMinor() const { return m_minor; }

    bool operator<(const CiftiVersion& rhs) const;
    bool operator<=(const CiftiVersion& rhs) const;
    bool operator==(const CiftiVersion& rhs) const;
    bool operator!=(const CiftiVersion& rhs) const;
    bool operator>(const CiftiVersion& rhs) const;
    bool operator>=(const CiftiVersion& rhs) const;

private:
    int16_t m_major;
    int16_t m_minor;
};

} // namespace pelio
