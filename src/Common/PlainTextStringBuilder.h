#pragma once

#include <cstdint>

#include "AString.h"
#include "PelioObject.h"

namespace pelio {

/// Collects lines of text with a nesting indentation.
class PlainTextStringBuilder : public PelioObject
{
public:
    PlainTextStringBuilder();
    explicit PlainTextStringBuilder(const int32_t indentationNumberOfSpaces);
    virtual ~PlainTextStringBuilder();

    void addLine(const AString& text);
    void pushIndentation();
    void popIndentation();
    void clear();
    AString getText() const;
    virtual AString toString() const override;

private:
    AString m_text;
    int32_t m_indentationNumberOfSpaces = 3;
    int32_t m_currentIndentationCount = 0;
};

} // namespace pelio
