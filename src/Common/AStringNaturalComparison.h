#pragma once

#include <cstdint>

#include "AString.h"

namespace pelio {

/// Orders strings as people read numbered names: "file9" before "file10".
/// Usable as the "less than" of sorted containers.
class AStringNaturalComparison
{
public:
    AStringNaturalComparison() = default;
    virtual ~AStringNaturalComparison() = default;

    static int compare(const AString& a, const AString& b);

    bool operator()(const AString& a, const AString& b) const { return compare(a, b) == -1; }

    /// Cursor that hands out one character or one whole digit run at a time.
    class StringParser
    {
    public:
        explicit StringParser(const AString& s);
        int64_t nextChar(bool& isNumberOut) const;
        bool atEnd() const { return m_pos >= m_length; }

    private:
        const AString& m_string;
        mutable int32_t m_pos = 0;
        const int32_t m_length;
    };
};

} // namespace pelio
