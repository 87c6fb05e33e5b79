#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "AString.h"

namespace pelio {

/// A position or offset given as a compass direction, or chosen automatically.
class CardinalDirectionEnum
{
public:
    enum Enum
    {
        AUTO,
        NORTH,
        NORTHEAST,
        EAST,
        SOUTHEAST,
        SOUTH,
        SOUTHWEST,
        WEST,
        NORTHWEST,
    };

    /// Listing options.
    enum class Options
    {
        OPTION_INCLUDE_AUTO = 0
    };

    ~CardinalDirectionEnum();

    static AString toName(Enum enumValue);
    static Enum fromName(const AString& name, bool* isValidOut = nullptr);
    static AString toGuiName(Enum enumValue);
    static Enum fromGuiName(const AString& guiName, bool* isValidOut = nullptr);
    static AString toGuiShortName(Enum enumValue);
    static int32_t toIntegerCode(Enum enumValue);
    static Enum fromIntegerCode(int32_t integerCode, bool* isValidOut = nullptr);
    static void getAllEnums(std::vector<Enum>& allEnums);
    static void getAllNames(std::vector<AString>& allNames, bool isSorted);
    static void getAllGuiNames(std::vector<AString>& allGuiNames, bool isSorted);
    static void getAllEnums(std::vector<Enum>& allEnums, const std::set<Options>& options);

private:
    CardinalDirectionEnum(Enum enumValue, int32_t integerCode, const AString& name, const AString& guiName,
                          const AString& guiShortName);

    static const std::vector<CardinalDirectionEnum>& enumData();
    static const CardinalDirectionEnum* findData(Enum enumValue);

    Enum enumValue;
    int32_t integerCode;
    AString name;
    AString guiName;
    AString guiShortName;
};

} // namespace pelio
