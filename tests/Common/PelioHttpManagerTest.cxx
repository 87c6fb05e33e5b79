#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryFile>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "LogManager.h"
#include "PelioHttpManager.h"
#include "PelioLogger.h"

using namespace pelio;

namespace {

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "test_Common";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance() == nullptr) {
        new QCoreApplication(argc, argv);
    }
}

struct ReceivedRequest
{
    QByteArray method;
    QByteArray target;                        // path and query
    std::map<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;

    bool hasHeader(const char* name) const { return headers.count(QByteArray(name).toLower()) > 0; }
    QByteArray header(const char* name) const
    {
        const auto it = headers.find(QByteArray(name).toLower());
        return (it != headers.end()) ? it->second : QByteArray();
    }
};

struct Reply
{
    int status = 200;
    QByteArray body;
    std::vector<std::pair<QByteArray, QByteArray>> headers;
};

/// A tiny HTTP/1.1 server on 127.0.0.1 (ephemeral port), served by the test thread's event
/// loop, which the manager runs while it waits. One request per connection.
class LoopbackServer
{
public:
    using Handler = std::function<Reply(const ReceivedRequest&)>;

    explicit LoopbackServer(Handler handler) : m_handler(std::move(handler))
    {
        ensureApplication();
        if (!m_server.listen(QHostAddress::LocalHost, 0)) {
            ADD_FAILURE() << "cannot listen on 127.0.0.1";
        }
        QObject::connect(&m_server, &QTcpServer::newConnection, [this]() { acceptAll(); });
    }

    QString url(const QString& pathAndQuery) const
    {
        return QString("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(pathAndQuery);
    }

    std::vector<ReceivedRequest> received;

private:
    void acceptAll()
    {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            auto buffer = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer]() {
                buffer->append(socket->readAll());
                tryAnswer(socket, *buffer);
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    void tryAnswer(QTcpSocket* socket, const QByteArray& data)
    {
        const qsizetype headerEnd = data.indexOf("\r\n\r\n");
        if (headerEnd < 0) {
            return;
        }
        ReceivedRequest req;
        const QList<QByteArray> lines = data.left(headerEnd).split('\n');
        const QList<QByteArray> requestLine = lines[0].trimmed().split(' ');
        req.method = requestLine.value(0);
        req.target = requestLine.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0) {
                req.headers[lines[i].left(colon).trimmed().toLower()] = lines[i].mid(colon + 1).trimmed();
            }
        }
        const qsizetype length = req.header("Content-Length").toLongLong();
        if (data.size() < headerEnd + 4 + length) {
            return;
        }
        req.body = data.mid(headerEnd + 4, length);
        received.push_back(req);

        const Reply reply = m_handler(req);
        QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + " Status\r\n";
        for (const auto& h : reply.headers) {
            out += h.first + ": " + h.second + "\r\n";
        }
        out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\nConnection: close\r\n\r\n";
        if (req.method != "HEAD") {
            out += reply.body;
        }
        socket->write(out);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    Handler m_handler;
};

/// Runs a request with the product logger at FINE and returns what was logged.
std::string requestCapturingLog(const PelioHttpRequest& request, PelioHttpResponse& response)
{
    LogManager::createLogManager();
    const LogLevelEnum::Enum saved = PelioLogger::logger->getLevel();
    PelioLogger::logger->setLevel(LogLevelEnum::FINE);
    testing::internal::CaptureStderr();
    PelioHttpManager::httpRequest(request, response);
    const std::string log = testing::internal::GetCapturedStderr();
    PelioLogger::logger->setLevel(saved);
    return log;
}

PelioHttpRequest getRequest(const QString& url)
{
    PelioHttpRequest r;
    r.m_method = GET;
    r.m_url = url;
    return r;
}

class PelioHttpManagerTest : public testing::Test
{
protected:
    void SetUp() override { ensureApplication(); }
    void TearDown() override { PelioHttpManager::deleteHttpManager(); }
};

} // namespace

