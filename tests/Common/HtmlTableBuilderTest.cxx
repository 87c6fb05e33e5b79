#include <gtest/gtest.h>

#include "HtmlTableBuilder.h"

using namespace pelio;

TEST(HtmlTableBuilder, BuildsRowsWithinColumnCount)
{
    HtmlTableBuilder t(HtmlTableBuilder::V4_01, 2);
    t.setTitleBold("Title");
    t.addHeaderRow("H1", "H2");
    t.addRow("a", "b", "dropped");
    t.addRow("only");
    const AString expected = "<table> <tbody>\n"
                             "<tr><th colspan=\"2\" align=\"left\">Title</th></tr>\n"
                             "<tr>    <th align=\"left\">H1</th>\n    <th align=\"left\">H2</th>\n</tr>"
                             "<tr>    <td align=\"left\">a</td>\n    <td align=\"left\">b</td>\n</tr>"
                             "<tr>    <td align=\"left\">only</td>\n    <td align=\"left\"></td>\n</tr>"
                             "</tbody></table>\n<p>\n";
    EXPECT_EQ(t.getAsHtmlTable(), expected);
    EXPECT_EQ(t.getAsHtmlTable(), expected);
}

TEST(HtmlTableBuilder, FullWidthRowsAndEmptyTables)
{
    HtmlTableBuilder titled(HtmlTableBuilder::V4_01, 3);
    titled.setTitlePlain("T");
    EXPECT_TRUE(titled.getAsHtmlTable().isEmpty());

    titled.addRowAllColumns("l1\nl2");
    EXPECT_EQ(titled.getAsHtmlTable(), AString("<table> <tbody>\n"
                                               "<tr><td colspan=\"3\" align=\"left\">T</td></tr>\n"
                                               "<tr><td colspan=3>l1<br>l2</td></tr>"
                                               "</tbody></table>\n<p>\n"));
    // A row added after a build shows up in the next one.
    titled.addRow("x");
    EXPECT_TRUE(titled.getAsHtmlTable().contains("<td align=\"left\">x</td>"));

    HtmlTableBuilder five(HtmlTableBuilder::V4_01, 5);
    five.addRow("1", "2", "3", "4", "5");
    EXPECT_EQ(five.getAsHtmlTable().count("<td"), 5);
}
