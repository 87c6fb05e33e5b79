#include "ProgramParametersException.h"

using namespace pelio;

ProgramParametersException::ProgramParametersException() : PelioException() {}

ProgramParametersException::ProgramParametersException(const PelioException& e) : PelioException(e) {}

ProgramParametersException::ProgramParametersException(const AString& message) : PelioException(message) {}

ProgramParametersException::ProgramParametersException(const ProgramParametersException& e) : PelioException(e) {}

ProgramParametersException& ProgramParametersException::operator=(const ProgramParametersException& e)
{
    if (this != &e) {
        PelioException::operator=(e);
    }
    return *this;
}

ProgramParametersException::~ProgramParametersException() noexcept {}
