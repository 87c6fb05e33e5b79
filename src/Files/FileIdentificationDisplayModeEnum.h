#pragma once

#include "EnumTable.h"

namespace pelio {

/// When identification reports the data of a file.
class FileIdentificationDisplayModeEnum
{
public:
    enum Enum
    {
        ALWAYS,
        OVERLAY,
        NEVER
    };

    struct Extras
    {
        AString toolTip;
    };
    PELIO_ENUM_CLASS(EnumTable<Enum, Extras>)

    static AString toToolTip(Enum enumValue) { return table().extra(enumValue, &Extras::toolTip); }
    static AString toToolTipForAllEnums();
};

} // namespace pelio
