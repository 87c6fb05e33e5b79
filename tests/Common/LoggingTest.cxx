#include <gtest/gtest.h>

#include <memory>

#include "LogHandler.h"
#include "LogHandlerStandardError.h"
#include "LogManager.h"
#include "PelioException.h"
#include "PelioLogger.h"

using namespace pelio;

namespace {

struct Captured
{
    std::vector<LogLevelEnum::Enum> levels;
    std::vector<AString> texts;
    std::vector<AString> methods;
};

class CapturingHandler : public LogHandler
{
public:
    explicit CapturingHandler(Captured* out) : m_out(out) {}
    void close() override {}
    void flush() override {}
    void publish(const LogRecord& r) override
    {
        m_out->levels.push_back(r.getLevel());
        m_out->texts.push_back(r.getText());
        m_out->methods.push_back(r.getMethodName());
    }

private:
    Captured* m_out;
};

/// Runs with the product logger at a level, restoring its level afterwards.
class ProductLoggerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        LogManager::createLogManager();
        m_saved = PelioLogger::logger->getLevel();
    }
    void TearDown() override { PelioLogger::logger->setLevel(m_saved); }

    static std::string logAtEveryLevel()
    {
        testing::internal::CaptureStderr();
        PelioLogSevere("s");
        PelioLogWarning("w");
        PelioLogInfo("i");
        PelioLogConfig("c");
        PelioLogFine("f");
        PelioLogFiner("fr");
        PelioLogFinest("fst");
        return testing::internal::GetCapturedStderr();
    }

    LogLevelEnum::Enum m_saved = LogLevelEnum::CONFIG;
};

} // namespace

TEST(LogLevelEnum, Table)
{
    struct Row
    {
        LogLevelEnum::Enum e;
        int code;
        const char* name;
        const char* gui;
        const char* hinted;
    };
    const std::vector<Row> rows = {
        {LogLevelEnum::SEVERE, 800, "SEVERE", "Severe", "SEVERE"},
        {LogLevelEnum::WARNING, 700, "WARNING", "Warning", "WARNING"},
        {LogLevelEnum::INFO, 600, "INFO", "Information", "Info"},
        {LogLevelEnum::CONFIG, 500, "CONFIG", "Configuration", "Config"},
        {LogLevelEnum::FINE, 400, "FINE", "Fine (Tracing)", "Fine"},
        {LogLevelEnum::FINER, 300, "FINER", "Finer (Detailed Tracing)", "Finer"},
        {LogLevelEnum::FINEST, 200, "FINEST", "Finest (Very Detailed Tracing)", "Finest"},
        {LogLevelEnum::ALL, 100, "ALL", "All", "ALL"},
        {LogLevelEnum::OFF, 0, "OFF", "Off", "Off"},
    };
    std::vector<LogLevelEnum::Enum> all{LogLevelEnum::FINE};
    LogLevelEnum::getAllEnums(all);
    ASSERT_EQ(all.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        EXPECT_EQ(all[i], r.e);
        EXPECT_EQ(LogLevelEnum::toIntegerCode(r.e), r.code);
        EXPECT_EQ(LogLevelEnum::toName(r.e), r.name);
        EXPECT_EQ(LogLevelEnum::toGuiName(r.e), r.gui);
        EXPECT_EQ(LogLevelEnum::toHintedName(r.e), r.hinted);
        bool valid = false;
        EXPECT_EQ(LogLevelEnum::fromName(r.name, &valid), r.e);
        EXPECT_TRUE(valid);
        EXPECT_EQ(LogLevelEnum::fromGuiName(r.gui, &valid), r.e);
        EXPECT_EQ(LogLevelEnum::fromIntegerCode(r.code, &valid), r.e);
        EXPECT_TRUE(valid);
    }
}

TEST(LogLevelEnum, FailedLookupGivesOff)
{
    bool valid = true;
    EXPECT_EQ(LogLevelEnum::fromName("info", &valid), LogLevelEnum::OFF);
    EXPECT_FALSE(valid);
    valid = true;
    EXPECT_EQ(LogLevelEnum::fromName("", &valid), LogLevelEnum::OFF);
    EXPECT_FALSE(valid);
    valid = true;
    EXPECT_EQ(LogLevelEnum::fromIntegerCode(-1, &valid), LogLevelEnum::OFF);
    EXPECT_FALSE(valid);
    EXPECT_EQ(LogLevelEnum::fromIntegerCode(500), LogLevelEnum::CONFIG);
    EXPECT_EQ(LogLevelEnum::fromHintedName("Info"), LogLevelEnum::INFO);
    // "Off" is the hinted name of OFF; the first match wins
    EXPECT_EQ(LogLevelEnum::fromHintedName("Off", &valid), LogLevelEnum::OFF);
    EXPECT_TRUE(valid);
}

