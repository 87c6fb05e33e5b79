#pragma once

#include <cstdint>
#include <vector>

#include "AString.h"

namespace pelio {

/// How a scene file chooses the base directory of its data files.
class SceneFileBasePathTypeEnum
{
public:
    enum Enum
    {
        AUTOMATIC,
        CUSTOM
    };

    ~SceneFileBasePathTypeEnum();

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
    SceneFileBasePathTypeEnum(const Enum enumValue, const AString& name, const AString& guiName);

    static const SceneFileBasePathTypeEnum* findData(const Enum enumValue);
    static void initialize();

    static std::vector<SceneFileBasePathTypeEnum> enumData;
    static int32_t integerCodeCounter;

    Enum enumValue;
    int32_t integerCode;
    AString name;
    AString guiName;
};

} // namespace pelio
