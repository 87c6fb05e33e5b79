#include "HtmlStringBuilder.h"

using namespace pelio;

namespace {
const int RESERVED_LENGTH = 4096;
const char* const LINE_BREAK = "<BR></BR>";
} // namespace

HtmlStringBuilder::HtmlStringBuilder() : PelioObject()
{
    m_text.reserve(RESERVED_LENGTH);
}

HtmlStringBuilder::~HtmlStringBuilder() {}

void HtmlStringBuilder::clear()
{
    m_text.resize(0);
    m_text.reserve(RESERVED_LENGTH);
}

void HtmlStringBuilder::append(const AString& text)
{
    m_text += text;
}

void HtmlStringBuilder::add(const AString& text)
{
    m_text += text;
}

void HtmlStringBuilder::add(const char* text)
{
    m_text += QString::fromUtf8(text);
}

void HtmlStringBuilder::add(const int value)
{
    m_text += QString::number(value);
}

void HtmlStringBuilder::add(const float value)
{
    m_text += QString::number(value, 'g', 6);
}

void HtmlStringBuilder::addLine(const AString& text)
{
    m_text += text;
    m_text += LINE_BREAK;
}

void HtmlStringBuilder::addLineBreak()
{
    m_text += LINE_BREAK;
}

void HtmlStringBuilder::addLineBreaks(const int count)
{
    for (int i = 0; i < count; ++i) {
        m_text += LINE_BREAK;
    }
}

void HtmlStringBuilder::addParagraph()
{
    m_text += "<P></P>";
}

void HtmlStringBuilder::addSpace()
{
    m_text += "&nbsp;";
}

void HtmlStringBuilder::addSpaces(const int count)
{
    for (int i = 0; i < count; ++i) {
        m_text += "&nbsp;";
    }
}

void HtmlStringBuilder::addBold(const AString& text)
{
    m_text += "<BOLD>" + text + "</BOLD>";
}

void HtmlStringBuilder::addBold(const char* text)
{
    addBold(AString(QString::fromUtf8(text)));
}

void HtmlStringBuilder::addBold(const float value)
{
    addBold(AString(QString::number(value, 'g', 6)));
}

void HtmlStringBuilder::addBold(const int value)
{
    addBold(AString(QString::number(value)));
}

void HtmlStringBuilder::addHyperlink(const AString& site, const AString& path)
{
    m_text += "<a href=\"http://" + site + "/" + path + "\">" + path + "</a>";
}

int HtmlStringBuilder::length() const
{
    return static_cast<int>(m_text.length());
}

AString HtmlStringBuilder::toString() const
{
    return m_text;
}

AString HtmlStringBuilder::toStringWithHtmlBody()
{
    return toPage(false);
}

AString HtmlStringBuilder::toStringWithHtmlBodyForToolTip()
{
    return toPage(true);
}

AString HtmlStringBuilder::toPage(const bool forToolTip)
{
    QString page;
    page.reserve(length() + 100);
    page += "<HTML><BODY>";
    if (forToolTip) {
        page += "<p style='white-space:pre'>";
    }
    // Callers build line by line; a trailing break would add an empty line to the page.
    if (m_text.endsWith(LINE_BREAK)) {
        m_text.chop(static_cast<int>(qstrlen(LINE_BREAK)));
    }
    page += m_text;
    if (forToolTip) {
        page += "</p>";
    }
    page += "</BODY></HTML>";
    return page;
}
