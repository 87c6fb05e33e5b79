#pragma once

#include "LogRecord.h"

namespace pelio {

/// Destination of log records.
class LogHandler : public PelioObject
{
public:
    LogHandler() = default;
    ~LogHandler() override;

    AString toString() const override;
    virtual void close() = 0;
    virtual void flush() = 0;
    virtual void publish(const LogRecord& logRecord) = 0;

private:
    LogHandler(const LogHandler&) = delete;
    LogHandler& operator=(const LogHandler&) = delete;
};

} // namespace pelio
