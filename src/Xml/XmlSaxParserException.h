#pragma once

#include <cstdint>

#include "PelioException.h"

namespace pelio {

/// Failure while reading XML; carries the position in the text when known (-1 when not).
class XmlSaxParserException : public PelioException
{
public:
    XmlSaxParserException();
    XmlSaxParserException(const PelioException& e);
    XmlSaxParserException(const AString& message, const int32_t lineNumber, const int32_t columnNumber);
    explicit XmlSaxParserException(const AString& message);
    XmlSaxParserException(const XmlSaxParserException& e);
    XmlSaxParserException& operator=(const XmlSaxParserException& e);
    ~XmlSaxParserException() noexcept override;

    AString whatString() const noexcept override;

    int32_t getLineNumber() const { return m_lineNumber; }
    int32_t getColumnNumber() const { return m_columnNumber; }

private:
    int32_t m_lineNumber = -1;
    int32_t m_columnNumber = -1;
};

} // namespace pelio
