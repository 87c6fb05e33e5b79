#include "PelioHttpManager.h"

#include <algorithm>
#include <limits>
#include <memory>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrlQuery>
#ifndef QT_NO_SSL
#include <QSslConfiguration>
#endif

#include "PelioLogger.h"
#include "UrlPasswordMasker.h"

using namespace pelio;

PelioHttpManager* PelioHttpManager::m_singleton = nullptr;

namespace {

/// Headers whose values are secrets: never written to a log.
bool isSecretHeader(const QByteArray& name)
{
    const QByteArray lower = name.toLower();
    return (lower == "authorization") || (lower == "cookie") || (lower == "set-cookie") ||
           (lower == "proxy-authorization");
}

bool isCredentialHeaderName(const AString& name)
{
    const QString lower = name.toLower();
    return (lower == "authorization") || (lower == "cookie") || (lower == "proxy-authorization");
}

AString urlText(const QUrl& url)
{
    return UrlPasswordMasker::maskPasswords(url.toString());
}

AString masked(const AString& text)
{
    return UrlPasswordMasker::maskPasswords(text);
}

/// A request URL as given, password masked; also catches "user:password@host" typed without a scheme.
AString maskedUrl(const AString& urlText)
{
    QUrl url = QUrl::fromUserInput(urlText, QString());
    if (!url.password().isEmpty()) {
        url.setPassword(UrlPasswordMasker::MASK);
        return url.toString();
    }
    return masked(urlText);
}

QByteArray percentEncoded(const AString& text)
{
    // RFC 3986 unreserved characters stay; everything else, blank included, is %XX.
    return text.toUtf8().toPercentEncoding();
}

void logHeadersFromRequest(const QNetworkRequest& networkRequest, const PelioHttpRequest& request)
{
    if (!PelioLogIsFine()) {
        return;
    }
    AString text =
        "Request " + PelioHttpManager::methodDisplayName(request.m_method) + ": " + urlText(networkRequest.url());
    text += "\n    Headers: ";
    const QList<QByteArray> names = networkRequest.rawHeaderList();
    if (names.isEmpty()) {
        text += "\n        Contains no headers";
    }
    for (const QByteArray& name : names) {
        text += "\n        Name: " + QString::fromUtf8(name);
        if (!isSecretHeader(name)) {
            text += "\n        Value: " + QString::fromUtf8(networkRequest.rawHeader(name));
        }
    }
    PelioLogFine(text);
}

void logHeadersFromReply(const QNetworkReply& reply, const PelioHttpRequest& request, const PelioHttpResponse& response)
{
    if (!PelioLogIsWarning()) {
        return;
    }
    AString text = "Reply " + PelioHttpManager::methodDisplayName(request.m_method) + " URL (" +
                   QString::number(response.m_responseCode) + ") Header: ";
    if (!response.m_responseCodeValid) {
        text += "\nRESPONSE CODE IS NOT VALID.";
    }
    if (reply.error() != QNetworkReply::NoError) {
        text += "\nNetwork Error Code (See QNetworkReply::NetworkError for description): " +
                QString::number(static_cast<int>(reply.error()));
        text += "\nDescription: " + masked(reply.errorString());
    } else if (response.m_responseCodeValid) {
        const QList<QByteArray> names = reply.rawHeaderList();
        if (names.isEmpty()) {
            text += "\n    Contains no headers";
        }
        for (const QByteArray& name : names) {
            text += "\n      Name: " + QString::fromUtf8(name);
            if (!isSecretHeader(name)) {
                text += "\n      Value: " + QString::fromUtf8(reply.rawHeader(name));
            }
        }
    }
    PelioLogWarning(text);
}

void failWithoutReply(const PelioHttpRequest& request, PelioHttpResponse& response, const AString& message)
{
    response.m_method = request.m_method;
    response.m_ok = false;
    response.m_redirectionUrlValid = false;
    response.m_responseCode = -1;
    response.m_responseCodeValid = false;
    response.m_headers.clear();
    response.m_body.clear();
    response.m_errorMessage = message;
    PelioLogWarning(message);
}

struct ReplyOutcome
{
    /// Why the transfer is not to be trusted; empty when nothing went wrong on our side.
    AString m_failure;
};

/// Body length the server announced, or -1. Not comparable once the body has been decoded.
int64_t announcedBodyLength(const QNetworkReply& reply)
{
    if (!reply.hasRawHeader("Content-Length")) {
        return -1;
    }
    const QByteArray encoding = reply.rawHeader("Content-Encoding").trimmed().toLower();
    if (!encoding.isEmpty() && (encoding != "identity")) {
        return -1;
    }
    bool valid = false;
    const qlonglong length = reply.rawHeader("Content-Length").trimmed().toLongLong(&valid);
    return (valid && (length >= 0)) ? length : -1;
}

bool statusCarriesBody(const HttpMethod method, const int status)
{
    return (method != HEAD) && (status >= 200) && (status != 204) && (status != 304);
}

/// Runs the local event loop until the reply ends, collecting its body as it arrives. Ends the
/// transfer early, with the reason in the outcome, when it cannot connect in time, outlives its
/// deadline or brings more than the request accepts.
ReplyOutcome waitForReply(QNetworkReply& reply, QEventLoop& eventLoop, const PelioHttpRequest& request,
                          std::vector<char>& body)
{
    ReplyOutcome outcome;
    body.clear();
    int64_t received = 0;
    const int64_t maximumBytes = request.m_maximumBodyBytes;

    auto fail = [&outcome, &reply](const AString& message) {
        if (outcome.m_failure.isEmpty()) {
            outcome.m_failure = message;
        }
        if (!reply.isFinished()) {
            reply.abort();
        }
    };

    auto tooLarge = [&fail, &body, maximumBytes]() {
        body.clear();
        body.shrink_to_fit();
        fail("HTTP response body is larger than the limit of " + QString::number(maximumBytes) + " bytes");
    };

    QTimer connectTimer;
    connectTimer.setSingleShot(true);
    QTimer deadlineTimer;
    deadlineTimer.setSingleShot(true);
    auto markConnected = [&connectTimer]() { connectTimer.stop(); };

    auto drain = [&reply, &body, &received, &tooLarge, maximumBytes]() {
        const QByteArray bytes = reply.readAll();
        if (bytes.isEmpty()) {
            return;
        }
        received += bytes.size();
        if ((maximumBytes > 0) && (received > maximumBytes)) {
            tooLarge();
            return;
        }
        body.insert(body.end(), bytes.constData(), bytes.constData() + bytes.size());
    };

    // Its connections end with it, before the locals they refer to.
    QObject context;
    QObject::connect(&connectTimer, &QTimer::timeout, &context, [&fail, &request]() {
        fail("HTTP request could not reach the server within " + QString::number(request.m_connectTimeoutMilliseconds) +
             " milliseconds");
    });
    QObject::connect(&reply, &QNetworkReply::requestSent, &context, markConnected);
    QObject::connect(&reply, &QNetworkReply::metaDataChanged, &context, markConnected);
    QObject::connect(&reply, &QNetworkReply::uploadProgress, &context, [&markConnected](qint64 sent, qint64) {
        if (sent > 0) {
            markConnected();
        }
    });
    QObject::connect(&deadlineTimer, &QTimer::timeout, &context, [&fail, &request]() {
        fail("HTTP request did not finish within its deadline of " + QString::number(request.m_deadlineMilliseconds) +
             " milliseconds");
    });
    QObject::connect(&reply, &QNetworkReply::metaDataChanged, &context, [&reply, &request, &tooLarge, maximumBytes]() {
        // Refused at the headers so that nothing of an announced oversize body is read.
        const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if ((maximumBytes > 0) && status.isValid() && statusCarriesBody(request.m_method, status.toInt()) &&
            (announcedBodyLength(reply) > maximumBytes)) {
            tooLarge();
        }
    });
    QObject::connect(&reply, &QNetworkReply::readyRead, &context, drain);
    QObject::connect(&reply, &QNetworkReply::finished, &eventLoop, &QEventLoop::quit);

    if (request.m_connectTimeoutMilliseconds > 0) {
        connectTimer.start(request.m_connectTimeoutMilliseconds);
    }
    if (request.m_deadlineMilliseconds > 0) {
        // Timers count in int milliseconds; anything longer is as good as none.
        deadlineTimer.start(
            static_cast<int>(std::min<int64_t>(request.m_deadlineMilliseconds, std::numeric_limits<int>::max())));
    }
    while (!reply.isFinished()) {
        eventLoop.exec(QEventLoop::AllEvents);
    }
    connectTimer.stop();
    deadlineTimer.stop();
    if (outcome.m_failure.isEmpty()) {
        drain();
    }
    if (!outcome.m_failure.isEmpty()) {
        return outcome;
    }

    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && statusCarriesBody(request.m_method, status.toInt())) {
        const int64_t announced = announcedBodyLength(reply);
        if ((announced >= 0) && (received < announced)) {
            outcome.m_failure = "HTTP response body ended after " + QString::number(received) + " of the " +
                                QString::number(announced) + " bytes announced";
        }
    }
    return outcome;
}

} // namespace

