#include "CiftiRemoteImpl.h"

#include <cstring>

#include <QByteArray>
#include <QtEndian>

#include "CiftiSeriesMap.h"
#include "DataFileException.h"
#include "PelioHttpManager.h"
#include "PelioHttpResponse.h"
#include "PelioLogger.h"
#include "UrlPasswordMasker.h"

using namespace pelio;

CiftiRemoteImpl::CiftiRemoteImpl() = default;

CiftiRemoteImpl::~CiftiRemoteImpl() = default;

void CiftiRemoteImpl::init(const AString& url)
{
    m_baseRequest = PelioHttpRequest();
    m_baseRequest.m_url = url;
    m_baseRequest.m_method = POST_ARGUMENTS;
    m_baseRequest.m_timeoutMilliseconds = 30000;

    // The server needs a data-set parameter; its value is the server's business and the URL goes unchanged.
    const qsizetype question = url.indexOf('?');
    if (question < 0) {
        throw DataFileException(AString("Error: searchID not found in URL string"));
    }
    bool resource = false;
    qsizetype start = question + 1;
    while (true) {
        const QStringView head = QStringView(url).mid(start, 9);
        if (head == QLatin1String("searchID=")) {
            break;
        }
        if (head == QLatin1String("resource=")) {
            resource = true;
            break;
        }
        const qsizetype amp = url.indexOf('&', start);
        if (amp < 0) {
            throw DataFileException(AString("Error: searchID not found in URL string"));
        }
        start = amp + 1;
    }
    m_baseRequest.m_queryItems.push_back(std::make_pair(AString("type"), AString("dconn")));

    PelioHttpRequest xmlRequest = m_baseRequest;
    xmlRequest.m_queryItems.push_back(std::make_pair(AString("metadata"), AString(resource ? "true" : "")));
    PelioHttpResponse xmlResponse;
    PelioHttpManager::httpRequest(xmlRequest, xmlResponse);
    if (!xmlResponse.m_ok) {
        throw DataFileException("Error opening URL, response code: " + AString::number(xmlResponse.m_responseCode));
    }
    QByteArray xmlBytes(xmlResponse.m_body.data(), static_cast<qsizetype>(xmlResponse.m_body.size()));
    const qsizetype zero = xmlBytes.indexOf('\0');
    if (zero >= 0) {
        xmlBytes.truncate(zero);
    }
    m_xml.readXML(AString(QString::fromUtf8(xmlBytes)));
    if (m_xml.getNumberOfDimensions() != 2) {
        throw DataFileException(AString("only 2D cifti are supported via URL at this time"));
    }

    // CIFTI-1 series carry no count; the server tells it through a size request.
    for (int dim = 0; dim < 2; ++dim) {
        if (m_xml.getMappingType(dim) != CiftiMappingType::SERIES) {
            continue;
        }
        CiftiSeriesMap& series = m_xml.getSeriesMap(dim);
        if (series.getLength() >= 1) {
            continue;
        }
        PelioHttpRequest sizeRequest = m_baseRequest;
        sizeRequest.m_queryItems.push_back(
            std::make_pair(AString(dim == 0 ? "row-index" : "column-index"), AString("0")));
        series.setLength(getSizeFromReq(sizeRequest));
    }

    PelioLogFine("Connected URL: " + UrlPasswordMasker::maskPasswords(url) + "\nRow/Column length:" +
                 AString::number(m_xml.getDimensionLength(0)) + "/" + AString::number(m_xml.getDimensionLength(1)));
}

void CiftiRemoteImpl::getRow(float* dataOut, const std::vector<int64_t>& indexSelect,
                             const bool& /*tolerateShortRead*/) const
{
    if (indexSelect.empty()) {
        throw DataFileException(AString("getRow on a remote cifti file needs a row index"));
    }
    PelioHttpRequest request = m_baseRequest;
    request.m_queryItems.push_back(std::make_pair(AString("row-index"), AString::number(indexSelect[0])));
    getReqAsFloats(dataOut, m_xml.getDimensionLength(0), request);
}

void CiftiRemoteImpl::getColumn(float* dataOut, const int64_t& index) const
{
    PelioHttpRequest request = m_baseRequest;
    request.m_queryItems.push_back(std::make_pair(AString("column-index"), AString::number(index)));
    getReqAsFloats(dataOut, m_xml.getDimensionLength(1), request);
}

std::vector<char> CiftiRemoteImpl::performDataRequest(const PelioHttpRequest& request)
{
    PelioHttpResponse response;
    PelioHttpManager::httpRequest(request, response);
    if (!response.m_ok) {
        throw DataFileException("Error getting row, response code: " + AString::number(response.m_responseCode));
    }
    return std::move(response.m_body);
}

int64_t CiftiRemoteImpl::getSizeFromReq(const PelioHttpRequest& request) const
{
    return countFromReplyBody(performDataRequest(request));
}

void CiftiRemoteImpl::getReqAsFloats(float* dataOut, const int64_t& dataSize, const PelioHttpRequest& request) const
{
    floatsFromReplyBody(performDataRequest(request), dataSize, dataOut);
}

int32_t CiftiRemoteImpl::countFromReplyBody(const std::vector<char>& body)
{
    if (body.empty()) {
        throw DataFileException(AString("Bad reply, the reply is empty"));
    }
    if ((body.size() % 4) != 0) {
        throw DataFileException(AString("Bad reply, number of bytes is not a multiple of 4"));
    }
    const int32_t count = qFromLittleEndian<qint32>(body.data());
    // In 64 bits: a lying count must not wrap around into a length that looks right.
    const int64_t expectedBytes = 4 * static_cast<int64_t>(count) + 4;
    if (expectedBytes != static_cast<int64_t>(body.size())) {
        throw DataFileException(AString("Bad reply, number of items does not match length of reply"));
    }
    return count;
}

void CiftiRemoteImpl::floatsFromReplyBody(const std::vector<char>& body, const int64_t& expectedCount, float* dataOut)
{
    const int32_t count = countFromReplyBody(body);
    if (static_cast<int64_t>(count) != expectedCount) {
        throw DataFileException(AString("Bad reply, number of items does not match header"));
    }
    const char* words = body.data() + 4;
    for (int32_t i = 0; i < count; ++i) {
        const quint32 bits = qFromLittleEndian<quint32>(words + 4 * static_cast<std::size_t>(i));
        std::memcpy(dataOut + i, &bits, sizeof(float));
    }
}
