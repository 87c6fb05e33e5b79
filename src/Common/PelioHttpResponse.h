#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include <QUrl>

#include "AString.h"
#include "PelioHttpRequest.h"

namespace pelio {

/// What came back. m_ok is the only success test: true exactly for status 200.
class PelioHttpResponse
{
public:
    HttpMethod m_method = GET;
    std::vector<char> m_body;
    bool m_ok = false;
    int32_t m_responseCode = -1;
    bool m_responseCodeValid = false;
    QUrl m_redirectionUrl;
    bool m_redirectionUrlValid = false;
    AString m_errorMessage;
    std::map<AString, AString> m_headers;
};

} // namespace pelio
