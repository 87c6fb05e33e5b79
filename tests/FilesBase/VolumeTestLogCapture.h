#pragma once

#include <vector>

#include "LogHandler.h"
#include "LogRecord.h"
#include "Logger.h"
#include "PelioLogger.h"

namespace pelio {

/// Installs a product logger at every level that keeps its records, for the life of the object.
class VolumeTestLogCapture
{
public:
    struct Captured
    {
        LogLevelEnum::Enum level;
        AString text;
    };

    VolumeTestLogCapture()
    {
        m_previous = PelioLogger::logger;
        m_logger = new Logger("VolumeTestLogCapture");
        m_logger->setLevel(LogLevelEnum::ALL);
        m_logger->addLogHandler(new Handler(m_records));
        PelioLogger::logger = m_logger;
    }
    ~VolumeTestLogCapture()
    {
        PelioLogger::logger = m_previous;
        delete m_logger;
    }
    VolumeTestLogCapture(const VolumeTestLogCapture&) = delete;
    VolumeTestLogCapture& operator=(const VolumeTestLogCapture&) = delete;

    const std::vector<Captured>& records() const { return m_records; }

private:
    class Handler : public LogHandler
    {
    public:
        explicit Handler(std::vector<Captured>& out) : m_out(out) {}
        void close() override {}
        void flush() override {}
        void publish(const LogRecord& r) override { m_out.push_back(Captured{r.getLevel(), r.getText()}); }

    private:
        std::vector<Captured>& m_out;
    };

    Logger* m_previous = nullptr;
    Logger* m_logger = nullptr;
    std::vector<Captured> m_records;
};

} // namespace pelio
