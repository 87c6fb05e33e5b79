#pragma once

#include "AString.h"
#include "PelioObject.h"

namespace pelio {

/// Accumulates an HTML fragment; the text is taken as given (no escaping).
class HtmlStringBuilder : public PelioObject
{
public:
    HtmlStringBuilder();
    virtual ~HtmlStringBuilder();

    void clear();
    void append(const AString& text);
    void add(const AString& text);
    void add(const char* text);
    void add(const int value);
    void add(const float value);
    void addLine(const AString& text);
    void addLineBreak();
    void addLineBreaks(const int count);
    void addParagraph();
    void addSpace();
    void addSpaces(const int count);
    void addBold(const AString& text);
    void addBold(const char* text);
    void addBold(const float value);
    void addBold(const int value);
    void addHyperlink(const AString& site, const AString& path);
    int length() const;

    virtual AString toString() const override;
    AString toStringWithHtmlBody();
    AString toStringWithHtmlBodyForToolTip();

private:
    AString toPage(const bool forToolTip);

    AString m_text;
};

} // namespace pelio
