#pragma once

#include <cstdint>
#include <vector>

#include "AString.h"

namespace pelio {

/// Where a text sits horizontally on its position.
class AnnotationTextAlignHorizontalEnum
{
public:
    enum Enum
    {
        LEFT,
        CENTER,
        RIGHT
    };

    ~AnnotationTextAlignHorizontalEnum();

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
    AnnotationTextAlignHorizontalEnum(const Enum enumValue, const AString& name, const AString& guiName);

    static const AnnotationTextAlignHorizontalEnum* findData(const Enum enumValue);
    static void initialize();

    static std::vector<AnnotationTextAlignHorizontalEnum> enumData;
    static int32_t integerCodeCounter;

    Enum enumValue;
    int32_t integerCode;
    AString name;
    AString guiName;
};

} // namespace pelio
