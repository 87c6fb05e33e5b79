#include "GiftiArrayIndexingOrderEnum.h"

using namespace pelio;

const GiftiArrayIndexingOrderEnum::Table& GiftiArrayIndexingOrderEnum::table()
{
    static const Table t(
        {
            {COLUMN_MAJOR_ORDER, 0, "COLUMN_MAJOR_ORDER", "", {"ColumnMajorOrder"}},
            {ROW_MAJOR_ORDER, 0, "ROW_MAJOR_ORDER", "", {"RowMajorOrder"}},
        },
        ROW_MAJOR_ORDER);
    return t;
}

GiftiArrayIndexingOrderEnum::Enum GiftiArrayIndexingOrderEnum::fromGiftiName(const AString& giftiName, bool* isValidOut)
{
    static const EnumKeyIndex<AString> index =
        table().makeIndex([](const Table::Row& row) { return row.extras.giftiName; });
    return table().valueOf(table().findBy(index, giftiName), isValidOut);
}
