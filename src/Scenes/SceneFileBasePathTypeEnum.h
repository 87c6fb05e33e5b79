#pragma once

#include "EnumTable.h"

namespace pelio {

/// How a scene file chooses the base directory of its data files.
class SceneFileBasePathTypeEnum
{
public:
    enum Enum
    {
        AUTOMATIC,
        CUSTOM
    };

    PELIO_ENUM_CLASS(EnumTable<Enum>)
};

} // namespace pelio
