#pragma once

#include <cstdint>
#include <vector>

#include "AString.h"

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

    ~TileTabsLayoutBackgroundTypeEnum();

    static AString toName(Enum enumValue);
    static Enum fromName(const AString& name, bool* isValidOut = nullptr);
    static AString toGuiName(Enum enumValue);
    static Enum fromGuiName(const AString& guiName, bool* isValidOut = nullptr);
    static int32_t toIntegerCode(Enum enumValue);
    static Enum fromIntegerCode(int32_t integerCode, bool* isValidOut = nullptr);
    static void getAllEnums(std::vector<Enum>& allEnums);
    static void getAllNames(std::vector<AString>& allNames, bool isSorted);
    static void getAllGuiNames(std::vector<AString>& allGuiNames, bool isSorted);

private:
    TileTabsLayoutBackgroundTypeEnum(Enum enumValue, int32_t integerCode, const AString& name, const AString& guiName);

    static const std::vector<TileTabsLayoutBackgroundTypeEnum>& enumData();
    static const TileTabsLayoutBackgroundTypeEnum* findData(Enum enumValue);

    Enum enumValue;
    int32_t integerCode;
    AString name;
    AString guiName;
};

} // namespace pelio
