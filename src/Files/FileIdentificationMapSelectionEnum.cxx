#include "FileIdentificationMapSelectionEnum.h"

using namespace pelio;

const FileIdentificationMapSelectionEnum::Table& FileIdentificationMapSelectionEnum::table()
{
    static const Table t = Table::counted({
        {ALL, "ALL", "All Maps"},
        {SELECTED, "SELECTED", "Selected Map"},
    });
    return t;
}
