#include "LogHandlerStandardError.h"

#include <algorithm>
#include <iostream>

using namespace pelio;

LogHandlerStandardError::~LogHandlerStandardError() = default;

AString LogHandlerStandardError::toString() const
{
    return "LogHandlerStandardError";
}

void LogHandlerStandardError::close() {}

void LogHandlerStandardError::flush()
{
    std::cerr.flush();
}

void LogHandlerStandardError::publish(const LogRecord& logRecord)
{
    // Build the whole record first so records from parallel threads interleave less.
    QByteArray out;
    out += '\n';
    out += LogLevelEnum::toHintedName(logRecord.getLevel()).toLocal8Bit();
    out += ": ";
    out += logRecord.getText().toLocal8Bit();
    out += '\n';
    if (LogLevelEnum::toIntegerCode(logRecord.getLevel()) >= LogLevelEnum::toIntegerCode(LogLevelEnum::SEVERE)) {
        const AString method = logRecord.getMethodName();
        if (!method.isEmpty()) {
            out += "Method: ";
            out += method.toLocal8Bit();
            out += '\n';
        }
        const AString path = logRecord.getFileName();
        const qsizetype slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
        out += "Location: ";
        out += path.mid(slash + 1).toLocal8Bit();
        out += ':';
        out += QByteArray::number(logRecord.getLineNumber());
        out += '\n';
    }
    out += '\n';
    std::cerr.write(out.constData(), out.size());
    std::cerr.flush();
}
