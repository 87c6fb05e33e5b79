#pragma once

#include <cstdint>
#include <vector>

#include "AString.h"

namespace pelio {

/// Data-file kinds of the older product generation, recognised by the ending
/// of their file names before they are imported.
class PelioFiveFileTypeEnum
{
public:
    enum Enum
    {
        INVALID,
        AREACOLOR,
        AREALESTIMATION,
        BORDERCOLOR,
        BORDER,
        BORDERPROJECTION,
        CELLCOLOR,
        CELL,
        CELLPROJECTION,
        CONTOURCELLCOLOR,
        CONTOURCELL,
        CONTOUR,
        COORDINATE,
        FOCICOLOR,
        FOCI,
        FOCIPROJECTION,
        LATLON,
        MATRIX,
        METRIC,
        PAINT,
        SECTION,
        SHAPE,
        SPEC,
        TOPOLOGY,
        VOLUME,
    };

    ~PelioFiveFileTypeEnum();

    static AString toName(Enum enumValue);
    static Enum fromName(const AString& name, bool* isValidOut = nullptr);
    static AString toGuiName(Enum enumValue);
    static Enum fromGuiName(const AString& guiName, bool* isValidOut = nullptr);
    static int32_t toIntegerCode(Enum enumValue);
    static Enum fromIntegerCode(int32_t integerCode, bool* isValidOut = nullptr);
    static void getAllEnums(std::vector<Enum>& allEnums);
    static void getAllNames(std::vector<AString>& allNames, bool isSorted);
    static void getAllGuiNames(std::vector<AString>& allGuiNames, bool isSorted);

    static AString toExtension(Enum enumValue);
    static Enum fromFilename(const AString& filename, bool* isValidOut = nullptr);
    static AString toQFileDialogFilterForReading(Enum enumValue);

private:
    PelioFiveFileTypeEnum(Enum enumValue, int32_t integerCode, const AString& name, const AString& guiName,
                          const AString& extensionOne, const AString& extensionTwo, const AString& extensionThree,
                          const AString& extensionFour, const AString& extensionFive);

    static const std::vector<PelioFiveFileTypeEnum>& enumData();
    static const PelioFiveFileTypeEnum* findData(Enum enumValue);

    Enum enumValue;
    int32_t integerCode;
    AString name;
    AString guiName;
    std::vector<AString> extensions;
};

} // namespace pelio
