#pragma once

#include <vector>

#include "PelioObject.h"

namespace pelio {

class Logger;

/// Process-wide owner of named loggers. The product logger is not among them:
/// it outlives the manager.
class LogManager : public PelioObject
{
public:
    static void createLogManager();
    static void deleteLogManager();
    static LogManager* getLogManager();

    /// Takes ownership and returns true, unless a logger of that name is already present.
    bool addLogger(Logger* logger);
    Logger* getLogger(const AString& name) const;

    AString toString() const override;

private:
    LogManager();
    ~LogManager() override;
    LogManager(const LogManager&) = delete;
    LogManager& operator=(const LogManager&) = delete;

    std::vector<Logger*> m_loggers;

    static LogManager* s_singletonLogManager;
};

} // namespace pelio
