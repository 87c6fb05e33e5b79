#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "AString.h"

namespace pelio {

/// How a request is sent.
enum HttpMethod
{
    GET = 0,
    POST_ARGUMENTS = 1,
    POST_FILE = 2,
    HEAD = 3
};

/// What to send: filled by the caller and handed to PelioHttpManager::httpRequest.
class PelioHttpRequest
{
public:
    HttpMethod m_method = GET;
    /// Read as a user would type it: a text without a scheme is an http URL.
    AString m_url;
    /// Local file whose bytes form the body of a POST_FILE request.
    AString m_uploadFileName;
    /// Transfer time-out of a POST_ARGUMENTS request; 0 or less for none.
    int32_t m_timeoutMilliseconds = -1;
    /// Form body of POST_ARGUMENTS; query items of GET and HEAD.
    std::vector<std::pair<AString, AString>> m_arguments;
    /// Added to the query for every method, before the arguments.
    std::vector<std::pair<AString, AString>> m_queryItems;
    /// Raw headers, sent by the two POST methods only.
    std::map<AString, AString> m_headers;
};

} // namespace pelio
