#pragma once

#include "LogLevelEnum.h"
#include "PelioObject.h"

namespace pelio {

/// One logged message with its level and call site.
class LogRecord : public PelioObject
{
public:
    LogRecord(LogLevelEnum::Enum level, const AString& methodName, const AString& fileName, int32_t lineNumber,
              const AString& text);
    ~LogRecord() override;

    LogLevelEnum::Enum getLevel() const { return m_level; }
    AString getText() const { return m_text; }
    AString getMethodName() const { return m_methodName; }
    AString getFileName() const { return m_fileName; }
    int32_t getLineNumber() const { return m_lineNumber; }

    AString toString() const override;

private:
    LogLevelEnum::Enum m_level;
    AString m_text;
    AString m_methodName;
    AString m_fileName;
    int32_t m_lineNumber;
};

} // namespace pelio