PelioHttpManager::PelioHttpManager() : QObject(nullptr), m_networkAccessManager(nullptr)
{
    qRegisterMetaType<QList<QSslError>>("QList<QSslError>");
    QObject::connect(&m_networkAccessManager, &QNetworkAccessManager::sslErrors, this,
                     &PelioHttpManager::handleSslErrors);
}

PelioHttpManager::~PelioHttpManager()
{
    m_authEntries.clear();
}

PelioHttpManager* PelioHttpManager::getHttpManager()
{
    if (m_singleton == nullptr) {
        m_singleton = new PelioHttpManager();
    }
    return m_singleton;
}

void PelioHttpManager::deleteHttpManager()
{
    delete m_singleton;
    m_singleton = nullptr;
}

QNetworkAccessManager* PelioHttpManager::getQNetManager()
{
    return &getHttpManager()->m_networkAccessManager;
}

void PelioHttpManager::handleSslErrors(QNetworkReply* /*reply*/, const QList<QSslError>& /*errors*/)
{
    // The errors stay in force: a certificate that does not verify fails the request.
}

AString PelioHttpManager::methodDisplayName(const HttpMethod method)
{
    switch (method) {
    case GET:
        return "GET";
    case POST_ARGUMENTS:
        return "POST ARGUMENTS";
    case POST_FILE:
        return "POST FILE";
    case HEAD:
        return "HEAD";
    }
    return "Unknown";
}

