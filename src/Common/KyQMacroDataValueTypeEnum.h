#pragma once

#include <cstdint>
#include <vector>

#include "AString.h"

namespace pelio {

/// Kind of value held by a macro command parameter.
class KyQMacroDataValueTypeEnum
{
public:
    enum Enum
    {
        INVALID,
        AXIS,
        BOOLEAN,
        FLOAT,
        INTEGER,
        MOUSE,
        NONE,
        STRING,
        STRING_LIST,
    };

    ~KyQMacroDataValueTypeEnum();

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
    KyQMacroDataValueTypeEnum(Enum enumValue, int32_t integerCode, const AString& name, const AString& guiName);

    static const std::vector<KyQMacroDataValueTypeEnum>& enumData();
    static const KyQMacroDataValueTypeEnum* findData(Enum enumValue);

    Enum enumValue;
    int32_t integerCode;
    AString name;
    AString guiName;
};

} // namespace pelio
