#pragma once

#include "EnumTable.h"

namespace pelio {

/// Element orders of a GIFTI data array.
class GiftiArrayIndexingOrderEnum
{
public:
    enum Enum
    {
        COLUMN_MAJOR_ORDER,
        ROW_MAJOR_ORDER
    };

    struct Extras
    {
        AString giftiName;
    };
    PELIO_ENUM_TABLE(EnumTable<Enum, Extras>)

    static AString toName(Enum enumValue) { return table().toName(enumValue); }
    /// Unknown names give ROW_MAJOR_ORDER and clear the validity flag.
    static Enum fromName(const AString& name, bool* isValidOut = nullptr) { return table().fromName(name, isValidOut); }
    static AString toGiftiName(Enum enumValue) { return table().extra(enumValue, &Extras::giftiName); }
    /// Unknown names give ROW_MAJOR_ORDER and clear the validity flag.
    static Enum fromGiftiName(const AString& giftiName, bool* isValidOut = nullptr);
};

} // namespace pelio
