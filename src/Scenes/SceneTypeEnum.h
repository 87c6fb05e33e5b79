#pragma once

#include "EnumTable.h"

namespace pelio {

/// The type of a scene; stored by name.
class SceneTypeEnum
{
public:
    enum Enum
    {
        SCENE_TYPE_FULL,
        SCENE_TYPE_GENERIC
    };

    PELIO_ENUM_CLASS(EnumTable<Enum>)
};

} // namespace pelio
