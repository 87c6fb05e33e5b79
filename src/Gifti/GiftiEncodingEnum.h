#pragma once

#include "EnumTable.h"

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

    struct Extras
    {
        AString giftiName;
    };
    PELIO_ENUM_TABLE(EnumTable<Enum, Extras>)

    static AString toName(Enum enumValue) { return table().toName(enumValue); }
    /// Unknown names give ASCII and clear the validity flag.
    static Enum fromName(const AString& name, bool* isValidOut = nullptr) { return table().fromName(name, isValidOut); }
    static AString toGiftiName(Enum enumValue) { return table().extra(enumValue, &Extras::giftiName); }
    /// Unknown names give ASCII and clear the validity flag.
    static Enum fromGiftiName(const AString& giftiName, bool* isValidOut = nullptr);
};

} // namespace pelio
