#pragma once

#include "EnumTable.h"

namespace pelio {

/// Which maps of a file identification reports.
class FileIdentificationMapSelectionEnum
{
public:
    enum Enum
    {
        ALL,
        SELECTED
    };

    PELIO_ENUM_CLASS(EnumTable<Enum>)
};

} // namespace pelio
