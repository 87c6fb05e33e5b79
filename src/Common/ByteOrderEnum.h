#pragma once

#include "EnumTable.h"

namespace pelio {

/// The two byte orders, and the one of the running machine.
class ByteOrderEnum
{
public:
    enum Enum
    {
        ENDIAN_BIG,
        ENDIAN_LITTLE
    };

    /// Rows hold only a name: no GUI name and no integer code.
    PELIO_ENUM_TABLE(EnumTable<Enum>)
    PELIO_ENUM_NAME_OPERATIONS

    static Enum getSystemEndian();
    static bool isSystemLittleEndian();
    static bool isSystemBigEndian();
};

} // namespace pelio
