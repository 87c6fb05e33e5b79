#include "PelioException.h"

#include "SystemBacktrace.h"

using namespace pelio;

PelioException::PelioException() : std::runtime_error(""), m_callStack(SystemBacktrace::getBackTrace()) {}

PelioException::PelioException(const AString& description)
    : std::runtime_error(description.toUtf8().toStdString()), m_exceptionDescription(description),
      m_callStack(SystemBacktrace::getBackTrace())
{
}

PelioException::PelioException(const PelioException& other)
    : std::runtime_error(other), m_exceptionDescription(other.m_exceptionDescription), m_callStack(other.m_callStack)
{
}

PelioException& PelioException::operator=(const PelioException& other)
{
    if (this != &other) {
        std::runtime_error::operator=(other);
        m_exceptionDescription = other.m_exceptionDescription;
        m_callStack = other.m_callStack;
    }
    return *this;
}

PelioException::~PelioException() noexcept = default;

AString PelioException::whatString() const noexcept
{
    return m_exceptionDescription;
}

AString PelioException::getCallStack() const noexcept
{
    return m_callStack;
}

void PelioException::setExceptionDescription(const AString& description)
{
    m_exceptionDescription = description;
}