TEST_F(PelioHttpManagerTest, SuccessfulGetWithQueryItemsAndArguments)
{
    LoopbackServer server([](const ReceivedRequest&) {
        Reply r;
        r.body = QByteArray("hello\0world", 11);
        r.headers = {{"X-Reply", "one"}, {"X-Reply", "two"}};
        return r;
    });
    PelioHttpRequest req = getRequest(server.url("/data?p=0"));
    req.m_queryItems = {{"q", "1"}};
    req.m_arguments = {{"r", "2"}};
    req.m_headers = {{"X-Not-Sent", "1"}};
    PelioHttpResponse resp;
    resp.m_errorMessage = "stale";
    const std::string log = requestCapturingLog(req, resp);

    ASSERT_EQ(server.received.size(), 1u);
    EXPECT_EQ(server.received[0].method, QByteArray("GET"));
    EXPECT_EQ(server.received[0].target, QByteArray("/data?p=0&q=1&r=2"));
    EXPECT_FALSE(server.received[0].hasHeader("X-Not-Sent"));
    EXPECT_FALSE(server.received[0].hasHeader("Authorization"));
    EXPECT_TRUE(resp.m_ok);
    EXPECT_EQ(resp.m_responseCode, 200);
    EXPECT_TRUE(resp.m_responseCodeValid);
    EXPECT_TRUE(resp.m_errorMessage.isEmpty());
    EXPECT_EQ(resp.m_method, GET);
    EXPECT_EQ(std::string(resp.m_body.begin(), resp.m_body.end()), std::string("hello\0world", 11));
    ASSERT_EQ(resp.m_headers.count("X-Reply"), 1u);
    EXPECT_TRUE(resp.m_headers["X-Reply"].startsWith("one"));
    EXPECT_EQ(log.find("WARNING"), std::string::npos) << log;
    EXPECT_NE(log.find("NO AUTH FOUND for URL"), std::string::npos) << log;
}

TEST_F(PelioHttpManagerTest, NonOkStatusesFail)
{
    LoopbackServer server([](const ReceivedRequest& req) {
        Reply r;
        r.status = req.target.mid(1).toInt();
        if (r.status != 204) {
            r.body = "<html>gone</html>";
        }
        return r;
    });
    for (const int status : {404, 201, 204, 500}) {
        PelioHttpResponse resp;
        const std::string log = requestCapturingLog(getRequest(server.url("/" + QString::number(status))), resp);
        EXPECT_FALSE(resp.m_ok) << status;
        EXPECT_EQ(resp.m_responseCode, status);
        EXPECT_TRUE(resp.m_responseCodeValid);
        EXPECT_TRUE(resp.m_errorMessage.startsWith("QNetworkReply::NetworkError Code=")) << status;
        EXPECT_TRUE(resp.m_errorMessage.contains("\nURL=" + server.url("/" + QString::number(status))));
        if (status == 404) {
            EXPECT_EQ(QByteArray(resp.m_body.data(), resp.m_body.size()), QByteArray("<html>gone</html>"));
            EXPECT_NE(log.find("WARNING: Reply GET URL (404) Header: \nNetwork Error Code"), std::string::npos) << log;
            EXPECT_NE(log.find("Fine: Request GET: "), std::string::npos) << log;
        }
    }
}

TEST_F(PelioHttpManagerTest, UnreachableServerHasNoStatus)
{
    QString url;
    {
        LoopbackServer closed([](const ReceivedRequest&) { return Reply(); });
        url = closed.url("/x");
    }
    PelioHttpResponse resp;
    const std::string log = requestCapturingLog(getRequest(url), resp);
    EXPECT_FALSE(resp.m_ok);
    EXPECT_EQ(resp.m_responseCode, -1);
    EXPECT_FALSE(resp.m_responseCodeValid);
    EXPECT_NE(log.find("RESPONSE CODE IS NOT VALID."), std::string::npos) << log;
    EXPECT_NE(log.find("Network Error Code (See QNetworkReply::NetworkError for description): "), std::string::npos);
}

TEST_F(PelioHttpManagerTest, BasicAuthenticationOnlyForItsServer)
{
    LoopbackServer a([](const ReceivedRequest&) { return Reply(); });
    LoopbackServer b([](const ReceivedRequest&) { return Reply(); });
    PelioHttpManager::setAuthentication(a.url("/first/path"), "old", "x");
    PelioHttpManager::setAuthentication(a.url("/other?q=1"), "user", "pa:ss");

    PelioHttpResponse resp;
    PelioHttpManager::httpRequest(getRequest(a.url("/file.nii")), resp);
    PelioHttpManager::httpRequest(getRequest(b.url("/file.nii")), resp);
    ASSERT_EQ(a.received.size(), 1u);
    EXPECT_EQ(a.received[0].header("Authorization"), "Basic " + QByteArray("user:pa:ss").toBase64());
    ASSERT_EQ(b.received.size(), 1u);
    EXPECT_FALSE(b.received[0].hasHeader("Authorization")) << "another port is another server";
}

