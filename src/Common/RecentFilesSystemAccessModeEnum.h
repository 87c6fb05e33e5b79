#pragma once

#include "EnumTable.h"

namespace pelio {

/// Whether new recent-file items may inspect the file system or only take their path text apart.
class RecentFilesSystemAccessModeEnum
{
public:
    enum Enum
    {
        ON,
        OFF,
    };

    PELIO_ENUM_CLASS(EnumTable<Enum>)
};

} // namespace pelio
