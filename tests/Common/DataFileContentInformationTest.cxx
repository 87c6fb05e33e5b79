#include <gtest/gtest.h>

#include <functional>

#include "DataFileContentInformation.h"
#include "Vector3D.h"

using namespace pelio;

TEST(DataFileContentInformation, PlainTextAlignsValues)
{
    DataFileContentInformation info;
    info.addNameAndValue("Name", AString("lh.surf.gii"));
    info.addNameAndValue("Number of Maps", 3);
    EXPECT_EQ(info.getInformationInString(), AString("Name:             lh.surf.gii\n"
                                                     "Number of Maps:   3\n"));
}

TEST(DataFileContentInformation, FreeTextCountsTowardsWidth)
{
    DataFileContentInformation info;
    info.addText("map listing");
    info.addNameAndValue("Name", "x");
    // The twelve-character marker sets the width: 12 + 3 = 15.
    EXPECT_EQ(info.getInformationInString(), AString("map listing\nName:          x\n"));

    DataFileContentInformation emptyFirst;
    emptyFirst.addText("");
    EXPECT_EQ(emptyFirst.getInformationInString(), AString("\n"));
    emptyFirst.addText("a");
    emptyFirst.addText("");
    emptyFirst.addText("b");
    EXPECT_EQ(emptyFirst.getInformationInString(), AString("a\n\nb\n"));

    EXPECT_TRUE(DataFileContentInformation().getInformationInString().isEmpty());
}

TEST(DataFileContentInformation, ValueForms)
{
    struct Case
    {
        std::function<void(DataFileContentInformation&)> add;
        const char* line;
    };
    const Case cases[] = {
        {[](DataFileContentInformation& i) { i.addNameAndValue("V", 2.5, 3); }, "V:   2.500"},
        {[](DataFileContentInformation& i) { i.addNameAndValue("V", Vector3D(1.0f, 2.5f, 1e6f)); },
         "V:   1, 2.5, 1e+06"},
        {[](DataFileContentInformation& i) { i.addNameAndValue("V", true); }, "V:   true"},
        {[](DataFileContentInformation& i) { i.addNameAndValue("V", static_cast<int64_t>(-9000000000LL)); },
         "V:   -9000000000"},
        {[](DataFileContentInformation& i) { i.addNameAndValue("V", "\xC3\xA9t\xC3\xA9"); }, "V:   \xC3\xA9t\xC3\xA9"},
        {[](DataFileContentInformation& i) { i.addNameAndValue("", AString("v")); }, "    v"},
        {[](DataFileContentInformation& i) { i.addNameAndValue("  ", AString("v")); }, "      v"},
    };
    for (const Case& c : cases) {
        DataFileContentInformation info;
        c.add(info);
        EXPECT_EQ(info.getInformationInString(), AString(c.line) + "\n");
    }
}

TEST(DataFileContentInformation, HtmlTable)
{
    DataFileContentInformation none;
    EXPECT_EQ(none.getInformationInHtml(),
              AString("<table> <tbody>\n"
                      "<tr>    <td align=\"left\"></td>\n    <td align=\"left\"></td>\n</tr>"
                      "</tbody></table>\n<p>\n"));

    DataFileContentInformation info;
    info.addNameAndValue("Name", AString("f.nii"));
    info.addText("line1\nline2");
    const AString html = info.getInformationInHtml();
    EXPECT_TRUE(html.contains("<tr>    <td align=\"left\">Name:</td>\n    <td align=\"left\">f.nii</td>\n</tr>"));
    EXPECT_TRUE(html.contains("<tr><td colspan=2>line1<br>line2</td></tr>"));
}

TEST(DataFileContentInformation, OptionFlags)
{
    DataFileContentInformation info;
    EXPECT_TRUE(info.isOptionFlag(DataFileContentInformation::OPTION_INCLUDE_MAP_INFORMATION));
    EXPECT_FALSE(info.isOptionFlag(DataFileContentInformation::OPTION_INCLUDE_LABEL_TABLES));
    info.setOptionFlag(DataFileContentInformation::OPTION_INCLUDE_MAP_INFORMATION, false);
    info.setOptionFlag(DataFileContentInformation::OPTION_INCLUDE_LABEL_TABLES, true);
    EXPECT_FALSE(info.isOptionFlag(DataFileContentInformation::OPTION_INCLUDE_MAP_INFORMATION));
    EXPECT_TRUE(info.isOptionFlag(DataFileContentInformation::OPTION_INCLUDE_LABEL_TABLES));
}