AString PelioHttpManager::getServerString(const AString& url)
{
    // Credentials belong to scheme, host and port only; user info, path, query and
    // fragment must not make two URLs of one server differ or two servers look alike.
    const QUrl u = QUrl::fromUserInput(url, QString());
    return QString::fromUtf8(u.toEncoded(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery |
                                         QUrl::RemoveFragment | QUrl::StripTrailingSlash));
}

void PelioHttpManager::setAuthentication(const AString& url, const AString& user, const AString& password)
{
    PelioHttpManager* mgr = getHttpManager();
    const AString server = getServerString(url);
    PelioLogFine("Setting auth for server " + server);
    for (AuthEntry& entry : mgr->m_authEntries) {
        if (entry.m_serverString == server) {
            entry.m_userName = user;
            entry.m_password = password;
            return;
        }
    }
    mgr->m_authEntries.push_back(AuthEntry{server, user, password});
}

void PelioHttpManager::getHeaders(const QNetworkReply& reply, std::map<AString, AString>& headers)
{
    for (const QByteArray& name : reply.rawHeaderList()) {
        const AString key = QString::fromUtf8(name);
        if (headers.find(key) == headers.end()) {
            headers.insert(std::make_pair(key, AString(QString::fromUtf8(reply.rawHeader(name)))));
        }
    }
}

