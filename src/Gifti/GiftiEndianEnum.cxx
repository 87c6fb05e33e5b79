#include "GiftiEndianEnum.h"

using namespace pelio;

const GiftiEndianEnum::Table& GiftiEndianEnum::table()
{
    static const Table t(
        {
            {ENDIAN_BIG, 0, "ENDIAN_BIG", "", {"BigEndian"}},
            {ENDIAN_LITTLE, 1, "ENDIAN_LITTLE", "", {"LittleEndian"}},
        },
        ENDIAN_LITTLE);
    return t;
}

GiftiEndianEnum::Enum GiftiEndianEnum::fromGiftiName(const AString& giftiName, bool* isValidOut)
{
    static const EnumKeyIndex<AString> index =
        table().makeIndex([](const Table::Row& row) { return row.extras.giftiName; });
    return table().valueOf(table().findBy(index, giftiName), isValidOut);
}
