#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>

#include "LogManager.h"
#include "PelioLogger.h"
#include "SystemBacktrace.h"
#include "SystemUtilities.h"

using namespace pelio;

TEST(SystemUtilities, RelativePath)
{
    struct Case
    {
        const char* other;
        const char* mine;
        const char* expected;
    };
    const Case cases[] = {
        {"/a/b/c", "/a/b", "c"},
        {"/a/b/c/d.nii", "/a/b", "c/d.nii"},
        {"/a/x", "/a/b/c", "../../x"},
        {"/x/y", "/a/b", "../../x/y"},
        {"/a/b", "/a/b", ""},
        {"/a/b", "/", "a/b"},
        {"/a", "/a/b", ".."},
        {"b/c", "/a", "b/c"},
        {"", "/a", ""},
        {"/a/b", "", "/a/b"},
        {"/a/b", "a", "/a/b"},
        {"/A/b", "/a", "../A/b"},
        {"//a/./b/../c/", "/a/", "c"},
        {"/a\\b/c", "/a/b", "c"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SystemUtilities::relativePath(c.other, c.mine), AString(c.expected)) << c.other << " from " << c.mine;
    }
}

TEST(SystemUtilities, EnvironmentVariable)
{
    setenv("PELIO_TEST_SET", "value", 1);
    setenv("PELIO_TEST_EMPTY", "", 1);
    unsetenv("PELIO_TEST_UNSET");
    const FunctionResultValue<AString> set = SystemUtilities::getEnvironmentVariable("PELIO_TEST_SET");
    EXPECT_TRUE(set.isOk());
    EXPECT_TRUE(set.getErrorMessage().isEmpty());
    EXPECT_EQ(set.getValue(), AString("value"));
    for (const char* name : {"PELIO_TEST_EMPTY", "PELIO_TEST_UNSET"}) {
        const FunctionResultValue<AString> r = SystemUtilities::getEnvironmentVariable(name);
        EXPECT_FALSE(r.isOk());
        EXPECT_TRUE(r.getValue().isEmpty());
        EXPECT_EQ(r.getErrorMessage(), "Environment variable " + AString(name) + " is not set or empty");
    }
}

TEST(SystemUtilities, DatesTimesAndIdentifiers)
{
    EXPECT_TRUE(QRegularExpression("^\\d{4}:\\d\\d:\\d\\dT\\d\\d:\\d\\d:\\d\\d$")
                    .match(SystemUtilities::getDateAndTime())
                    .hasMatch())
        << SystemUtilities::getDateAndTime().toStdString();
    EXPECT_TRUE(QRegularExpression("^\\d{4}$").match(SystemUtilities::getYear()).hasMatch());
    const AString id = SystemUtilities::createUniqueID();
    EXPECT_TRUE(QRegularExpression("^\\{[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[0-9a-f]{4}-[0-9a-f]{12}\\}$")
                    .match(id)
                    .hasMatch())
        << id.toStdString();
    EXPECT_NE(id, SystemUtilities::createUniqueID());
    EXPECT_GE(SystemUtilities::getNumberOfProcessors(), 1);
    EXPECT_EQ(SystemUtilities::systemCurrentDirectory(), QDir::currentPath());
    EXPECT_FALSE(SystemUtilities::isWindowsOperatingSystem());
}

TEST(SystemUtilities, SleepSeconds)
{
    QElapsedTimer timer;
    timer.start();
    SystemUtilities::sleepSeconds(0.0f);
    SystemUtilities::sleepSeconds(-5.0f);
    SystemUtilities::sleepSeconds(0.0005f);
    // A negative or zero time must not be turned into a huge unsigned sleep.
    EXPECT_LT(timer.elapsed(), 1000);
}

TEST(SystemUtilities, TavrinHomeComesFromEnvironmentAndStays)
{
    LogManager::createLogManager();
    const LogLevelEnum::Enum saved = PelioLogger::logger->getLevel();
    PelioLogger::logger->setLevel(LogLevelEnum::FINE);
    setenv("TAVRIN_HOME", "/opt/tavrin/home", 1);
    testing::internal::CaptureStderr();
    const AString home = SystemUtilities::getTavrinHome();
    const std::string log = testing::internal::GetCapturedStderr();
    PelioLogger::logger->setLevel(saved);
    EXPECT_EQ(home, AString("/opt/tavrin/home"));
    EXPECT_EQ(log.find("Tavrin Home Directory"), std::string::npos) << log;
    setenv("TAVRIN_HOME", "/elsewhere", 1);
    EXPECT_EQ(SystemUtilities::getTavrinHome(), AString("/opt/tavrin/home"));
}

TEST(SystemUtilities, SystemInfoAndSmallServices)
{
    const std::vector<std::unique_ptr<InfoItem>> items = SystemUtilities::getSystemInfo();
    ASSERT_EQ(items.size(), 5u);
    const char* names[] = {"Compiled on ABI: ", "Curent CPU: ", "Kernel: ", "Version: ", "O/S: "};
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->getName(), AString(names[i]));
        EXPECT_FALSE(items[i]->getToolTip().isEmpty());
    }
    EXPECT_TRUE(items[3]->getToolTip().endsWith("the uname -r command would return."));

    std::ostringstream out;
    SystemUtilities::unitTest(out, true);
    EXPECT_EQ(out.str(),
              "Unit testing of PelioAssertion will not take place since software is not compiled with debug on.\n");
    EXPECT_FALSE(SystemUtilities::getBackTrace().isEmpty());
    EXPECT_FALSE(SystemUtilities::getTempDirectory().isEmpty());
}

TEST(SystemUtilitiesDeathTest, OutOfMemoryReportNamesTheCommandLine)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reports huge allocations itself";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            SystemUtilities::setNewHandler();
            // Far more than any machine can give; operator new calls the handler.
            volatile size_t huge = static_cast<size_t>(1) << 62;
            char* p = new char[huge];
            p[0] = 1;
        },
        "While running '.*':\n\nOUT OF MEMORY\n\nThis means that Tavrin is unable to get memory");
}
