#pragma once

#include <memory>
#include <ostream>
#include <vector>

#include "AString.h"
#include "FunctionResult.h"
#include "InfoItem.h"

namespace pelio {

class SystemBacktrace;

/// Process-wide operating-system services. All operations are static.
class SystemUtilities
{
public:
    SystemUtilities();
    virtual ~SystemUtilities();

    static AString getBackTrace();
    static void getBackTrace(std::vector<AString>& backTraceOut);
    static void getBackTrace(SystemBacktrace& backTraceOut);

    static AString getTempDirectory();
    static AString getUserName();
    static AString getYear();
    static AString getDate();
    static AString getTime();
    static AString getDateAndTime();
    static bool isWindowsOperatingSystem();
    static bool isMacOperatingSystem();
    static int getNumberOfProcessors();
    static void unitTest(std::ostream& stream, const bool isVerbose);
    static AString relativePath(const AString& otherPath, const AString& myPath);
    static AString createUniqueID();
    static void setUnexpectedHandler();
    static void setNewHandler();
    static AString systemCurrentDirectory();
    static void sleepSeconds(const float numberOfSeconds);
    static AString getTavrinHome();
    static AString getExecutableName();
    static AString getLocalHostName();
    static std::vector<std::unique_ptr<InfoItem>> getSystemInfo();
    static FunctionResultValue<AString> getEnvironmentVariable(const AString& name);

private:
    static AString s_tavrinHomeDirectory;
};

} // namespace pelio
