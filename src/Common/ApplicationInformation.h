#pragma once

#include <cstdint>
#include <vector>

#include "AString.h"
#include "ApplicationTypeEnum.h"
#include "PelioObject.h"

namespace pelio {

/// Identity of the running build (product, version, commit, compiler, toolkit) and which
/// program is running.
class ApplicationInformation : public PelioObject
{
public:
    ApplicationInformation();
    virtual ~ApplicationInformation();

    AString getName() const { return m_name; }
    AString getNameForGuiLabel() const { return m_nameForGuiLabel; }
    AString getVersion() const { return m_version; }
    AString getCommit() const { return m_commit; }
    AString getCommitDate() const { return m_commitDate; }
    AString getCompiledWithDebugStatus() const { return m_compiledWithDebugStatus; }
    int32_t getTavrinSpecialVersion() const { return m_specialVersion; }

    static void setApplicationType(const ApplicationTypeEnum::Enum applicationType);
    static ApplicationTypeEnum::Enum getApplicationType();

    void getAllInformation(std::vector<AString>& informationValues) const;
    AString getAllInformationInString(const AString& separator) const;
    AString getSummaryInformationInString(const AString& separator) const;

private:
    AString m_name;
    AString m_nameForGuiLabel;
    AString m_version;
    AString m_commit;
    AString m_commitDate;
    AString m_compiledWithDebugStatus;
    AString m_operatingSystemName;
    AString m_compiledWithOpenMP;
    int32_t m_specialVersion = 0;

    static ApplicationTypeEnum::Enum s_applicationType;
};

} // namespace pelio
