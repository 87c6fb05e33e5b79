#pragma once

#include <cstdint>
#include <vector>

#include "AString.h"

namespace pelio {

/// Encodings of the data of a GIFTI data array.
class GiftiEncodingEnum
{
public:
    enum Enum
    {
        ASCII,
        BASE64_BINARY,
        GZIP_BASE64_BINARY,
        EXTERNAL_FILE_BINARY
    };

    static AString toName(Enum enumValue);
    /// Unknown names give ASCII and clear the validity flag.
    static Enum fromName(const AString& name, bool* isValidOut = nullptr);
    static AString toGiftiName(Enum enumValue);
    /// Unknown names give ASCII and clear the validity flag.
    static Enum fromGiftiName(const AString& giftiName, bool* isValidOut = nullptr);

private:
    GiftiEncodingEnum(Enum enumValue, const AString& name, const AString& giftiName, int32_t integerCode);

    static const std::vector<GiftiEncodingEnum>& enumData();
    static const GiftiEncodingEnum* findData(Enum enumValue);

    Enum m_enumValue;
    AString m_name;
    AString m_giftiName;
    int32_t m_integerCode;
};

} // namespace pelio
