#pragma once

#include <cstdint>
#include <vector>

#include "AString.h"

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

    ~LogLevelEnum();

    static AString toName(Enum enumValue);
    static Enum fromName(const AString& name, bool* isValidOut = nullptr);
    static AString toGuiName(Enum enumValue);
    static Enum fromGuiName(const AString& guiName, bool* isValidOut = nullptr);
    static AString toHintedName(Enum enumValue);
    static Enum fromHintedName(const AString& hintedName, bool* isValidOut = nullptr);
    static int32_t toIntegerCode(Enum enumValue);
    static Enum fromIntegerCode(int32_t integerCode, bool* isValidOut = nullptr);
    static void getAllEnums(std::vector<Enum>& allEnums);
    static void getAllNames(std::vector<AString>& allNames, bool isSorted);
    static void getAllGuiNames(std::vector<AString>& allGuiNames, bool isSorted);

private:
    LogLevelEnum(Enum enumValue, int32_t integerCode, const AString& name, const AString& guiName,
                 const AString& hintedName);

    static const LogLevelEnum* findData(Enum enumValue);
    static const std::vector<LogLevelEnum>& initialize();

    Enum enumValue;
    int32_t integerCode;
    AString name;
    AString guiName;
    AString hintedName;
};

} // namespace pelio
