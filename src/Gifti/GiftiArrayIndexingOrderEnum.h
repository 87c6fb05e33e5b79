#pragma once

#include <cstdint>
#include <vector>

#include "AString.h"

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

    static AString toName(Enum enumValue);
    /// Unknown names give ROW_MAJOR_ORDER and clear the validity flag.
    static Enum fromName(const AString& name, bool* isValidOut = nullptr);
    static AString toGiftiName(Enum enumValue);
    /// Unknown names give ROW_MAJOR_ORDER and clear the validity flag.
    static Enum fromGiftiName(const AString& giftiName, bool* isValidOut = nullptr);

private:
    GiftiArrayIndexingOrderEnum(Enum enumValue, const AString& name, const AString& giftiName, int32_t integerCode);

    static const std::vector<GiftiArrayIndexingOrderEnum>& enumData();
    static const GiftiArrayIndexingOrderEnum* findData(Enum enumValue);

    Enum m_enumValue;
    AString m_name;
    AString m_giftiName;
    int32_t m_integerCode;
};

} // namespace pelio
