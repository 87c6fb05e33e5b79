#include "LogManager.h"

#include "LogHandlerStandardError.h"
#include "Logger.h"
#include "PelioLogger.h"

using namespace pelio;

LogManager* LogManager::s_singletonLogManager = nullptr;

LogManager::LogManager() = default;

LogManager::~LogManager()
{
    for (Logger* logger : m_loggers) {
        delete logger;
    }
    m_loggers.clear();
}

void LogManager::createLogManager()
{
    if (s_singletonLogManager == nullptr) {
        s_singletonLogManager = new LogManager();
    }
    // The product logger lives until the process ends; a second call keeps it.
    if (PelioLogger::logger == nullptr) {
        Logger* logger = Logger::getLogger("PelioLogger");
        logger->setLevel(LogLevelEnum::CONFIG);
        logger->addLogHandler(new LogHandlerStandardError());
        PelioLogger::logger = logger;
    }
}

void LogManager::deleteLogManager()
{
    delete s_singletonLogManager;
    s_singletonLogManager = nullptr;
}

LogManager* LogManager::getLogManager()
{
    return s_singletonLogManager;
}

bool LogManager::addLogger(Logger* logger)
{
    if (logger == nullptr || getLogger(logger->getName()) != nullptr) {
        return false;
    }
    m_loggers.push_back(logger);
    return true;
}

Logger* LogManager::getLogger(const AString& name) const
{
    for (Logger* logger : m_loggers) {
        if (logger->getName() == name) {
            return logger;
        }
    }
    return nullptr;
}

AString LogManager::toString() const
{
    return "LogManager";
}
