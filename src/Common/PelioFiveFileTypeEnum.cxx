#include "PelioFiveFileTypeEnum.h"

#include "EnumLookupHelper.h"

using namespace pelio;

// The first extension is kept even when empty, so every row has one.
PelioFiveFileTypeEnum::PelioFiveFileTypeEnum(Enum enumValue, int32_t integerCode, const AString& name,
                                             const AString& guiName, const AString& extensionOne,
                                             const AString& extensionTwo, const AString& extensionThree,
                                             const AString& extensionFour, const AString& extensionFive)
    : enumValue(enumValue), integerCode(integerCode), name(name), guiName(guiName), extensions{extensionOne}
{
    for (const AString& ext : {extensionTwo, extensionThree, extensionFour, extensionFive}) {
        if (!ext.isEmpty()) {
            extensions.push_back(ext);
        }
    }
}

PelioFiveFileTypeEnum::~PelioFiveFileTypeEnum() = default;

const std::vector<PelioFiveFileTypeEnum>& PelioFiveFileTypeEnum::enumData()
{
    static const std::vector<PelioFiveFileTypeEnum> table = [] {
        std::vector<PelioFiveFileTypeEnum> rows;
        int32_t integerCodeCounter = 0;
        auto add = [&](Enum e, const char* n, const char* g, const char* x1, const char* x2, const char* x3,
                       const char* x4, const char* x5) {
            rows.push_back(PelioFiveFileTypeEnum(e, integerCodeCounter++, n, g, x1, x2, x3, x4, x5));
        };
        add(INVALID, "INVALID", "Invalid", ".invalid", "", "", "", "");
        add(AREACOLOR, "AREACOLOR", "Areacolor", ".areacolor", "", "", "", "");
        add(AREALESTIMATION, "AREALESTIMATION", "Arealestimation", ".areal_estimation", "", "", "", "");
        add(BORDERCOLOR, "BORDERCOLOR", "Bordercolor", ".bordercolor", "", "", "", "");
        add(BORDER, "BORDER", "Border", ".border", "", "", "", "");
        add(BORDERPROJECTION, "BORDERPROJECTION", "Borderprojection", ".borderproj", "", "", "", "");
        add(CELLCOLOR, "CELLCOLOR", "Cellcolor", ".cell_color", "", "", "", "");
        add(CELL, "CELL", "Cell", ".cell", "", "", "", "");
        add(CELLPROJECTION, "CELLPROJECTION", "Cellprojection", ".cellproj", "", "", "", "");
        add(CONTOURCELLCOLOR, "CONTOURCELLCOLOR", "Contourcellcolor", ".contour_cell_color", "", "", "", "");
        add(CONTOURCELL, "CONTOURCELL", "Contourcell", ".contour_cells", "", "", "", "");
        add(CONTOUR, "CONTOUR", "Contour", ".contours", "", "", "", "");
        add(COORDINATE, "COORDINATE", "Coordinate", ".coord", "", "", "", "");
        add(FOCICOLOR, "FOCICOLOR", "Focicolor", ".foci_color", "", "", "", "");
        add(FOCI, "FOCI", "Foci", ".foci", "", "", "", "");
        add(FOCIPROJECTION, "FOCIPROJECTION", "Fociprojection", ".fociproj", "", "", "", "");
        add(LATLON, "LATLON", "Latlon", ".latlon", "", "", "", "");
        add(MATRIX, "MATRIX", "Matrix", ".matrix", "", "", "", "");
        add(METRIC, "METRIC", "Metric", ".metric", "", "", "", "");
        add(PAINT, "PAINT", "Paint", ".paint", "", "", "", "");
        add(SECTION, "SECTION", "Section", ".section", "", "", "", "");
        add(SHAPE, "SHAPE", "Shape", ".surface_shape", "", "", "", "");
        add(SPEC, "SPEC", "Spec", ".spec", "", "", "", "");
        add(TOPOLOGY, "TOPOLOGY", "Topology", ".topo", "", "", "", "");
        add(VOLUME, "VOLUME", "Volume", ".afni", ".HEAD", ".nii", ".nii.gz", "");
        return rows;
    }();
    return table;
}

