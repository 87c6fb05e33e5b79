#pragma once

#include <cstdint>
#include <vector>

#include "AString.h"
#include "PelioObject.h"
#include "ProgramParametersException.h"

namespace pelio {

/// A program's arguments with a cursor; commands read them one at a time with typed accessors
/// that name what they expect, so a missing or malformed argument gives a readable error.
class ProgramParameters : public PelioObject
{
public:
    ProgramParameters(int argc, const char* const* argv);
    ProgramParameters();
    virtual ~ProgramParameters();

    void addParameter(const AString& p);
    bool hasNext() const;

    AString nextString(const AString& name);
    bool nextBoolean(const AString& name);
    int32_t nextInt(const AString& name);
    int64_t nextLong(const AString& name);
    float nextFloat(const AString& name);
    double nextDouble(const AString& name);

    void backup();
    void remove();

    int getParameterIndex() const { return m_parameterIndex; }
    void setParameterIndex(int index) { m_parameterIndex = index; }
    int getNumberOfParameters() const { return static_cast<int>(m_parameters.size()); }
    AString getParameter(int index) const { return m_parameters[index]; }

    AString getAllParametersInString() const;
    AString getAllParametersQuotedInString() const;
    AString getProgramName() const { return m_programName; }

    void verifyAllParametersProcessed();
    void initializeMembersProgramParameters();

private:
    AString m_programName;
    std::vector<AString> m_parameters;
    int32_t m_parameterIndex = 0;
};

} // namespace pelio
