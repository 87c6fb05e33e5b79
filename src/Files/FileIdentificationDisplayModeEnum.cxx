#include "FileIdentificationDisplayModeEnum.h"

using namespace pelio;

const FileIdentificationDisplayModeEnum::Table& FileIdentificationDisplayModeEnum::table()
{
    static const Table t = Table::counted({
        {ALWAYS, "ALWAYS", "Always", {"Always display information from file"}},
        {OVERLAY, "OVERLAY", "Overlay", {"Display information from file if file is in an enabled overlay"}},
        {NEVER, "NEVER", "Never", {"Never display information from file"}},
    });
    return t;
}

AString FileIdentificationDisplayModeEnum::toToolTipForAllEnums()
{
    AString text;
    text.appendWithNewLine("<html>");
    text.appendWithNewLine("<ul>");
    for (const Table::Row& row : table().rows()) {
        text.appendWithNewLine("<li> " + row.guiName + " - " + row.extras.toolTip);
    }
    text.appendWithNewLine("</ul>");
    text.appendWithNewLine("</html>");
    return text;
}
