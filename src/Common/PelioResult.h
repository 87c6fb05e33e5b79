#pragma once

#include <memory>

#include "PelioObject.h"

namespace pelio {

/// Status code with a description, for operations that report failure through
/// a returned object instead of an exception.
class PelioResult : public PelioObject
{
public:
    enum ErrorStatusCode : int32_t
    {
        NO_ERROR = 0,
        GENERIC_ERROR = 1
    };

    static std::unique_ptr<PelioResult> newInstanceSuccess();
    static std::unique_ptr<PelioResult> newInstanceError(const AString& errorDescription);
    static std::unique_ptr<PelioResult> newInstanceError(ErrorStatusCode errorStatusCode,
                                                         const AString& errorDescription);

    PelioResult();
    PelioResult(ErrorStatusCode errorStatusCode, const AString& errorDescription);
    PelioResult(const PelioResult&) = default;
    PelioResult& operator=(const PelioResult&) = default;
    ~PelioResult() override;

    ErrorStatusCode getErrorStatusCode() const { return m_errorStatusCode; }
    AString getErrorDescription() const { return m_errorDescription; }
    AString getErrorStatusCodeName() const { return errorStatusCodeToName(m_errorStatusCode); }
    static AString errorStatusCodeToName(ErrorStatusCode errorStatusCode);

    bool isError() const { return m_errorStatusCode != NO_ERROR; }
    bool isSuccess() const { return m_errorStatusCode == NO_ERROR; }

    AString toString() const override;

private:
    ErrorStatusCode m_errorStatusCode = NO_ERROR;
    AString m_errorDescription;
};

} // namespace pelio
