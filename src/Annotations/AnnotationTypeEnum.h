#pragma once

#include <cstdint>
#include <vector>

#include "AString.h"

namespace pelio {

/// The kinds of annotation.
class AnnotationTypeEnum
{
public:
    enum Enum
    {
        ARROW,
        BOX,
        BROWSER_TAB,
        COLOR_BAR,
        IMAGE,
        LINE,
        MARKER,
        OVAL,
        POLYHEDRON,
        POLYLINE,
        POLYGON,
        SCALE_BAR,
        TEXT
    };

    ~AnnotationTypeEnum();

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
    AnnotationTypeEnum(const Enum enumValue, const AString& name, const AString& guiName);

    static const AnnotationTypeEnum* findData(const Enum enumValue);
    static void initialize();

    static std::vector<AnnotationTypeEnum> enumData;
    static int32_t integerCodeCounter;

    Enum enumValue;
    int32_t integerCode;
    AString name;
    AString guiName;
};

} // namespace pelio
