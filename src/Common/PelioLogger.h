#pragma once

#include "Logger.h"

namespace pelio {

/// Holder of the product logger that every call site uses.
class PelioLogger
{
public:
    /// Null until LogManager::createLogManager().
    static Logger* logger;
};

} // namespace pelio

/*
 * Call-site statements: the level's flag is tested before the message is built,
 * so a disabled level costs one read. Nothing is logged while no product logger exists.
 */
#define PELIO_LOG_AT_LEVEL_(QUERY, LEVEL, TEXT)                                                                        \
    do {                                                                                                               \
        ::pelio::Logger* pelioLogger_ = ::pelio::PelioLogger::logger;                                                  \
        if (pelioLogger_ != nullptr && pelioLogger_->QUERY()) {                                                        \
            pelioLogger_->log(::pelio::LogLevelEnum::LEVEL, __PRETTY_FUNCTION__, __FILE__, __LINE__, (TEXT));          \
        }                                                                                                              \
    } while (0)

#define PelioLogSevere(TEXT) PELIO_LOG_AT_LEVEL_(isSevere, SEVERE, TEXT)
#define PelioLogWarning(TEXT) PELIO_LOG_AT_LEVEL_(isWarning, WARNING, TEXT)
#define PelioLogInfo(TEXT) PELIO_LOG_AT_LEVEL_(isInfo, INFO, TEXT)
#define PelioLogConfig(TEXT) PELIO_LOG_AT_LEVEL_(isConfig, CONFIG, TEXT)
#define PelioLogFine(TEXT) PELIO_LOG_AT_LEVEL_(isFine, FINE, TEXT)
#define PelioLogFiner(TEXT) PELIO_LOG_AT_LEVEL_(isFiner, FINER, TEXT)
#define PelioLogFinest(TEXT) PELIO_LOG_AT_LEVEL_(isFinest, FINEST, TEXT)

/// Level queries for call sites that build costly text before logging.
#define PelioLogIsSevere() (::pelio::PelioLogger::logger != nullptr && ::pelio::PelioLogger::logger->isSevere())
#define PelioLogIsWarning() (::pelio::PelioLogger::logger != nullptr && ::pelio::PelioLogger::logger->isWarning())
#define PelioLogIsInfo() (::pelio::PelioLogger::logger != nullptr && ::pelio::PelioLogger::logger->isInfo())
#define PelioLogIsConfig() (::pelio::PelioLogger::logger != nullptr && ::pelio::PelioLogger::logger->isConfig())
#define PelioLogIsFine() (::pelio::PelioLogger::logger != nullptr && ::pelio::PelioLogger::logger->isFine())
#define PelioLogIsFiner() (::pelio::PelioLogger::logger != nullptr && ::pelio::PelioLogger::logger->isFiner())
#define PelioLogIsFinest() (::pelio::PelioLogger::logger != nullptr && ::pelio::PelioLogger::logger->isFinest())

/// Use just before throwing a PelioException (or subclass).
#define PelioLogThrowing(EXCEPTION)                                                                                    \
    do {                                                                                                               \
        ::pelio::Logger* pelioLogger_ = ::pelio::PelioLogger::logger;                                                  \
        if (pelioLogger_ != nullptr && pelioLogger_->isFiner()) {                                                      \
            pelioLogger_->throwingPelioException(__PRETTY_FUNCTION__, __FILE__, __LINE__, (EXCEPTION));                \
        }                                                                                                              \
    } while (0)

#define PelioLogEntering()                                                                                             \
    do {                                                                                                               \
        ::pelio::Logger* pelioLogger_ = ::pelio::PelioLogger::logger;                                                  \
        if (pelioLogger_ != nullptr && pelioLogger_->isFiner()) {                                                      \
            pelioLogger_->entering(__PRETTY_FUNCTION__, __FILE__, __LINE__);                                           \
        }                                                                                                              \
    } while (0)

#define PelioLogExiting()                                                                                              \
    do {                                                                                                               \
        ::pelio::Logger* pelioLogger_ = ::pelio::PelioLogger::logger;                                                  \
        if (pelioLogger_ != nullptr && pelioLogger_->isFiner()) {                                                      \
            pelioLogger_->exiting(__PRETTY_FUNCTION__, __FILE__, __LINE__);                                            \
        }                                                                                                              \
    } while (0)
