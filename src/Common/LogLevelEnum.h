#pragma once

#include "EnumTable.h"

namespace pelio {

/// Logging levels. A lower value is more severe; ALL and OFF only set a logger's level.
/// A failed lookup gives OFF.
class LogLevelEnum
{
public:
    enum Enum
    {
        SEVERE = 0,
        WARNING = 1,
        INFO = 2,
        CONFIG = 3,
        FINE = 4,
        FINER = 5,
        FINEST = 6,
        ALL = 7,
        OFF = 8
    };

    struct Extras
    {
        AString hintedName;
    };
    PELIO_ENUM_CLASS(EnumTable<Enum, Extras>)

    static AString toHintedName(Enum enumValue) { return table().extra(enumValue, &Extras::hintedName); }
    static Enum fromHintedName(const AString& hintedName, bool* isValidOut = nullptr);
};

} // namespace pelio
