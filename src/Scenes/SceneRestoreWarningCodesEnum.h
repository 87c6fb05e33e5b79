#pragma once

#include <cstdint>
#include <vector>

#include "AString.h"

namespace pelio {

/// Warnings found while restoring a scene.
class SceneRestoreWarningCodesEnum
{
public:
    enum Enum
    {
        CHART_TWO_MATRIX_TRANSFORM,
        CHART_TWO_MATRIX_CELL_WIDTH_HEIGHT
    };

    ~SceneRestoreWarningCodesEnum();

    static AString toName(Enum enumValue);
    static Enum fromName(const AString& name, bool* isValidOut);
    static AString toGuiName(Enum enumValue);
    static Enum fromGuiName(const AString& guiName, bool* isValidOut);
    static int32_t toIntegerCode(Enum enumValue);
    static Enum fromIntegerCode(const int32_t integerCode, bool* isValidOut);
    static void getAllEnums(std::vector<Enum>& allEnums);
    static void getAllNames(std::vector<AString>& allNames, const bool isSorted);
    static void getAllGuiNames(std::vector<AString>& allGuiNames, const bool isSorted);
    static AString toDescriptiveMessage(const Enum enumValue);

private:
    SceneRestoreWarningCodesEnum(const Enum enumValue, const AString& name, const AString& guiName);

    static const SceneRestoreWarningCodesEnum* findData(const Enum enumValue);
    static void initialize();

    static std::vector<SceneRestoreWarningCodesEnum> enumData;
    static int32_t integerCodeCounter;

    Enum enumValue;
    int32_t integerCode;
    AString name;
    AString guiName;
};

} // namespace pelio