TEST_F(PelioHttpManagerTest, ServerStrings)
{
    struct Case
    {
        const char* url;
        const char* server;
    };
    const Case cases[] = {
        {"http://host.org/a/b?x=1", "http://host.org"},
        {"https://u:p@Host.org:8443/a/", "https://host.org:8443"},
        {"host.org/a", "http://host.org"},
        {"http://host.org/a#frag", "http://host.org"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PelioHttpManager::getServerString(c.url), AString(c.server)) << c.url;
    }
}

TEST_F(PelioHttpManagerTest, FollowsOneFoundRedirectOnly)
{
    LoopbackServer server([](const ReceivedRequest& req) {
        Reply r;
        if (req.target == "/once") {
            r.status = 302;
            r.headers = {{"Location", "/final"}, {"X-First", "1"}};
        } else if (req.target == "/final") {
            r.body = "done";
            r.headers = {{"X-Second", "2"}};
        } else if (req.target == "/twice") {
            r.status = 302;
            r.headers = {{"Location", "/once"}};
        } else if (req.target == "/moved") {
            r.status = 301;
            r.headers = {{"Location", "/final"}};
        }
        return r;
    });

    PelioHttpRequest req = getRequest(server.url("/once"));
    req.m_headers = {{"X-First", "from-request"}, {"X-Asked", "yes"}};
    PelioHttpResponse resp;
    PelioHttpManager::httpRequest(req, resp);
    EXPECT_TRUE(resp.m_ok);
    EXPECT_EQ(resp.m_responseCode, 200);
    EXPECT_EQ(QByteArray(resp.m_body.data(), resp.m_body.size()), QByteArray("done"));
    EXPECT_EQ(resp.m_headers["X-First"], AString("1"));
    EXPECT_EQ(resp.m_headers["X-Asked"], AString("yes"));
    EXPECT_EQ(resp.m_headers.count("X-Second"), 0u);

    server.received.clear();
    PelioHttpManager::httpRequest(getRequest(server.url("/twice")), resp);
    EXPECT_FALSE(resp.m_ok);
    EXPECT_EQ(resp.m_responseCode, 302);
    EXPECT_TRUE(resp.m_redirectionUrlValid);
    EXPECT_EQ(resp.m_redirectionUrl.toString(), server.url("/final"));
    ASSERT_EQ(server.received.size(), 2u);
    EXPECT_EQ(server.received[1].target, QByteArray("/once"));

    server.received.clear();
    PelioHttpManager::httpRequest(getRequest(server.url("/moved")), resp);
    EXPECT_FALSE(resp.m_ok);
    EXPECT_EQ(resp.m_responseCode, 301);
    EXPECT_TRUE(resp.m_redirectionUrlValid);
    EXPECT_EQ(server.received.size(), 1u);
}

TEST_F(PelioHttpManagerTest, RedirectToAnotherServerDropsCredentialsAndCookies)
{
    LoopbackServer other([](const ReceivedRequest&) {
        Reply r;
        r.body = "elsewhere";
        return r;
    });
    const QString otherUrl = other.url("/land");
    LoopbackServer origin([otherUrl](const ReceivedRequest& req) {
        Reply r;
        if (req.target == "/login") {
            r.headers = {{"Set-Cookie", "sid=s1; Path=/"}};
        } else if (req.target == "/away") {
            r.status = 302;
            r.headers = {{"Location", otherUrl.toUtf8()}};
        } else if (req.target == "/stay") {
            r.status = 302;
            r.headers = {{"Location", "/home"}};
        }
        return r;
    });
    PelioHttpManager::setAuthentication(origin.url("/"), "user", "pw");

    PelioHttpResponse resp;
    PelioHttpManager::httpRequest(getRequest(origin.url("/login")), resp);
    ASSERT_TRUE(resp.m_ok);

    PelioHttpRequest post;
    post.m_method = POST_ARGUMENTS;
    post.m_url = origin.url("/away");
    post.m_arguments = {{"k", "v"}};
    post.m_headers = {{"authorization", "Bearer token"}, {"Cookie", "extra=1"}, {"X-Keep", "kept"}};
    PelioHttpManager::httpRequest(post, resp);
    EXPECT_TRUE(resp.m_ok);
    ASSERT_EQ(other.received.size(), 1u);
    const ReceivedRequest& landed = other.received[0];
    EXPECT_FALSE(landed.hasHeader("Authorization"));
    EXPECT_FALSE(landed.hasHeader("Cookie")) << landed.header("Cookie").toStdString();
    EXPECT_EQ(landed.header("X-Keep"), QByteArray("kept"));
    EXPECT_EQ(landed.body, QByteArray("k=v"));

    // Within one server the session cookie and the credentials go along.
    PelioHttpManager::httpRequest(getRequest(origin.url("/stay")), resp);
    ASSERT_GE(origin.received.size(), 2u);
    const ReceivedRequest& home = origin.received.back();
    EXPECT_EQ(home.target, QByteArray("/home"));
    EXPECT_TRUE(home.header("Cookie").contains("sid=s1"));
    EXPECT_EQ(home.header("Authorization"), "Basic " + QByteArray("user:pw").toBase64());
}

