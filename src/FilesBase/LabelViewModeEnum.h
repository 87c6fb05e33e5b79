#pragma once

#include <cstdint>
#include <vector>

#include "AString.h"

namespace pelio {

/// Which selection model decides the labels shown in a tab: the label hierarchy or each label's own list item.
class LabelViewModeEnum
{
public:
    enum Enum
    {
        HIERARCHY,
        LIST
    };

    ~LabelViewModeEnum();

    static AString toName(Enum enumValue);
    static Enum fromName(const AString& name, bool* isValidOut = nullptr);
    static AString toGuiName(Enum enumValue);
    static Enum fromGuiName(const AString& guiName, bool* isValidOut = nullptr);
    static int32_t toIntegerCode(Enum enumValue);
    static Enum fromIntegerCode(const int32_t integerCode, bool* isValidOut = nullptr);
    static void getAllEnums(std::vector<Enum>& allEnums);
    static void getAllNames(std::vector<AString>& allNames, const bool isSorted = false);
    static void getAllGuiNames(std::vector<AString>& allGuiNames, const bool isSorted = false);

private:
    LabelViewModeEnum(const Enum enumValue, const AString& name, const AString& guiName);

    static const LabelViewModeEnum* findData(const Enum enumValue);
    static void initialize();

    static std::vector<LabelViewModeEnum> enumData;
    static int32_t integerCodeCounter;

    Enum enumValue;
    int32_t integerCode;
    AString name;
    AString guiName;
};

} // namespace pelio
