#pragma once

#include "PelioException.h"

namespace pelio {

/// Thrown when a command-line parameter is missing, malformed or left over.
class ProgramParametersException : public PelioException
{
public:
    ProgramParametersException();
    ProgramParametersException(const PelioException& e);
    ProgramParametersException(const AString& message);
    ProgramParametersException(const ProgramParametersException& e);
    ProgramParametersException& operator=(const ProgramParametersException& e);
    virtual ~ProgramParametersException() noexcept;
};

} // namespace pelio
