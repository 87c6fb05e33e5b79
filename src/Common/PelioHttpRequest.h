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
    static constexpr int32_t DEFAULT_CONNECT_TIMEOUT_MILLISECONDS = 30 * 1000;
    /// Long enough to fetch a large remote data file over a slow link.
    static constexpr int64_t DEFAULT_DEADLINE_MILLISECONDS = 30 * 60 * 1000;
    static constexpr int64_t DEFAULT_MAXIMUM_BODY_BYTES = int64_t(2) * 1024 * 1024 * 1024;

    HttpMethod m_method = GET;
    /// Read as a user would type it: a text without a scheme is an http URL.
    AString m_url;
    /// Local file whose bytes form the body of a POST_FILE request.
    AString m_uploadFileName;
    /// Transfer time-out of a POST_ARGUMENTS request; 0 or less for none.
    int32_t m_timeoutMilliseconds = -1;
    /// Time allowed to reach the server and send the request; 0 or less for none.
    int32_t m_connectTimeoutMilliseconds = DEFAULT_CONNECT_TIMEOUT_MILLISECONDS;
    /// Time allowed for the whole request, answer included, however steadily data arrives; 0 or less for none.
    int64_t m_deadlineMilliseconds = DEFAULT_DEADLINE_MILLISECONDS;
    /// Largest body accepted; a longer one fails the request rather than filling memory. 0 or less for none.
    int64_t m_maximumBodyBytes = DEFAULT_MAXIMUM_BODY_BYTES;
    /// Form body of POST_ARGUMENTS; query items of GET and HEAD.
    std::vector<std::pair<AString, AString>> m_arguments;
    /// Added to the query for every method, before the arguments.
    std::vector<std::pair<AString, AString>> m_queryItems;
    /// Raw headers, sent by the two POST methods only.
    std::map<AString, AString> m_headers;
};

} // namespace pelio
