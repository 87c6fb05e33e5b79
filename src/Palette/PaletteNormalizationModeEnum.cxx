#include "PaletteNormalizationModeEnum.h"

using namespace pelio;

const PaletteNormalizationModeEnum::Table& PaletteNormalizationModeEnum::table()
{
    static const Table t = Table::counted({
        {NORMALIZATION_ALL_MAP_DATA, "NORMALIZATION_ALL_MAP_DATA", "All Maps In File"},
        {NORMALIZATION_SELECTED_MAP_DATA, "NORMALIZATION_SELECTED_MAP_DATA", "Selected Map In File"},
    });
    return t;
}

AString PaletteNormalizationModeEnum::getEnumToolTopInHTML()
{
    AString text("<HTML><BODY>Normalization controls how data values are mapped to the color palette.  The data's most "
                 "negative, zero, and most positive values are mapped to the palette's -1.0, 0.0, and 1.0 "
                 "colors.<br><br><B>");
    text.append(toGuiName(NORMALIZATION_ALL_MAP_DATA));
    text.append("</B><br>");
    text.append("   Uses data from all maps within the file and results in identical data values from any map in the "
                "file receiving identical coloring.<br><br><B>");
    text.append(toGuiName(NORMALIZATION_SELECTED_MAP_DATA));
    text.append("</B><br>");
    text.append("   Uses data from the selected map and so identical data values  in different maps may receive "
                "different coloring.<br></BODY></HTML>");
    return text;
}