void PelioHttpManager::httpRequest(const PelioHttpRequest& request, PelioHttpResponse& response)
{
    performRequest(request, response, true);
    if (!(response.m_responseCode == 302 && response.m_redirectionUrlValid)) {
        return;
    }

    // A server must not steer the client onto local files or other protocols.
    const QString scheme = response.m_redirectionUrl.scheme().toLower();
    if ((scheme != "http") && (scheme != "https")) {
        response.m_errorMessage = "Refused redirection from " + maskedUrl(request.m_url) + " to " +
                                  urlText(response.m_redirectionUrl) + ": only http and https are followed";
        PelioLogWarning(response.m_errorMessage);
        return;
    }

    PelioHttpRequest redirected = request;
    redirected.m_url = response.m_redirectionUrl.toString();
    PelioLogFine("Received and processing redirection request from " + maskedUrl(request.m_url) + " to " +
                 maskedUrl(redirected.m_url));

    // A redirect to another server must not carry this server's secrets along.
    const bool sameServer = (getServerString(request.m_url) == getServerString(redirected.m_url));
    if (!sameServer) {
        for (auto it = redirected.m_headers.begin(); it != redirected.m_headers.end();) {
            if (isCredentialHeaderName(it->first)) {
                it = redirected.m_headers.erase(it);
            } else {
                ++it;
            }
        }
    }

    PelioHttpResponse second;
    performRequest(redirected, second, sameServer);

    std::map<AString, AString> headers = response.m_headers;
    for (const auto& h : request.m_headers) {
        if (headers.find(h.first) == headers.end()) {
            headers.insert(h);
        }
    }
    response = second;
    response.m_headers = headers;

    if (!response.m_body.empty()) {
        const QByteArray bytes(response.m_body.data(), static_cast<qsizetype>(response.m_body.size()));
        const qsizetype zero = bytes.indexOf('\0');
        PelioLogFine("Redirected response content: " + QString::fromUtf8(zero >= 0 ? bytes.left(zero) : bytes));
    }
}

void PelioHttpManager::httpRequestPrivate(const PelioHttpRequest& request, PelioHttpResponse& response)
{
    performRequest(request, response, true);
}

