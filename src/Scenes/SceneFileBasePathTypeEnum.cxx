#include "SceneFileBasePathTypeEnum.h"

using namespace pelio;

const SceneFileBasePathTypeEnum::Table& SceneFileBasePathTypeEnum::table()
{
    static const Table t = Table::counted({
        {AUTOMATIC, "AUTOMATIC", "Automatic"},
        {CUSTOM, "CUSTOM", "Custom"},
    });
    return t;
}
