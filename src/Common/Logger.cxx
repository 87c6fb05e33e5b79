#include "Logger.h"

#include <typeinfo>

#include "LogHandler.h"
#include "LogManager.h"
#include "LogRecord.h"
#include "PelioException.h"

using namespace pelio;

Logger::Logger(const AString& name) : m_name(name) {}

Logger::~Logger()
{
    for (LogHandler* h : m_handlers) {
        delete h;
    }
    m_handlers.clear();
}

Logger* Logger::getLogger(const AString& name)
{
    if (LogManager* manager = LogManager::getLogManager()) {
        if (Logger* existing = manager->getLogger(name)) {
            return existing;
        }
    }
    return new Logger(name);
}

void Logger::setLevel(LogLevelEnum::Enum level)
{
    m_level = level;
    m_severeEnabled = false;
    m_warningEnabled = false;
    m_infoEnabled = false;
    m_configEnabled = false;
    m_fineEnabled = false;
    m_finerEnabled = false;
    m_finestEnabled = false;

    // Enabling a level enables every more severe level; the cases fall through.
    switch (level) {
    case LogLevelEnum::ALL:
    case LogLevelEnum::FINEST:
        m_finestEnabled = true;
        [[fallthrough]];
    case LogLevelEnum::FINER:
        m_finerEnabled = true;
        [[fallthrough]];
    case LogLevelEnum::FINE:
        m_fineEnabled = true;
        [[fallthrough]];
    case LogLevelEnum::CONFIG:
        m_configEnabled = true;
        [[fallthrough]];
    case LogLevelEnum::INFO:
        m_infoEnabled = true;
        [[fallthrough]];
    case LogLevelEnum::WARNING:
        m_warningEnabled = true;
        [[fallthrough]];
    case LogLevelEnum::SEVERE:
        m_severeEnabled = true;
        break;
    case LogLevelEnum::OFF:
        break;
    }
}

bool Logger::isLoggable(LogLevelEnum::Enum level) const
{
    switch (level) {
    case LogLevelEnum::SEVERE:
        return m_severeEnabled;
    case LogLevelEnum::WARNING:
        return m_warningEnabled;
    case LogLevelEnum::INFO:
        return m_infoEnabled;
    case LogLevelEnum::CONFIG:
        return m_configEnabled;
    case LogLevelEnum::FINE:
        return m_fineEnabled;
    case LogLevelEnum::FINER:
        return m_finerEnabled;
    case LogLevelEnum::FINEST:
        return m_finestEnabled;
    case LogLevelEnum::ALL:
    case LogLevelEnum::OFF:
        break;
    }
    return false;
}

void Logger::log(LogLevelEnum::Enum level, const AString& methodName, const AString& fileName, int32_t lineNumber,
                 const AString& text)
{
    if (level == LogLevelEnum::ALL || level == LogLevelEnum::OFF) {
        log(LogLevelEnum::SEVERE, methodName, fileName, lineNumber,
            "Cannot log record with level = OFF or ALL for: " + text);
        return;
    }
    if (!isLoggable(level)) {
        return;
    }
    publish(level, methodName, fileName, lineNumber, text);
}

void Logger::publish(LogLevelEnum::Enum level, const AString& methodName, const AString& fileName, int32_t lineNumber,
                     const AString& text)
{
    const LogRecord record(level, methodName, fileName, lineNumber, text);
    for (LogHandler* h : m_handlers) {
        h->publish(record);
    }
}

void Logger::throwingPelioException(const AString& methodName, const AString& fileName, int32_t lineNumber,
                                    const PelioException& pelioException)
{
    const AString text = "THROW " + AString(typeid(pelioException).name()) + ": " + pelioException.whatString();
    if (m_finerEnabled) {
        publish(LogLevelEnum::FINER, methodName, fileName, lineNumber, text);
    }
}

void Logger::entering(const AString& methodName, const AString& fileName, int32_t lineNumber)
{
    if (m_finerEnabled) {
        publish(LogLevelEnum::FINER, AString(), fileName, lineNumber, "ENTRY: " + methodName);
    }
}

void Logger::exiting(const AString& methodName, const AString& fileName, int32_t lineNumber)
{
    if (m_finerEnabled) {
        publish(LogLevelEnum::FINER, AString(), fileName, lineNumber, "RETURN: " + methodName);
    }
}

void Logger::addLogHandler(LogHandler* logHandler)
{
    if (logHandler != nullptr) {
        m_handlers.push_back(logHandler);
    }
}

AString Logger::toString() const
{
    return "Logger " + m_name;
}
