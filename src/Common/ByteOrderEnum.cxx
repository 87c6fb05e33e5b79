#include "ByteOrderEnum.h"

#include <QtEndian>

using namespace pelio;

// A failed lookup gives the order of the machines the program is built for.
const ByteOrderEnum::Table& ByteOrderEnum::table()
{
    static const Table t(
        {
            {ENDIAN_BIG, -1, "ENDIAN_BIG", ""},
            {ENDIAN_LITTLE, -1, "ENDIAN_LITTLE", ""},
        },
        ENDIAN_LITTLE);
    return t;
}

ByteOrderEnum::Enum ByteOrderEnum::getSystemEndian()
{
    return (Q_BYTE_ORDER == Q_BIG_ENDIAN) ? ENDIAN_BIG : ENDIAN_LITTLE;
}

bool ByteOrderEnum::isSystemLittleEndian()
{
    return getSystemEndian() == ENDIAN_LITTLE;
}

bool ByteOrderEnum::isSystemBigEndian()
{
    return getSystemEndian() == ENDIAN_BIG;
}
