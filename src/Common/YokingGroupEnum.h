#pragma once

#include <cstdint>
#include <vector>

#include "AString.h"

namespace pelio {

/// Yoking groups that tie browser tabs together; "Off" leaves a tab on its own.
class YokingGroupEnum
{
public:
    enum Enum
    {
        YOKING_GROUP_OFF,
        YOKING_GROUP_A,
        YOKING_GROUP_B,
        YOKING_GROUP_C,
        YOKING_GROUP_D,
        YOKING_GROUP_E,
        YOKING_GROUP_F,
        YOKING_GROUP_G,
        YOKING_GROUP_H,
        YOKING_GROUP_I,
        YOKING_GROUP_J,
        YOKING_GROUP_K,
        YOKING_GROUP_L,
        YOKING_GROUP_M,
        YOKING_GROUP_N,
        YOKING_GROUP_O,
        YOKING_GROUP_P,
        YOKING_GROUP_Q,
        YOKING_GROUP_R,
        YOKING_GROUP_S,
        YOKING_GROUP_T,
        YOKING_GROUP_U,
        YOKING_GROUP_V,
        YOKING_GROUP_W,
        YOKING_GROUP_X,
        YOKING_GROUP_Y,
        YOKING_GROUP_Z,
    };

    ~YokingGroupEnum();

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
    YokingGroupEnum(Enum enumValue, int32_t integerCode, const AString& name, const AString& guiName);

    static const std::vector<YokingGroupEnum>& enumData();
    static const YokingGroupEnum* findData(Enum enumValue);

    Enum enumValue;
    int32_t integerCode;
    AString name;
    AString guiName;
};

} // namespace pelio
