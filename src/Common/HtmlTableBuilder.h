#pragma once

#include <cstdint>
#include <vector>

#include "AString.h"
#include "PelioObject.h"

namespace pelio {

/// Builds a left-aligned HTML table of one to five columns with an optional title row.
class HtmlTableBuilder : public PelioObject
{
public:
    enum HtmlVersion
    {
        V4_01 = 0
    };

    HtmlTableBuilder(const HtmlVersion htmlVersion, const int32_t numberOfColumns);
    virtual ~HtmlTableBuilder();

    void setTitleBold(const AString& title);
    void setTitlePlain(const AString& title);

    void addHeaderRow(const AString& c1, const AString& c2 = AString(), const AString& c3 = AString(),
                      const AString& c4 = AString(), const AString& c5 = AString());
    void addRow(const AString& c1, const AString& c2 = AString(), const AString& c3 = AString(),
                const AString& c4 = AString(), const AString& c5 = AString());
    void addRowAllColumns(const AString& text);

    AString getAsHtmlTable() const;

private:
    enum TitleStyle
    {
        TITLE_BOLD = 0,
        TITLE_PLAIN = 1
    };

    void addRowWithTag(const char* tag, const AString& c1, const AString& c2, const AString& c3, const AString& c4,
                       const AString& c5);

    HtmlVersion m_htmlVersion;
    int32_t m_numberOfColumns;
    AString m_title;
    TitleStyle m_titleStyle = TITLE_PLAIN;
    std::vector<AString> m_rows;
    mutable AString m_tableText;
    mutable bool m_needsRebuild = false;
};

} // namespace pelio
