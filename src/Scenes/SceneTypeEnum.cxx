#include "SceneTypeEnum.h"

using namespace pelio;

const SceneTypeEnum::Table& SceneTypeEnum::table()
{
    static const Table t = Table::counted({
        {SCENE_TYPE_FULL, "SCENE_TYPE_FULL", "Full Scene"},
        {SCENE_TYPE_GENERIC, "SCENE_TYPE_GENERIC", "Generic Scene"},
    });
    return t;
}
