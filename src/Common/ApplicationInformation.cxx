#include "ApplicationInformation.h"

#include <QFileInfo>
#include <QtGlobal>

#include "PelioBuildInfo.h"

// A build may mark itself as a special release by defining this code.
#ifndef PELIO_SPECIAL_VERSION
#define PELIO_SPECIAL_VERSION 0
#endif

using namespace pelio;

ApplicationTypeEnum::Enum ApplicationInformation::s_applicationType = ApplicationTypeEnum::APPLICATION_TYPE_INVALID;

namespace {
const int32_t SPECIAL_VERSION_FIRST_CHARTING = 1;

/// "name (folder)" as the GUI shows a path; just the name when there is no folder.
AString fileNameFollowedByPath(const AString& path)
{
    const QFileInfo info(path);
    AString text = info.fileName();
    const AString folder = path.contains('/') ? info.path() : AString();
    if (!folder.isEmpty()) {
        text += " (" + folder + ")";
    }
    return text;
}
} // namespace

ApplicationInformation::ApplicationInformation() : PelioObject()
{
    m_name = "Nexora Tavrin";
    m_nameForGuiLabel = m_name;
    m_version = PELIO_BUILD_VERSION;
    m_commit = AString("Commit: ") + PELIO_BUILD_COMMIT;
    m_commitDate = AString("Commit Date: ") + PELIO_BUILD_COMMIT_DATE;
#ifdef NDEBUG
    m_compiledWithDebugStatus = "Compiled Debug: NO";
#else
    m_compiledWithDebugStatus = "Compiled Debug: YES";
#endif
#if defined(Q_OS_MACOS)
    m_operatingSystemName = "Operating System: Apple OSX";
#elif defined(Q_OS_LINUX)
    m_operatingSystemName = "Operating System: Linux";
#elif defined(Q_OS_WIN)
    m_operatingSystemName = "Operating System: Windows";
#else
    m_operatingSystemName = "Operating System: Unknown";
#endif
#ifdef _OPENMP
    m_compiledWithOpenMP = "Compiled with OpenMP: YES";
#else
    m_compiledWithOpenMP = "Compiled with OpenMP: NO";
#endif
    m_specialVersion = PELIO_SPECIAL_VERSION;
    if (m_specialVersion == SPECIAL_VERSION_FIRST_CHARTING) {
        m_name = "Nexora Tavrin (First Charting Version)";
        m_nameForGuiLabel = "<html>Nexora Tavrin<br>(First Charting Version)</html>";
    }
}

ApplicationInformation::~ApplicationInformation() {}

void ApplicationInformation::setApplicationType(const ApplicationTypeEnum::Enum applicationType)
{
    s_applicationType = applicationType;
}

ApplicationTypeEnum::Enum ApplicationInformation::getApplicationType()
{
    return s_applicationType;
}

void ApplicationInformation::getAllInformation(std::vector<AString>& informationValues) const
{
    const bool gui = (s_applicationType == ApplicationTypeEnum::APPLICATION_TYPE_GRAPHICAL_USER_INTERFACE);
    informationValues.clear();
    informationValues.push_back(m_name);
    informationValues.push_back("Type: " + ApplicationTypeEnum::toGuiName(s_applicationType));
    informationValues.push_back("Version: " + m_version);
    if (gui) {
        informationValues.push_back("");
    }
    informationValues.push_back(AString("Qt Compiled Version: ") + QT_VERSION_STR);
    informationValues.push_back(AString("Qt Runtime Version: ") + qVersion());
    if (gui) {
        informationValues.push_back("");
    }
    informationValues.push_back(m_commit);
    informationValues.push_back(m_commitDate);
    if (gui) {
        informationValues.push_back("");
    }
    informationValues.push_back("Compiler: " + fileNameFollowedByPath(PELIO_BUILD_COMPILER));
    informationValues.push_back(AString("Compiler Version: ") + PELIO_BUILD_COMPILER_VERSION);
    informationValues.push_back(m_compiledWithDebugStatus);
    informationValues.push_back(m_operatingSystemName);
    if (gui) {
        informationValues.push_back("");
    }
    informationValues.push_back(m_compiledWithOpenMP);
}

AString ApplicationInformation::getAllInformationInString(const AString& separator) const
{
    std::vector<AString> lines;
    getAllInformation(lines);
    AString text;
    for (const AString& line : lines) {
        text += line + separator;
    }
    return text;
}

AString ApplicationInformation::getSummaryInformationInString(const AString& separator) const
{
    return "Version: " + m_version + separator + m_commitDate + separator + m_operatingSystemName + separator;
}
