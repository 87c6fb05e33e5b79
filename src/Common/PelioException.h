#pragma once

#include <stdexcept>

#include "AString.h"

namespace pelio {

/// Base of every exception the system throws: a description plus the call
/// stack taken when the exception was made.
class PelioException : public std::runtime_error
{
public:
    PelioException();
    explicit PelioException(const AString& description);
    PelioException(const PelioException& other);
    PelioException& operator=(const PelioException& other);
    ~PelioException() noexcept override;

    virtual AString whatString() const noexcept;

    AString getCallStack() const noexcept;

protected:
    /// Replaces the description; what() keeps the text given at construction.
    void setExceptionDescription(const AString& description);

private:
    AString m_exceptionDescription;
    AString m_callStack;
};

} // namespace pelio
