#include "SystemUtilities.h"

#include <cstdlib>
#include <iostream>
#include <new>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QHostAddress>
#include <QHostInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSysInfo>
#include <QThread>
#include <QUuid>
#include <omp.h>
#include <unistd.h>

#include "PelioGlobalCommandLine.h"
#include "PelioLogger.h"
#include "SystemBacktrace.h"

using namespace pelio;

AString SystemUtilities::s_tavrinHomeDirectory;

namespace {
void newHandler()
{
    std::cerr << "While running '" << pelio_global_commandLine.toLocal8Bit().constData() << "':" << std::endl;
    std::cerr << "\n"
                 "OUT OF MEMORY\n"
                 "\n"
                 "This means that Tavrin is unable to get memory that it needs.\n"
                 "Possible causes:\n"
                 "   (1) Your computer lacks sufficient RAM.\n"
                 "   (2) Swap space is too small (you might increase it).\n"
                 "   (3) Your computer may be using an non-English character \n"
                 "       set.  Try switching to the English character set.\n"
                 "\n"
              << std::endl;
    std::cerr << SystemBacktrace::getBackTrace().toLocal8Bit().constData() << std::endl;
    std::abort();
}
} // namespace

SystemUtilities::SystemUtilities() {}

SystemUtilities::~SystemUtilities() {}

AString SystemUtilities::getBackTrace()
{
    return SystemBacktrace::getBackTrace();
}

void SystemUtilities::getBackTrace(std::vector<AString>& backTraceOut)
{
    SystemBacktrace::getBackTrace(backTraceOut);
}

void SystemUtilities::getBackTrace(SystemBacktrace& backTraceOut)
{
    SystemBacktrace::getBackTrace(backTraceOut);
}

AString SystemUtilities::getTempDirectory()
{
    return QDir::tempPath();
}

AString SystemUtilities::getUserName()
{
    const char* login = getlogin();
    if (login != nullptr && login[0] != '\0') {
        return QString::fromUtf8(login);
    }
    return QProcessEnvironment::systemEnvironment().value("USERNAME");
}

AString SystemUtilities::getYear()
{
    return QDateTime::currentDateTime().toString("yyyy");
}

AString SystemUtilities::getDate()
{
    return QDateTime::currentDateTime().toString("yyyy:MM:dd");
}

AString SystemUtilities::getTime()
{
    return QDateTime::currentDateTime().toString("hh:mm:ss");
}

AString SystemUtilities::getDateAndTime()
{
    return getDate() + "T" + getTime();
}

bool SystemUtilities::isWindowsOperatingSystem()
{
#ifdef Q_OS_WIN
    return true;
#else
    return false;
#endif
}

bool SystemUtilities::isMacOperatingSystem()
{
#ifdef Q_OS_MACOS
    return true;
#else
    return false;
#endif
}

int SystemUtilities::getNumberOfProcessors()
{
    return omp_get_num_procs();
}

void SystemUtilities::unitTest(std::ostream& stream, const bool /*isVerbose*/)
{
    stream << "Unit testing of PelioAssertion will not take place since software is not compiled with debug on."
           << std::endl;
}

AString SystemUtilities::relativePath(const AString& otherPath, const AString& myPath)
{
    if (otherPath.isEmpty() || myPath.isEmpty() || !otherPath.startsWith('/') || !myPath.startsWith('/')) {
        return otherPath;
    }
    static const QRegularExpression separators("[/\\\\]");
    const QStringList other = QDir::cleanPath(otherPath).split(separators, Qt::SkipEmptyParts);
    const QStringList mine = QDir::cleanPath(myPath).split(separators, Qt::SkipEmptyParts);

    qsizetype common = 0;
    while (common < other.size() && common < mine.size() && other[common] == mine[common]) {
        ++common;
    }

    QString result;
    for (qsizetype i = common; i < mine.size(); ++i) {
        if (!result.isEmpty()) {
            result += "/";
        }
        result += "..";
    }
    for (qsizetype i = common; i < other.size(); ++i) {
        if (!result.isEmpty()) {
            result += "/";
        }
        result += other[i];
    }
    return result;
}

AString SystemUtilities::createUniqueID()
{
    return QUuid::createUuid().toString();
}

void SystemUtilities::setUnexpectedHandler() {}