void PelioHttpManager::performRequest(const PelioHttpRequest& request, PelioHttpResponse& response,
                                      const bool allowStoredCookies)
{
    if (QCoreApplication::instance() == nullptr) {
        // Without an application object the local event loop cannot run and the reply
        // would never finish.
        failWithoutReply(request, response,
                         "No application object exists to run the request for URL " + maskedUrl(request.m_url));
        return;
    }

    QEventLoop eventLoop;
    QNetworkRequest networkRequest;
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
#ifndef QT_NO_SSL
    networkRequest.setSslConfiguration(QSslConfiguration::defaultConfiguration());
#endif
    if (!allowStoredCookies) {
        networkRequest.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    }

    PelioHttpManager* mgr = getHttpManager();

    const AString server = getServerString(request.m_url);
    const AuthEntry* auth = nullptr;
    for (const AuthEntry& entry : mgr->m_authEntries) {
        if (entry.m_serverString == server) {
            auth = &entry;
            break;
        }
    }
    if (auth != nullptr) {
        const QByteArray credentials = (auth->m_userName + ":" + auth->m_password).toLocal8Bit();
        networkRequest.setRawHeader("Authorization", "Basic " + credentials.toBase64());
        PelioLogFine("Found auth for URL " + maskedUrl(request.m_url));
    } else {
        PelioLogFine("NO AUTH FOUND for URL " + maskedUrl(request.m_url));
    }

    QUrl url = QUrl::fromUserInput(request.m_url, QString());
    QUrlQuery query(url);
    for (const auto& item : request.m_queryItems) {
        query.addQueryItem(item.first, item.second);
    }

    std::unique_ptr<QFile> uploadFile;
    QNetworkReply* reply = nullptr;
    switch (request.m_method) {
    case GET:
    case HEAD: {
        for (const auto& item : request.m_arguments) {
            query.addQueryItem(item.first, item.second);
        }
        url.setQuery(query);
        networkRequest.setUrl(url);
        if (request.m_method == GET) {
            PelioLogFine("GET URL: " + urlText(url));
            reply = mgr->m_networkAccessManager.get(networkRequest);
        } else {
            PelioLogFine("HEAD URL: " + urlText(url));
            reply = mgr->m_networkAccessManager.head(networkRequest);
        }
        break;
    }
    case POST_ARGUMENTS: {
        QByteArray body;
        bool first = true;
        for (const auto& item : request.m_arguments) {
            if (!first) {
                body += '&';
            }
            first = false;
            body += percentEncoded(item.first);
            if (!item.second.isEmpty()) {
                body += '=';
                body += percentEncoded(item.second);
            }
        }
        networkRequest.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        for (const auto& h : request.m_headers) {
            networkRequest.setRawHeader(h.first.toLatin1(), h.second.toLatin1());
        }
        if (!request.m_queryItems.empty()) {
            url.setQuery(query);
        }
        networkRequest.setUrl(url);
        if (request.m_timeoutMilliseconds > 0) {
            networkRequest.setTransferTimeout(request.m_timeoutMilliseconds);
        }
        reply = mgr->m_networkAccessManager.post(networkRequest, body);
        PelioLogFine("POST ARGUMENTS URL: " + urlText(url));
        break;
    }
    case POST_FILE: {
        uploadFile = std::make_unique<QFile>(request.m_uploadFileName);
        if (!uploadFile->open(QIODevice::ReadOnly)) {
            failWithoutReply(request, response,
                             "Unable to open file for uploading: " + request.m_uploadFileName + ": " +
                                 uploadFile->errorString() + "\nURL=" + maskedUrl(request.m_url));
            return;
        }
        for (const auto& h : request.m_headers) {
            networkRequest.setRawHeader(h.first.toLatin1(), h.second.toLatin1());
        }
        if (!request.m_queryItems.empty()) {
            url.setQuery(query);
        }
        networkRequest.setUrl(url);
        reply = mgr->m_networkAccessManager.post(networkRequest, uploadFile.get());
        PelioLogFine("POST FILE URL: " + urlText(url));
        break;
    }
    }

    if (reply == nullptr) {
        failWithoutReply(request, response,
                         "Unknown HTTP method " + QString::number(static_cast<int>(request.m_method)) + " for URL " +
                             maskedUrl(request.m_url));
        return;
    }

    const ReplyOutcome outcome = waitForReply(*reply, eventLoop, request, response.m_body);

    response.m_method = request.m_method;
    response.m_ok = false;
    response.m_redirectionUrlValid = false;
    response.m_responseCode = -1;
    response.m_responseCodeValid = false;
    response.m_headers.clear();
    response.m_errorMessage.clear();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid()) {
        response.m_responseCode = status.toInt();
        response.m_responseCodeValid = true;
    }
    if (response.m_responseCode == 200) {
        // A cut or cancelled transfer may still carry the status of its first line.
        response.m_ok = outcome.m_failure.isEmpty() && (reply->error() == QNetworkReply::NoError);
    } else {
        const QVariant target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute);
        if (target.isValid()) {
            response.m_redirectionUrl = networkRequest.url().resolved(target.toUrl());
            response.m_redirectionUrlValid = response.m_redirectionUrl.isValid();
        }
    }

    getHeaders(*reply, response.m_headers);

    if (!response.m_ok) {
        logHeadersFromRequest(networkRequest, request);
        logHeadersFromReply(*reply, request, response);
        if (!outcome.m_failure.isEmpty()) {
            response.m_errorMessage = outcome.m_failure + "\nURL=" + urlText(networkRequest.url());
            PelioLogWarning(response.m_errorMessage);
        } else {
            response.m_errorMessage =
                "QNetworkReply::NetworkError Code=" + QString::number(static_cast<int>(reply->error())) +
                ", Error=" + masked(reply->errorString()) + "\nURL=" + urlText(networkRequest.url());
        }
    }

    delete reply;
}