TEST(LogLevelEnum, FirstUseFromManyThreads)
{
    // The table must come out whole whichever thread builds it.
    std::vector<int> codes(64, -1);
#pragma omp parallel for
    for (int i = 0; i < 64; ++i) {
        codes[size_t(i)] = LogLevelEnum::toIntegerCode(LogLevelEnum::FINE);
    }
    for (int c : codes) {
        EXPECT_EQ(c, 400);
    }
    std::vector<LogLevelEnum::Enum> all;
    LogLevelEnum::getAllEnums(all);
    EXPECT_EQ(all.size(), 9u);
}

TEST(LogRecord, ToString)
{
    EXPECT_EQ(LogRecord(LogLevelEnum::INFO, "void f()", "a/b.cxx", 3, "msg").toString(),
              "Level=INFO Method=void f() File=a/b.cxx Line=3 Text=msg");
    EXPECT_EQ(LogRecord(LogLevelEnum::SEVERE, "", "", -1, "").toString(), "Level=SEVERE");
    EXPECT_EQ(LogRecord(LogLevelEnum::FINE, "", "", 0, "t").toString(), "Level=FINE Line=0 Text=t");
}

TEST(Logger, SetLevelEnablesMoreSevereLevels)
{
    Logger logger("test");
    EXPECT_EQ(logger.getLevel(), LogLevelEnum::ALL);
    EXPECT_TRUE(logger.isFinest());

    struct Case
    {
        LogLevelEnum::Enum level;
        int enabledCount; // flags on, counted from SEVERE
    };
    const std::vector<Case> cases = {
        {LogLevelEnum::SEVERE, 1}, {LogLevelEnum::WARNING, 2}, {LogLevelEnum::INFO, 3},
        {LogLevelEnum::CONFIG, 4}, {LogLevelEnum::FINE, 5},    {LogLevelEnum::FINER, 6},
        {LogLevelEnum::FINEST, 7}, {LogLevelEnum::ALL, 7},     {LogLevelEnum::OFF, 0},
    };
    for (const Case& c : cases) {
        logger.setLevel(c.level);
        EXPECT_EQ(logger.getLevel(), c.level);
        const bool flags[] = {logger.isSevere(), logger.isWarning(), logger.isInfo(),  logger.isConfig(),
                              logger.isFine(),   logger.isFiner(),   logger.isFinest()};
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(flags[i], i < c.enabledCount) << LogLevelEnum::toName(c.level).toStdString() << " flag " << i;
        }
    }
}

TEST(Logger, PublishesToHandlersInOrder)
{
    Captured first;
    Captured second;
    Logger logger("test");
    logger.addLogHandler(new CapturingHandler(&first));
    logger.addLogHandler(new CapturingHandler(&second));
    logger.setLevel(LogLevelEnum::WARNING);

    logger.log(LogLevelEnum::INFO, "m", "f", 1, "dropped");
    logger.log(LogLevelEnum::WARNING, "m", "f", 1, "kept");
    logger.log(LogLevelEnum::ALL, "m", "f", 1, "bad level");
    logger.log(LogLevelEnum::OFF, "m", "f", 1, "also bad");

    EXPECT_EQ(first.texts, (std::vector<AString>{"kept", "Cannot log record with level = OFF or ALL for: bad level",
                                                 "Cannot log record with level = OFF or ALL for: also bad"}));
    EXPECT_EQ(first.levels,
              (std::vector<LogLevelEnum::Enum>{LogLevelEnum::WARNING, LogLevelEnum::SEVERE, LogLevelEnum::SEVERE}));
    EXPECT_EQ(second.texts, first.texts);

    // Even the complaint is subject to the level.
    logger.setLevel(LogLevelEnum::OFF);
    logger.log(LogLevelEnum::ALL, "m", "f", 1, "silent");
    EXPECT_EQ(first.texts.size(), 3u);
}

TEST(Logger, ExceptionAndTraceRecords)
{
    Captured out;
    Logger logger("test");
    logger.addLogHandler(new CapturingHandler(&out));
    logger.setLevel(LogLevelEnum::FINE);
    logger.throwingPelioException("void g()", "f.cxx", 4, PelioException("boom"));
    logger.entering("void g()", "f.cxx", 5);
    EXPECT_TRUE(out.texts.empty());

    logger.setLevel(LogLevelEnum::FINER);
    logger.throwingPelioException("void g()", "f.cxx", 4, PelioException("boom"));
    logger.entering("void g()", "f.cxx", 5);
    logger.exiting("void g()", "f.cxx", 6);
    ASSERT_EQ(out.texts.size(), 3u);
    EXPECT_TRUE(out.texts[0].startsWith("THROW "));
    EXPECT_TRUE(out.texts[0].contains("PelioException"));
    EXPECT_TRUE(out.texts[0].endsWith(": boom"));
    EXPECT_EQ(out.methods[0], "void g()");
    EXPECT_EQ(out.texts[1], "ENTRY: void g()");
    EXPECT_EQ(out.methods[1], "");
    EXPECT_EQ(out.texts[2], "RETURN: void g()");
    EXPECT_EQ(out.levels[2], LogLevelEnum::FINER);
}

