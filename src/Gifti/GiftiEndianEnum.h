#pragma once

#include <cstdint>
#include <vector>

#include "AString.h"

namespace pelio {

/// Byte orders of the binary data of a GIFTI data array.
class GiftiEndianEnum
{
public:
    enum Enum
    {
        ENDIAN_BIG,
        ENDIAN_LITTLE
    };

    static AString toName(Enum enumValue);
    /// Unknown names give ENDIAN_LITTLE and clear the validity flag.
    static Enum fromName(const AString& name, bool* isValidOut = nullptr);
    static AString toGiftiName(Enum enumValue);
    /// Unknown names give ENDIAN_LITTLE and clear the validity flag.
    static Enum fromGiftiName(const AString& giftiName, bool* isValidOut = nullptr);

private:
    GiftiEndianEnum(Enum enumValue, const AString& name, const AString& giftiName, int32_t integerCode);

    static const std::vector<GiftiEndianEnum>& enumData();
    static const GiftiEndianEnum* findData(Enum enumValue);

    Enum m_enumValue;
    AString m_name;
    AString m_giftiName;
    int32_t m_integerCode;
};

} // namespace pelio
