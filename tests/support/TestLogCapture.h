#pragma once

#include <vector>

#include "LogHandler.h"
#include "LogRecord.h"
#include "Logger.h"
#include "PelioLogger.h"

namespace pelio {

/// Installs a product logger at every level that keeps its records, for the life of the object.
class TestLogCapture
{
public:
    struct Captured
    {
        LogLevelEnum::Enum level;
        AString text;
        AString method;
    };

    TestLogCapture()
    {
        m_previous = PelioLogger::logger;
        m_logger = new Logger("TestLogCapture");
        m_logger->setLevel(LogLevelEnum::ALL);
        m_logger->addLogHandler(new Handler(m_records));
        PelioLogger::logger = m_logger;
    }
    ~TestLogCapture()
    {
        PelioLogger::logger = m_previous;
        delete m_logger;
    }

    TestLogCapture(const TestLogCapture&) = delete;
    TestLogCapture& operator=(const TestLogCapture&) = delete;

    const std::vector<Captured>& records() const { return m_records; }

    int count(LogLevelEnum::Enum level, const AString& text) const
    {
        int n = 0;
        for (const auto& r : m_records) {
            if ((r.level == level) && (r.text == text)) {
                n++;
            }
        }
        return n;
    }

    int countLevel(LogLevelEnum::Enum level) const
    {
        int n = 0;
        for (const auto& r : m_records) {
            if (r.level == level) {
                n++;
            }
        }
        return n;
    }

private:
    class Handler : public LogHandler
    {
    public:
        explicit Handler(std::vector<Captured>& out) : m_out(out) {}
        void close() override {}
        void flush() override {}
        void publish(const LogRecord& r) override
        {
            m_out.push_back(Captured{r.getLevel(), r.getText(), r.getMethodName()});
        }

    private:
        std::vector<Captured>& m_out;
    };

    Logger* m_previous = nullptr;
    Logger* m_logger = nullptr;
    std::vector<Captured> m_records;
};

} // namespace pelio
