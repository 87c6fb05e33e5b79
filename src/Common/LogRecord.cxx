#include "LogRecord.h"

using namespace pelio;

LogRecord::LogRecord(LogLevelEnum::Enum level, const AString& methodName, const AString& fileName, int32_t lineNumber,
                     const AString& text)
    : m_level(level), m_text(text), m_methodName(methodName), m_fileName(fileName), m_lineNumber(lineNumber)
{
}

LogRecord::~LogRecord() = default;

AString LogRecord::toString() const
{
    AString s = "Level=" + LogLevelEnum::toName(m_level);
    if (!m_methodName.isEmpty()) {
        s += " Method=" + m_methodName;
    }
    if (!m_fileName.isEmpty()) {
        s += " File=" + m_fileName;
    }
    if (m_lineNumber >= 0) {
        s += " Line=" + AString::number(m_lineNumber);
    }
    if (!m_text.isEmpty()) {
        s += " Text=" + m_text;
    }
    return s;
}
