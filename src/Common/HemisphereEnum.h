#pragma once

#include <cstdint>
#include <vector>

#include "AString.h"

namespace pelio {

/// Brain hemisphere of an item.
class HemisphereEnum
{
public:
    enum Enum
    {
        LEFT,
        RIGHT,
        BOTH,
    };

    ~HemisphereEnum();

    static AString toName(Enum enumValue);
    static Enum fromName(const AString& name, bool* isValidOut = nullptr);
    static AString toGuiName(Enum enumValue);
    static Enum fromGuiName(const AString& guiName, bool* isValidOut = nullptr);
    static AString toGuiAbbreviatedName(Enum enumValue);
    static Enum fromGuiAbbreviatedName(const AString& text, bool* isValidOut = nullptr);
    static int32_t toIntegerCode(Enum enumValue);
    static Enum fromIntegerCode(int32_t integerCode, bool* isValidOut = nullptr);
    static void getAllEnums(std::vector<Enum>& allEnums);
    static void getAllNames(std::vector<AString>& allNames, bool isSorted);
    static void getAllGuiNames(std::vector<AString>& allGuiNames, bool isSorted);
    static AString toLowerCaseGuiName(Enum enumValue);

private:
    HemisphereEnum(Enum enumValue, int32_t integerCode, const AString& name, const AString& guiName,
                   const AString& guiAbbreviatedName);

    static const std::vector<HemisphereEnum>& enumData();
    static const HemisphereEnum* findData(Enum enumValue);

    Enum enumValue;
    int32_t integerCode;
    AString name;
    AString guiName;
    AString guiAbbreviatedName;
};

} // namespace pelio
