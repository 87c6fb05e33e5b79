#include "PlainTextStringBuilder.h"

#include "PelioLogger.h"

using namespace pelio;

PlainTextStringBuilder::PlainTextStringBuilder() : PlainTextStringBuilder(3) {}

PlainTextStringBuilder::PlainTextStringBuilder(const int32_t indentationNumberOfSpaces)
    : PelioObject(), m_indentationNumberOfSpaces(indentationNumberOfSpaces), m_currentIndentationCount(0)
{
}

PlainTextStringBuilder::~PlainTextStringBuilder() {}

void PlainTextStringBuilder::addLine(const AString& text)
{
    m_text += QString(m_currentIndentationCount, ' ') + text + "\n";
}

void PlainTextStringBuilder::pushIndentation()
{
    m_currentIndentationCount += m_indentationNumberOfSpaces;
}

void PlainTextStringBuilder::popIndentation()
{
    m_currentIndentationCount -= m_indentationNumberOfSpaces;
    if (m_currentIndentationCount < 0) {
        PelioLogSevere("Indentation pops exceeds pushes (indent < 0)");
        m_currentIndentationCount = 0;
    }
}

void PlainTextStringBuilder::clear()
{
    m_text.clear();
}

AString PlainTextStringBuilder::getText() const
{
    return m_text;
}

AString PlainTextStringBuilder::toString() const
{
    return PelioObject::toString();
}