void SystemUtilities::setNewHandler()
{
    std::set_new_handler(newHandler);
}

AString SystemUtilities::systemCurrentDirectory()
{
    return QDir::currentPath();
}

void SystemUtilities::sleepSeconds(const float numberOfSeconds)
{
    if (numberOfSeconds > 0.0f) {
        const unsigned long milliseconds = static_cast<unsigned long>(static_cast<double>(numberOfSeconds) * 1000.0);
        QThread::msleep(milliseconds);
    }
}

AString SystemUtilities::getTavrinHome()
{
    if (!s_tavrinHomeDirectory.isEmpty()) {
        return s_tavrinHomeDirectory;
    }
    QString home = QProcessEnvironment::systemEnvironment().value("TAVRIN_HOME");
    if (home.isEmpty()) {
        home = QCoreApplication::applicationDirPath();
        if (home.indexOf(".app/") > 0) {
            // Inside an application bundle: the home is the folder that holds the bundle.
            QDir dir(home);
            dir.cdUp();
            dir.cdUp();
            dir.cdUp();
            home = dir.absolutePath();
        }
        PelioLogFine("Tavrin Home Directory: " + home);
    }
    s_tavrinHomeDirectory = QDir::toNativeSeparators(home);
    return s_tavrinHomeDirectory;
}

AString SystemUtilities::getExecutableName()
{
    return QCoreApplication::applicationName();
}

AString SystemUtilities::getLocalHostName()
{
    const QHostInfo info = QHostInfo::fromName(QHostInfo::localHostName());
    if (info.error() != QHostInfo::NoError) {
        PelioLogWarning("Lookup of local host name failed: " + info.errorString());
        return AString();
    }
    for (const QHostAddress& address : info.addresses()) {
        if (address.isLoopback()) {
            PelioLogFine("Lookup of host found loopback address (localhost).  May not have valid network connection");
            return AString();
        }
    }
    return info.hostName();
}

std::vector<std::unique_ptr<InfoItem>> SystemUtilities::getSystemInfo()
{
    std::vector<std::unique_ptr<InfoItem>> items;
    items.push_back(InfoItem::makeItem(
        "Compiled on ABI: ", QSysInfo::buildAbi(),
        "Returns the full architecture string that Qt was compiled for. This string is useful for identifying "
        "different, incompatible builds. For example, it can be used as an identifier to request an upgrade package "
        "from a server."));
    items.push_back(InfoItem::makeItem(
        "Curent CPU: ", QSysInfo::currentCpuArchitecture(),
        "Returns the architecture of the CPU that the application is running on, in text format. Note that this "
        "function depends on what the OS will report and may not detect the actual CPU architecture if the OS hides "
        "that information or is unable to provide it. For example, a 32-bit OS running on a 64-bit CPU is usually "
        "unable to determine the CPU is actually capable of running 64-bit programs."));
    items.push_back(InfoItem::makeItem(
        "Kernel: ", QSysInfo::kernelType(),
        "Returns the type of the operating system kernel Qt was compiled for. It's also the kernel the application "
        "is running on, unless the host operating system is running a form of compatibility or virtualization "
        "layer."));
    items.push_back(InfoItem::makeItem(
        "Version: ", QSysInfo::kernelVersion(),
        "Returns the release version of the operating system kernel. On Windows, it returns the version of the NT "
        "kernel. On Unix systems, including Android and macOS, it returns the same as the uname -r command would "
        "return."));
    items.push_back(InfoItem::makeItem(
        "O/S: ", QSysInfo::prettyProductName(),
        "Returns a prettier form of productType() and productVersion(), containing other tokens like the operating "
        "system type, codenames and other information. The result of this function is suitable for displaying to "
        "the user, but not for long-term storage, as the string may change with updates to Qt."));
    return items;
}

FunctionResultValue<AString> SystemUtilities::getEnvironmentVariable(const AString& name)
{
    const QByteArray key = name.toLatin1();
    AString value;
    if (qEnvironmentVariableIsSet(key.constData())) {
        value = QString::fromLocal8Bit(qgetenv(key.constData()));
    }
    if (value.isEmpty()) {
        return FunctionResultValue<AString>(AString(), "Environment variable " + name + " is not set or empty", false);
    }
    return FunctionResultValue<AString>(value);
}
