#pragma once

#include <cstdint>
#include <vector>

#include "AString.h"
#include "CiftiFile.h"
#include "CiftiXML.h"
#include "PelioHttpRequest.h"

namespace pelio {

/// Reads rows and columns of a two-dimensional CIFTI matrix from a data server, one blocking
/// HTTP request each; nothing is cached.
class CiftiRemoteImpl : public CiftiFile::ReadImplInterface
{
public:
    CiftiRemoteImpl();
    ~CiftiRemoteImpl() override;
    CiftiRemoteImpl(const CiftiRemoteImpl&) = delete;
    CiftiRemoteImpl& operator=(const CiftiRemoteImpl&) = delete;

    /// Fetches the XML (and any series length the XML leaves open) from the server.
    /// Credentials, when needed, must already be registered with the HTTP manager for the URL's server.
    void init(const AString& url);

    const CiftiXML& getCiftiXML() const { return m_xml; }

    /// Only the first index is used: the file is two-dimensional.
    void getRow(float* dataOut, const std::vector<int64_t>& indexSelect, const bool& tolerateShortRead) const override;
    void getColumn(float* dataOut, const int64_t& index) const override;

    int64_t getSizeFromReq(const PelioHttpRequest& request) const;
    void getReqAsFloats(float* dataOut, const int64_t& dataSize, const PelioHttpRequest& request) const;

    /// The count at the head of a reply body, after checking that the body holds exactly that many words.
    static int32_t countFromReplyBody(const std::vector<char>& body);
    /// Copies the values of a reply body that must hold exactly expectedCount floats.
    static void floatsFromReplyBody(const std::vector<char>& body, const int64_t& expectedCount, float* dataOut);

private:
    static std::vector<char> performDataRequest(const PelioHttpRequest& request);

    CiftiXML m_xml;
    PelioHttpRequest m_baseRequest;
};

} // namespace pelio