TEST(LogHandlerStandardError, RecordLayout)
{
    LogHandlerStandardError handler;
    struct Case
    {
        LogRecord record;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {LogRecord(LogLevelEnum::WARNING, "void f()", "/src/dir/Z.cxx", 12, "x"), "\nWARNING: x\n\n"},
        {LogRecord(LogLevelEnum::INFO, "void f()", "Z.cxx", 12, "x"), "\nInfo: x\n\n"},
        {LogRecord(LogLevelEnum::CONFIG, "", "Z.cxx", 12, "x"), "\nConfig: x\n\n"},
        {LogRecord(LogLevelEnum::FINEST, "", "Z.cxx", 12, "a\nb"), "\nFinest: a\nb\n\n"},
        {LogRecord(LogLevelEnum::SEVERE, "void f()", "/src/dir/Z.cxx", 12, "x"),
         "\nSEVERE: x\nMethod: void f()\nLocation: Z.cxx:12\n\n"},
        {LogRecord(LogLevelEnum::SEVERE, "", "Z.cxx", 7, "y"), "\nSEVERE: y\nLocation: Z.cxx:7\n\n"},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        handler.publish(c.record);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.expected);
    }
    EXPECT_EQ(handler.toString(), "LogHandlerStandardError");
}

TEST_F(ProductLoggerTest, ProductLoggerOnStandardError)
{
    ASSERT_NE(PelioLogger::logger, nullptr);
    EXPECT_EQ(PelioLogger::logger->getName(), "PelioLogger");

    PelioLogger::logger->setLevel(LogLevelEnum::WARNING);
    const std::string warned = logAtEveryLevel();
    EXPECT_EQ(warned.find("\nWARNING: w\n\n"), warned.find("\nWARNING"));
    EXPECT_EQ(warned.rfind("\nWARNING: w\n\n") + 13, warned.size());
    EXPECT_EQ(warned.rfind("Info"), std::string::npos);
    ASSERT_EQ(warned.rfind("\nSEVERE: s\nMethod: ", 0), 0u) << warned;
    // The location names the calling source file, without its directory.
    EXPECT_NE(warned.find("\nLocation: LoggingTest.cxx:"), std::string::npos) << warned;

    PelioLogger::logger->setLevel(LogLevelEnum::OFF);
    EXPECT_EQ(logAtEveryLevel(), "");

    PelioLogger::logger->setLevel(LogLevelEnum::ALL);
    const std::string all = logAtEveryLevel();
    for (const char* part : {"\nWARNING: w\n\n", "\nInfo: i\n\n", "\nConfig: c\n\n", "\nFine: f\n\n", "\nFiner: fr\n\n",
                             "\nFinest: fst\n\n"}) {
        EXPECT_NE(all.find(part), std::string::npos) << part;
    }
}

TEST_F(ProductLoggerTest, AllLevelRecordIsRefused)
{
    PelioLogger::logger->setLevel(LogLevelEnum::CONFIG);
    testing::internal::CaptureStderr();
    PelioLogger::logger->log(LogLevelEnum::ALL, "", "dir/Q.cxx", 9, "txt");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "\nSEVERE: Cannot log record with level = OFF or ALL for: txt\nLocation: Q.cxx:9\n\n");
}

TEST_F(ProductLoggerTest, DisabledLevelDoesNotBuildText)
{
    PelioLogger::logger->setLevel(LogLevelEnum::INFO);
    int built = 0;
    auto text = [&built]() {
        ++built;
        return AString("t");
    };
    testing::internal::CaptureStderr();
    PelioLogFine(text());
    PelioLogInfo(text());
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(built, 1);
}

TEST(LogManager, OwnsNamedLoggers)
{
    LogManager::createLogManager();
    LogManager* manager = LogManager::getLogManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->toString(), "LogManager");

    // The product logger is not one of the manager's loggers.
    EXPECT_EQ(manager->getLogger("PelioLogger"), nullptr);

    std::unique_ptr<Logger> unowned(Logger::getLogger("mine"));
    EXPECT_EQ(unowned->toString(), "Logger mine");

    Logger* a = new Logger("a");
    EXPECT_TRUE(manager->addLogger(a));
    Logger* duplicate = new Logger("a");
    EXPECT_FALSE(manager->addLogger(duplicate));
    delete duplicate;
    EXPECT_EQ(manager->getLogger("a"), a);
    EXPECT_EQ(Logger::getLogger("a"), a);
    EXPECT_EQ(manager->getLogger("A"), nullptr);

    Logger* product = PelioLogger::logger;
    LogManager::deleteLogManager();
    EXPECT_EQ(LogManager::getLogManager(), nullptr);
    // The product logger outlives the manager.
    EXPECT_EQ(PelioLogger::logger, product);
    testing::internal::CaptureStderr();
    PelioLogSevere("still here");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("SEVERE: still here"), std::string::npos);
    LogManager::createLogManager();
    EXPECT_EQ(PelioLogger::logger, product);
}