const PelioFiveFileTypeEnum* PelioFiveFileTypeEnum::findData(const Enum enumValue)
{
    return EnumLookupHelper::findRow(enumData(), &PelioFiveFileTypeEnum::enumValue, enumValue);
}

AString PelioFiveFileTypeEnum::toName(Enum enumValue)
{
    const PelioFiveFileTypeEnum* row = findData(enumValue);
    return (row != nullptr) ? row->name : AString();
}

PelioFiveFileTypeEnum::Enum PelioFiveFileTypeEnum::fromName(const AString& name, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &PelioFiveFileTypeEnum::enumValue, &PelioFiveFileTypeEnum::name, name,
                                    INVALID, isValidOut);
}

AString PelioFiveFileTypeEnum::toGuiName(Enum enumValue)
{
    const PelioFiveFileTypeEnum* row = findData(enumValue);
    return (row != nullptr) ? row->guiName : AString();
}

PelioFiveFileTypeEnum::Enum PelioFiveFileTypeEnum::fromGuiName(const AString& guiName, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &PelioFiveFileTypeEnum::enumValue, &PelioFiveFileTypeEnum::guiName,
                                    guiName, INVALID, isValidOut);
}

int32_t PelioFiveFileTypeEnum::toIntegerCode(Enum enumValue)
{
    const PelioFiveFileTypeEnum* row = findData(enumValue);
    return (row != nullptr) ? row->integerCode : -1;
}

PelioFiveFileTypeEnum::Enum PelioFiveFileTypeEnum::fromIntegerCode(const int32_t integerCode, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &PelioFiveFileTypeEnum::enumValue, &PelioFiveFileTypeEnum::integerCode,
                                    integerCode, INVALID, isValidOut);
}

void PelioFiveFileTypeEnum::getAllEnums(std::vector<Enum>& allEnums)
{
    EnumLookupHelper::collectEnums(enumData(), &PelioFiveFileTypeEnum::enumValue, allEnums);
}

void PelioFiveFileTypeEnum::getAllNames(std::vector<AString>& allNames, const bool isSorted)
{
    EnumLookupHelper::collectTexts(enumData(), &PelioFiveFileTypeEnum::name, allNames, isSorted);
}

void PelioFiveFileTypeEnum::getAllGuiNames(std::vector<AString>& allGuiNames, const bool isSorted)
{
    EnumLookupHelper::collectTexts(enumData(), &PelioFiveFileTypeEnum::guiName, allGuiNames, isSorted);
}

AString PelioFiveFileTypeEnum::toExtension(Enum enumValue)
{
    const PelioFiveFileTypeEnum* row = findData(enumValue);
    return (row != nullptr) ? row->extensions.front() : AString();
}

// Every row is visited; no extension ends with another row's, so at most one
// row matches.
PelioFiveFileTypeEnum::Enum PelioFiveFileTypeEnum::fromFilename(const AString& filename, bool* isValidOut)
{
    Enum result = INVALID;
    bool valid = false;
    for (const PelioFiveFileTypeEnum& row : enumData()) {
        for (const AString& ext : row.extensions) {
            if (filename.endsWith(ext)) {
                result = row.enumValue;
                valid = true;
                break;
            }
        }
    }
    if (isValidOut != nullptr) {
        *isValidOut = valid;
    }
    return result;
}

AString PelioFiveFileTypeEnum::toQFileDialogFilterForReading(Enum enumValue)
{
    const PelioFiveFileTypeEnum* row = findData(enumValue);
    if (row == nullptr) {
        return AString();
    }
    AString filter = row->guiName + " Files (";
    for (size_t i = 0; i < row->extensions.size(); ++i) {
        if (i > 0) {
            filter += " ";
        }
        filter += "*" + row->extensions[i];
    }
    filter += ")";
    return filter;
}