TEST_F(PelioHttpManagerTest, PostArgumentsBodyAndHeaders)
{
    LoopbackServer server([](const ReceivedRequest&) { return Reply(); });
    PelioHttpRequest req;
    req.m_method = POST_ARGUMENTS;
    req.m_url = server.url("/post");
    req.m_arguments = {{"a", "1"}, {"b", ""}, {"c d", "x&y"}, {"\xC3\xA9", "~-._"}};
    req.m_headers = {{"X-Extra", "e"}};
    req.m_timeoutMilliseconds = 30000;
    PelioHttpResponse resp;
    PelioHttpManager::httpRequest(req, resp);
    EXPECT_TRUE(resp.m_ok);
    EXPECT_EQ(resp.m_method, POST_ARGUMENTS);
    ASSERT_EQ(server.received.size(), 1u);
    EXPECT_EQ(server.received[0].method, QByteArray("POST"));
    EXPECT_EQ(server.received[0].body, QByteArray("a=1&b&c%20d=x%26y&%C3%A9=~-._"));
    EXPECT_EQ(server.received[0].header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    EXPECT_EQ(server.received[0].header("X-Extra"), QByteArray("e"));
}

TEST_F(PelioHttpManagerTest, PostFileAndHead)
{
    LoopbackServer server([](const ReceivedRequest&) {
        Reply r;
        r.body = "ignored for head";
        return r;
    });
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write("scene bytes");
    file.flush();

    PelioHttpRequest req;
    req.m_method = POST_FILE;
    req.m_url = server.url("/upload");
    req.m_uploadFileName = file.fileName();
    req.m_headers = {{"Content-Type", "application/octet-stream"}};
    PelioHttpResponse resp;
    PelioHttpManager::httpRequest(req, resp);
    EXPECT_TRUE(resp.m_ok);
    ASSERT_EQ(server.received.size(), 1u);
    EXPECT_EQ(server.received[0].body, QByteArray("scene bytes"));

    req.m_uploadFileName = file.fileName() + ".missing";
    PelioHttpManager::httpRequest(req, resp);
    EXPECT_FALSE(resp.m_ok);
    EXPECT_EQ(resp.m_responseCode, -1);
    EXPECT_FALSE(resp.m_errorMessage.isEmpty());
    EXPECT_EQ(server.received.size(), 1u);

    PelioHttpRequest head = getRequest(server.url("/h"));
    head.m_method = HEAD;
    PelioHttpManager::httpRequest(head, resp);
    EXPECT_TRUE(resp.m_ok);
    EXPECT_EQ(server.received.back().method, QByteArray("HEAD"));
}

TEST_F(PelioHttpManagerTest, LogsNeverShowSecrets)
{
    LoopbackServer server([](const ReceivedRequest&) {
        Reply r;
        r.status = 301;
        r.headers = {{"Location", "/x"}, {"Set-Cookie", "sid=topsecretcookie"}};
        return r;
    });
    PelioHttpManager::setAuthentication(server.url("/"), "alice", "hunter2");
    PelioHttpRequest req;
    req.m_method = POST_ARGUMENTS;
    req.m_url = server.url("/p").replace("http://", "http://bob:urlpassword@");
    req.m_headers = {{"Cookie", "sid=requestcookie"}};
    PelioHttpResponse resp;
    const std::string log = requestCapturingLog(req, resp);
    EXPECT_EQ(resp.m_responseCode, 301);
    EXPECT_NE(log.find("Name: Authorization"), std::string::npos) << log;
    EXPECT_NE(log.find("Name: Set-Cookie"), std::string::npos) << log;
    const std::string basic = QByteArray("alice:hunter2").toBase64().toStdString();
    for (const std::string& secret : {std::string("hunter2"), std::string("urlpassword"),
                                      std::string("topsecretcookie"), std::string("requestcookie"), basic}) {
        EXPECT_EQ(log.find(secret), std::string::npos) << secret << " in\n" << log;
    }
    EXPECT_FALSE(resp.m_errorMessage.contains("urlpassword")) << resp.m_errorMessage.toStdString();

    // Typed without a scheme, the password is still recognised.
    QString bare = server.url("/q");
    bare.replace("http://", "carol:barepassword@");
    const std::string bareLog = requestCapturingLog(getRequest(bare), resp);
    EXPECT_NE(bareLog.find("carol"), std::string::npos) << bareLog;
    EXPECT_EQ(bareLog.find("barepassword"), std::string::npos) << bareLog;
}

TEST_F(PelioHttpManagerTest, MethodDisplayNames)
{
    EXPECT_EQ(PelioHttpManager::methodDisplayName(GET), AString("GET"));
    EXPECT_EQ(PelioHttpManager::methodDisplayName(POST_ARGUMENTS), AString("POST ARGUMENTS"));
    EXPECT_EQ(PelioHttpManager::methodDisplayName(POST_FILE), AString("POST FILE"));
    EXPECT_EQ(PelioHttpManager::methodDisplayName(HEAD), AString("HEAD"));
    EXPECT_EQ(PelioHttpManager::methodDisplayName(static_cast<HttpMethod>(7)), AString("Unknown"));
}

namespace {

/// A loopback server whose handler writes whatever raw bytes it likes, when it likes, once the request
/// headers have arrived: for servers that stall, trickle, lie about lengths or send too much.
class RawLoopbackServer
{
public:
    using Handler = std::function<void(QTcpSocket*)>;

    explicit RawLoopbackServer(Handler handler) : m_handler(std::move(handler))
    {
        ensureApplication();
        if (!m_server.listen(QHostAddress::LocalHost, 0)) {
            ADD_FAILURE() << "cannot listen on 127.0.0.1";
        }
        QObject::connect(&m_server, &QTcpServer::newConnection, [this]() {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                auto buffer = std::make_shared<QByteArray>();
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer]() {
                    const bool complete = buffer->contains("\r\n\r\n");
                    buffer->append(socket->readAll());
                    if (!complete && buffer->contains("\r\n\r\n")) {
                        m_handler(socket);
                    }
                });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    QString url(const QString& path) const
    {
        return QString("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }

private:
    QTcpServer m_server;
    Handler m_handler;
};

/// Writes a chunk every few milliseconds until the client goes or the count runs out.
void trickle(QTcpSocket* socket, const QByteArray& chunk, int count)
{
    auto* timer = new QTimer(socket);
    auto left = std::make_shared<int>(count);
    QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, chunk, left]() {
        if ((*left)-- <= 0 || socket->state() != QAbstractSocket::ConnectedState) {
            timer->stop();
            return;
        }
        socket->write(chunk);
    });
    timer->start(20);
}

} // namespace

TEST_F(PelioHttpManagerTest, SlowServersEndAtTheDeadline)
{
    struct Case
    {
        const char* label;
        RawLoopbackServer::Handler handler;
    };
    const Case cases[] = {
        {"silent", [](QTcpSocket*) {}},
        {"trickling body",
         [](QTcpSocket* socket) {
             socket->write("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n");
             trickle(socket, "x", 1000);
         }},
        {"trickling headers",
         [](QTcpSocket* socket) {
             socket->write("HTTP/1.1 200 OK\r\n");
             trickle(socket, "X-Slow: 1\r\n", 1000);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        RawLoopbackServer server(c.handler);
        PelioHttpRequest req = getRequest(server.url("/slow"));
        req.m_deadlineMilliseconds = 400;
        PelioHttpResponse resp;
        PelioHttpManager::httpRequest(req, resp);
        EXPECT_FALSE(resp.m_ok);
        EXPECT_TRUE(
            resp.m_errorMessage.startsWith("HTTP request did not finish within its deadline of 400 milliseconds"))
            << resp.m_errorMessage.toStdString();
        EXPECT_TRUE(resp.m_errorMessage.contains("URL=" + server.url("/slow")));
    }
}

TEST_F(PelioHttpManagerTest, UnansweredConnectEndsAtTheConnectTimeout)
{
    // A listener whose accept queue is full leaves further connection attempts unanswered.
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(::listen(listener, 0), 0);
    socklen_t length = sizeof(address);
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
    std::vector<int> fillers;
    for (int i = 0; i < 4; ++i) {
        const int filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ::connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        fillers.push_back(filler);
    }
    QThread::msleep(100);

    PelioHttpRequest req = getRequest(QString("http://127.0.0.1:%1/x").arg(ntohs(address.sin_port)));
    req.m_connectTimeoutMilliseconds = 300;
    req.m_deadlineMilliseconds = 20000;
    PelioHttpResponse resp;
    PelioHttpManager::httpRequest(req, resp);
    EXPECT_FALSE(resp.m_ok);
    EXPECT_EQ(resp.m_responseCode, -1);
    EXPECT_TRUE(resp.m_errorMessage.startsWith("HTTP request could not reach the server within 300 milliseconds"))
        << resp.m_errorMessage.toStdString();

    for (const int filler : fillers) {
        ::close(filler);
    }
    ::close(listener);
}

TEST_F(PelioHttpManagerTest, BodiesOverTheLimitFail)
{
    const QByteArray big(64 * 1024, 'b');
    struct Case
    {
        const char* label;
        QByteArray head;
    };
    const Case cases[] = {
        {"announced", "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(big.size()) + "\r\n\r\n"},
        {"unannounced", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        RawLoopbackServer server([&c, &big](QTcpSocket* socket) {
            socket->write(c.head + big);
            socket->disconnectFromHost();
        });
        PelioHttpRequest req = getRequest(server.url("/big"));
        req.m_maximumBodyBytes = 1000;
        PelioHttpResponse resp;
        PelioHttpManager::httpRequest(req, resp);
        EXPECT_FALSE(resp.m_ok);
        EXPECT_TRUE(resp.m_body.empty());
        EXPECT_TRUE(resp.m_errorMessage.startsWith("HTTP response body is larger than the limit of 1000 bytes"))
            << resp.m_errorMessage.toStdString();
    }

    // At the limit exactly is still fine.
    RawLoopbackServer exact([](QTcpSocket* socket) {
        socket->write("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n" + QByteArray(1000, 'e'));
        socket->disconnectFromHost();
    });
    PelioHttpRequest req = getRequest(exact.url("/exact"));
    req.m_maximumBodyBytes = 1000;
    PelioHttpResponse resp;
    PelioHttpManager::httpRequest(req, resp);
    EXPECT_TRUE(resp.m_ok) << resp.m_errorMessage.toStdString();
    EXPECT_EQ(resp.m_body.size(), 1000u);
}

TEST_F(PelioHttpManagerTest, BodyCutShortIsAnError)
{
    RawLoopbackServer server([](QTcpSocket* socket) {
        socket->write("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n0123456789");
        socket->disconnectFromHost();
    });
    PelioHttpResponse resp;
    PelioHttpManager::httpRequest(getRequest(server.url("/cut")), resp);
    EXPECT_FALSE(resp.m_ok);
    EXPECT_EQ(resp.m_responseCode, 200);
    EXPECT_FALSE(resp.m_errorMessage.isEmpty());
}

TEST_F(PelioHttpManagerTest, RedirectToAnotherSchemeIsRefused)
{
    QTemporaryFile local;
    ASSERT_TRUE(local.open());
    local.write("local secret");
    local.close();
    const QByteArray target = QUrl::fromLocalFile(local.fileName()).toEncoded();
    LoopbackServer server([&target](const ReceivedRequest&) {
        Reply r;
        r.status = 302;
        r.headers = {{"Location", target}};
        return r;
    });
    PelioHttpResponse resp;
    PelioHttpManager::httpRequest(getRequest(server.url("/to-file")), resp);
    EXPECT_FALSE(resp.m_ok);
    EXPECT_EQ(resp.m_responseCode, 302);
    EXPECT_EQ(std::string(resp.m_body.begin(), resp.m_body.end()).find("secret"), std::string::npos);
    EXPECT_TRUE(resp.m_errorMessage.startsWith("Refused redirection from " + server.url("/to-file") + " to file:"))
        << resp.m_errorMessage.toStdString();
    EXPECT_EQ(server.received.size(), 1u);
}
