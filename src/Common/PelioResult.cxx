#include "PelioResult.h"

using namespace pelio;

std::unique_ptr<PelioResult> PelioResult::newInstanceSuccess()
{
    return std::make_unique<PelioResult>(NO_ERROR, AString());
}

std::unique_ptr<PelioResult> PelioResult::newInstanceError(const AString& errorDescription)
{
    return std::make_unique<PelioResult>(GENERIC_ERROR, errorDescription);
}

std::unique_ptr<PelioResult> PelioResult::newInstanceError(ErrorStatusCode errorStatusCode,
                                                           const AString& errorDescription)
{
    return std::make_unique<PelioResult>(errorStatusCode, errorDescription);
}

PelioResult::PelioResult() = default;

PelioResult::PelioResult(ErrorStatusCode errorStatusCode, const AString& errorDescription)
    : m_errorStatusCode(errorStatusCode), m_errorDescription(errorDescription)
{
}

PelioResult::~PelioResult() = default;

AString PelioResult::errorStatusCodeToName(ErrorStatusCode errorStatusCode)
{
    switch (errorStatusCode) {
    case NO_ERROR:
        return "No_Error";
    case GENERIC_ERROR:
        return "Generic_Error";
    }
    return AString();
}

AString PelioResult::toString() const
{
    return "Error status code: " + getErrorStatusCodeName() + " Description: " + m_errorDescription;
}
