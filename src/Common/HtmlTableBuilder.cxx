#include "HtmlTableBuilder.h"

using namespace pelio;

namespace {
AString makeCell(const char* tag, const AString& text)
{
    return AString("    <") + tag + " align=\"left\">" + text + "</" + tag + ">\n";
}
} // namespace

HtmlTableBuilder::HtmlTableBuilder(const HtmlVersion htmlVersion, const int32_t numberOfColumns)
    : PelioObject(), m_htmlVersion(htmlVersion), m_numberOfColumns(numberOfColumns)
{
}

HtmlTableBuilder::~HtmlTableBuilder() {}

void HtmlTableBuilder::setTitleBold(const AString& title)
{
    m_title = title;
    m_titleStyle = TITLE_BOLD;
    m_needsRebuild = true;
}

void HtmlTableBuilder::setTitlePlain(const AString& title)
{
    m_title = title;
    m_titleStyle = TITLE_PLAIN;
    m_needsRebuild = true;
}

void HtmlTableBuilder::addHeaderRow(const AString& c1, const AString& c2, const AString& c3, const AString& c4,
                                    const AString& c5)
{
    addRowWithTag("th", c1, c2, c3, c4, c5);
}

void HtmlTableBuilder::addRow(const AString& c1, const AString& c2, const AString& c3, const AString& c4,
                              const AString& c5)
{
    addRowWithTag("td", c1, c2, c3, c4, c5);
}

void HtmlTableBuilder::addRowWithTag(const char* tag, const AString& c1, const AString& c2, const AString& c3,
                                     const AString& c4, const AString& c5)
{
    const AString* cells[5] = {&c1, &c2, &c3, &c4, &c5};
    AString row("<tr>");
    row += makeCell(tag, c1);
    for (int i = 1; i < 5; ++i) {
        if (i < m_numberOfColumns) {
            row += makeCell(tag, *cells[i]);
        }
    }
    row += "</tr>";
    m_rows.push_back(row);
    m_needsRebuild = true;
}

void HtmlTableBuilder::addRowAllColumns(const AString& text)
{
    QString t(text);
    t.replace("\n", "<br>");
    m_rows.push_back(AString("<tr><td colspan=") + QString::number(m_numberOfColumns) + ">" + t + "</td></tr>");
    m_needsRebuild = true;
}

AString HtmlTableBuilder::getAsHtmlTable() const
{
    if (m_htmlVersion != V4_01) {
        return AString();
    }
    if (m_rows.empty()) {
        return AString();
    }
    if (!m_needsRebuild) {
        return m_tableText;
    }
    m_needsRebuild = false;

    QString text("<table> <tbody>\n");
    if (!m_title.isEmpty()) {
        const char* tag = (m_titleStyle == TITLE_BOLD) ? "th" : "td";
        text += QString("<tr><") + tag + " colspan=\"" + QString::number(m_numberOfColumns) + "\" align=\"left\">" +
                m_title + "</" + tag + "></tr>\n";
    }
    for (const AString& row : m_rows) {
        text += row;
    }
    text += "</tbody></table>\n";
    text += "<p>\n";
    m_tableText = text;
    return m_tableText;
}
