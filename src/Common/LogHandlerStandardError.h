#pragma once

#include "LogHandler.h"

namespace pelio {

/// Writes each record to standard error, framed by empty lines.
class LogHandlerStandardError : public LogHandler
{
public:
    LogHandlerStandardError() = default;
    ~LogHandlerStandardError() override;

    AString toString() const override;
    void close() override;
    void flush() override;
    void publish(const LogRecord& logRecord) override;
};

} // namespace pelio
