#pragma once

#include "EnumTable.h"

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

    struct Extras
    {
        AString giftiName;
    };
    PELIO_ENUM_TABLE(EnumTable<Enum, Extras>)

    static AString toName(Enum enumValue) { return table().toName(enumValue); }
    /// Unknown names give ENDIAN_LITTLE and clear the validity flag.
    static Enum fromName(const AString& name, bool* isValidOut = nullptr) { return table().fromName(name, isValidOut); }
    static AString toGiftiName(Enum enumValue) { return table().extra(enumValue, &Extras::giftiName); }
    /// Unknown names give ENDIAN_LITTLE and clear the validity flag.
    static Enum fromGiftiName(const AString& giftiName, bool* isValidOut = nullptr);
};

} // namespace pelio
