#pragma once

#include <vector>

#include "LogLevelEnum.h"
#include "PelioObject.h"

namespace pelio {

class LogHandler;
class PelioException;

/// A named logger with one enable flag per level, so a call site can test a
/// level with a single read before building any text. Owns its handlers.
class Logger : public PelioObject
{
public:
    explicit Logger(const AString& name);
    ~Logger() override;

    /// The log manager's logger of that name, else a new logger owned by the caller.
    static Logger* getLogger(const AString& name);

    AString getName() const { return m_name; }

    void setLevel(LogLevelEnum::Enum level);
    LogLevelEnum::Enum getLevel() const { return m_level; }

    bool isSevere() const { return m_severeEnabled; }
    bool isWarning() const { return m_warningEnabled; }
    bool isInfo() const { return m_infoEnabled; }
    bool isConfig() const { return m_configEnabled; }
    bool isFine() const { return m_fineEnabled; }
    bool isFiner() const { return m_finerEnabled; }
    bool isFinest() const { return m_finestEnabled; }
    /// Whether a record at the level would be published (false for ALL and OFF).
    bool isLoggable(LogLevelEnum::Enum level) const;

    void log(LogLevelEnum::Enum level, const AString& methodName, const AString& fileName, int32_t lineNumber,
             const AString& text);

    void throwingPelioException(const AString& methodName, const AString& fileName, int32_t lineNumber,
                                const PelioException& pelioException);
    void entering(const AString& methodName, const AString& fileName, int32_t lineNumber);
    void exiting(const AString& methodName, const AString& fileName, int32_t lineNumber);

    /// Appends a handler; the logger takes ownership.
    void addLogHandler(LogHandler* logHandler);

    AString toString() const override;

private:
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    void publish(LogLevelEnum::Enum level, const AString& methodName, const AString& fileName, int32_t lineNumber,
                 const AString& text);

    AString m_name;
    bool m_severeEnabled = true;
    bool m_warningEnabled = true;
    bool m_infoEnabled = true;
    bool m_configEnabled = true;
    bool m_fineEnabled = true;
    bool m_finerEnabled = true;
    bool m_finestEnabled = true;
    LogLevelEnum::Enum m_level = LogLevelEnum::ALL;
    std::vector<LogHandler*> m_handlers;
};

} // namespace pelio
