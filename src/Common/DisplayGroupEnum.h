#pragma once

#include <cstdint>
#include <vector>

#include "AString.h"

namespace pelio {

/// Display groups A to D shared by tabs, or the tab's own selection.
class DisplayGroupEnum
{
public:
    enum Enum
    {
        DISPLAY_GROUP_TAB,
        DISPLAY_GROUP_A,
        DISPLAY_GROUP_B,
        DISPLAY_GROUP_C,
        DISPLAY_GROUP_D,
    };

    ~DisplayGroupEnum();

    static AString toName(Enum enumValue);
    static Enum fromName(const AString& name, bool* isValidOut = nullptr);
    static AString toGuiName(Enum enumValue);
    static Enum fromGuiName(const AString& guiName, bool* isValidOut = nullptr);
    static int32_t toIntegerCode(Enum enumValue);
    static Enum fromIntegerCode(int32_t integerCode, bool* isValidOut = nullptr);
    static void getAllEnums(std::vector<Enum>& allEnums);
    static void getAllNames(std::vector<AString>& allNames, bool isSorted);
    static void getAllGuiNames(std::vector<AString>& allGuiNames, bool isSorted);
    static Enum getDefaultValue();
    static void getAllEnumsExceptTab(std::vector<Enum>& allEnums);

private:
    DisplayGroupEnum(Enum enumValue, int32_t integerCode, const AString& name, const AString& guiName);

    static const std::vector<DisplayGroupEnum>& enumData();
    static const DisplayGroupEnum* findData(Enum enumValue);

    Enum enumValue;
    int32_t integerCode;
    AString name;
    AString guiName;
};

} // namespace pelio
