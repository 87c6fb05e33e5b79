#include "XmlSaxParserException.h"

using namespace pelio;

XmlSaxParserException::XmlSaxParserException() : PelioException() {}

XmlSaxParserException::XmlSaxParserException(const PelioException& e) : PelioException(e) {}

XmlSaxParserException::XmlSaxParserException(const AString& message, const int32_t lineNumber,
                                             const int32_t columnNumber)
    : PelioException(message), m_lineNumber(lineNumber), m_columnNumber(columnNumber)
{
}

XmlSaxParserException::XmlSaxParserException(const AString& message) : PelioException(message) {}

XmlSaxParserException::XmlSaxParserException(const XmlSaxParserException& e)
    : PelioException(e), m_lineNumber(e.m_lineNumber), m_columnNumber(e.m_columnNumber)
{
}

XmlSaxParserException& XmlSaxParserException::operator=(const XmlSaxParserException& e)
{
    if (this != &e) {
        PelioException::operator=(e);
        m_lineNumber = e.m_lineNumber;
        m_columnNumber = e.m_columnNumber;
    }
    return *this;
}

XmlSaxParserException::~XmlSaxParserException() noexcept {}

AString XmlSaxParserException::whatString() const noexcept
{
    AString s = PelioException::whatString();
    if (m_lineNumber >= 0) {
        s += "\nline number: " + AString::number(m_lineNumber);
    }
    if (m_columnNumber >= 0) {
        s += " column number: " + AString::number(m_columnNumber);
    }
    return s;
}
