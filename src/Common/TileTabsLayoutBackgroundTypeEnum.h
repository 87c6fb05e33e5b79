#pragma once

#include "EnumTable.h"

namespace pelio {

/// Whether a tab in a manual tile-tabs layout paints its background or lets
/// what lies behind it show through.
class TileTabsLayoutBackgroundTypeEnum
{
public:
    enum Enum
    {
        OPAQUE_BG,
        TRANSPARENT_BG,
    };

    PELIO_ENUM_CLASS(EnumTable<Enum>)
};

} // namespace pelio
