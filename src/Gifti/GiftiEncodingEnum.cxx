#include "GiftiEncodingEnum.h"

using namespace pelio;

const GiftiEncodingEnum::Table& GiftiEncodingEnum::table()
{
    static const Table t(
        {
            {ASCII, -1, "ASCII", "", {"ASCII"}},
            {BASE64_BINARY, -1, "BASE64_BINARY", "", {"Base64Binary"}},
            {GZIP_BASE64_BINARY, -1, "GZIP_BASE64_BINARY", "", {"GZipBase64Binary"}},
            {EXTERNAL_FILE_BINARY, -1, "EXTERNAL_FILE_BINARY", "", {"ExternalFileBinary"}},
        },
        ASCII);
    return t;
}

GiftiEncodingEnum::Enum GiftiEncodingEnum::fromGiftiName(const AString& giftiName, bool* isValidOut)
{
    static const EnumKeyIndex<AString> index =
        table().makeIndex([](const Table::Row& row) { return row.extras.giftiName; });
    return table().valueOf(table().findBy(index, giftiName), isValidOut);
}
