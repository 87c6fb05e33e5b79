#pragma once

#include <map>
#include <vector>

#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSslError>

#include "AString.h"
#include "PelioHttpRequest.h"
#include "PelioHttpResponse.h"

class QNetworkReply;
class QNetworkRequest;

namespace pelio {

/// Performs one HTTP(S) request at a time and waits for it in a local event loop, so callers
/// see a synchronous call. Keeps per-server basic-authentication credentials in memory.
/// Used only from the thread that created it.
class PelioHttpManager : public QObject
{
    Q_OBJECT

public:
    static PelioHttpManager* getHttpManager();
    static void deleteHttpManager();
    static QNetworkAccessManager* getQNetManager();

    static void setAuthentication(const AString& url, const AString& user, const AString& password);

    /// Never throws; the caller tests the response's m_ok.
    static void httpRequest(const PelioHttpRequest& request, PelioHttpResponse& response);
    static void httpRequestPrivate(const PelioHttpRequest& request, PelioHttpResponse& response);

    /// Scheme, host and port of a URL: the key under which credentials are kept.
    static AString getServerString(const AString& url);
    static void getHeaders(const QNetworkReply& reply, std::map<AString, AString>& headers);

    /// Text that log lines show for a method.
    static AString methodDisplayName(const HttpMethod method);

    virtual ~PelioHttpManager();

public slots:
    void handleSslErrors(QNetworkReply* reply, const QList<QSslError>& errors);

private:
    struct AuthEntry
    {
        AString m_serverString;
        AString m_userName;
        AString m_password;
    };

    PelioHttpManager();
    PelioHttpManager(const PelioHttpManager&) = delete;
    PelioHttpManager& operator=(const PelioHttpManager&) = delete;

    static void performRequest(const PelioHttpRequest& request, PelioHttpResponse& response,
                               const bool allowStoredCookies);

    QNetworkAccessManager m_networkAccessManager;
    std::vector<AuthEntry> m_authEntries;

    static PelioHttpManager* m_singleton;
};

} // namespace pelio
