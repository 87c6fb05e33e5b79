#pragma once

#include <cstdint>
#include <vector>

#include "AString.h"

namespace pelio {

/// Which of the two programs is running.
class ApplicationTypeEnum
{
public:
    enum Enum
    {
        APPLICATION_TYPE_INVALID,
        APPLICATION_TYPE_COMMAND_LINE,
        APPLICATION_TYPE_GRAPHICAL_USER_INTERFACE
    };

    ~ApplicationTypeEnum();

    static AString toName(Enum enumValue);
    static Enum fromName(const AString& name, bool* isValidOut);
    static AString toGuiName(Enum enumValue);
    static Enum fromGuiName(const AString& guiName, bool* isValidOut);
    static int32_t toIntegerCode(Enum enumValue);
    static Enum fromIntegerCode(const int32_t integerCode, bool* isValidOut);
    static void getAllEnums(std::vector<Enum>& allEnums);
    static void getAllNames(std::vector<AString>& allNames, const bool isSorted);
    static void getAllGuiNames(std::vector<AString>& allGuiNames, const bool isSorted);

private:
    ApplicationTypeEnum(const Enum enumValue, const AString& name, const AString& guiName);

    static const ApplicationTypeEnum* findData(const Enum enumValue);
    static void initialize();

    static std::vector<ApplicationTypeEnum> enumData;
    static int32_t integerCodeCounter;

    Enum enumValue;
    int32_t integerCode;
    AString name;
    AString guiName;
};

} // namespace pelio
