#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <map>
#include <string>
#include <thread>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "DataFileException.h"
#include "PelioTemporaryFile.h"

using namespace pelio;

namespace {

std::string thrownDescription(const std::function<void()>& call)
{
    try {
        call();
    } catch (const DataFileException& e) {
        return e.whatString().toStdString();
    }
    return "no exception";
}

bool endsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

void writeAllBytes(const QString& name, const QByteArray& bytes)
{
    QFile f(name);
    ASSERT_TRUE(f.open(QFile::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray readAllBytes(const QString& name)
{
    QFile f(name);
    EXPECT_TRUE(f.open(QFile::ReadOnly)) << name.toStdString();
    return f.readAll();
}

/// Lowers the largest file size this process may write, so that writes fail as on a full disk.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lower = m_old;
        lower.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lower);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old;
    void (*m_oldHandler)(int);
};

/// Serves fixed bodies by path on 127.0.0.1; any other path is answered with 404.
class TinyHttpServer
{
public:
    explicit TinyHttpServer(std::map<std::string, std::string> bodies) : m_bodies(std::move(bodies))
    {
        m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        socklen_t length = sizeof(address);
        ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        ::listen(m_socket, 8);
        m_thread = std::thread([this] { serve(); });
    }
    ~TinyHttpServer()
    {
        m_stop = true;
        ::shutdown(m_socket, SHUT_RDWR);
        ::close(m_socket);
        m_thread.join();
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }

private:
    void serve()
    {
        while (!m_stop) {
            const int client = ::accept(m_socket, nullptr, nullptr);
            if (client < 0) {
                return;
            }
            std::string request;
            char buffer[4096];
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t n = ::recv(client, buffer, sizeof(buffer), 0);
                if (n <= 0)
                    break;
                request.append(buffer, n);
            }
            const size_t start = request.find(' ') + 1;
            const std::string path = request.substr(start, request.find(' ', start) - start);
            const auto found = m_bodies.find(path);
            const std::string body = (found != m_bodies.end()) ? found->second : "not here";
            const std::string status = (found != m_bodies.end()) ? "200 OK" : "404 Not Found";
            const std::string reply = "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
                                      "\r\nConnection: close\r\n\r\n" + body;
            ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
            ::close(client);
        }
    }

    std::map<std::string, std::string> m_bodies;
    int m_socket = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

void ensureApplicationObject()
{
    static int argc = 1;
    static char name[] = "test_Common";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance() == nullptr) {
        new QCoreApplication(argc, argv); // lives until the process ends
    }
}

} // namespace

TEST(PelioTemporaryFile, CopiesLocalFileAndWritesItOut)
{
    QTemporaryDir dir;
    const QString source = dir.filePath("lh.sulc.shape.gii");
    const QByteArray content(100000, 'q');
    writeAllBytes(source, content);

    QString tempName;
    {
        PelioTemporaryFile temp;
        EXPECT_TRUE(temp.isEmpty());
        EXPECT_TRUE(temp.getFileName().isEmpty());
        temp.readFile(source);
        EXPECT_FALSE(temp.isEmpty());
        tempName = temp.getFileName();
        EXPECT_NE(tempName, source);
        EXPECT_EQ(readAllBytes(tempName), content);
        EXPECT_EQ(temp.getFileNameNoPath(), AString(QFileInfo(tempName).fileName()));

        const QString copy = dir.filePath("copy.shape.gii");
        writeAllBytes(copy, QByteArray("old content to be replaced, longer than nothing"));
        temp.writeFile(copy);
        EXPECT_EQ(readAllBytes(copy), content);
    }
    EXPECT_FALSE(QFile::exists(tempName)) << "destroying the object removes the copy";
}

TEST(PelioTemporaryFile, LocalReadErrors)
{
    QTemporaryDir dir;
    const QString empty = dir.filePath("empty.nii");
    writeAllBytes(empty, QByteArray());
    PelioTemporaryFile temp;
    EXPECT_TRUE(endsWith(thrownDescription([&] { temp.readFile(empty); }), "   No data read from file, is it empty?"));
    EXPECT_TRUE(temp.isEmpty());
    EXPECT_TRUE(
        endsWith(thrownDescription([&] { temp.readFile(dir.filePath("missing.nii")); }), "   File does not exist."));
    EXPECT_TRUE(temp.getFileName().isEmpty()) << "nothing opened before the check";
}

TEST(PelioTemporaryFile, WriteErrors)
{
    QTemporaryDir dir;
    PelioTemporaryFile temp;
    const QString target = dir.filePath("out.nii");
    EXPECT_TRUE(endsWith(thrownDescription([&] { temp.writeFile(target); }),
                         "   No data (temporary file is empty) to write to file."));
    EXPECT_FALSE(QFile::exists(target));

    const QString source = dir.filePath("in.nii");
    writeAllBytes(source, QByteArray("abc"));
    temp.readFile(source);
    EXPECT_TRUE(endsWith(thrownDescription([&] { temp.writeFile(dir.filePath("no/such/dir/x.nii")); }),
                         "   Unable to open file for writing its content."));
}

TEST(PelioTemporaryFile, FailedWritesAreReportedAndKeepTheOldFile)
{
    QTemporaryDir dir;
    const QString source = dir.filePath("big.nii");
    const QByteArray content(300000, 'b');
    writeAllBytes(source, content);
    const QString target = dir.filePath("target.nii");
    writeAllBytes(target, QByteArray("previous good content"));

    PelioTemporaryFile temp;
    temp.readFile(source);
    {
        FileSizeLimit limit(100000);
        const std::string failure = thrownDescription([&] { temp.writeFile(target); });
        EXPECT_NE(failure.find("   Tried to write 300000 bytes to file but only wrote 100000 bytes."),
                  std::string::npos)
            << failure;
    }
    EXPECT_EQ(readAllBytes(target), QByteArray("previous good content")) << "the old file survives";

    PelioTemporaryFile other;
    std::string message;
    {
        FileSizeLimit limit(100000);
        message = thrownDescription([&] { other.readFile(source); });
    }
    EXPECT_NE(message.find("   Tried to write 300000 bytes to temporary file "), std::string::npos) << message;
    EXPECT_TRUE(other.isEmpty()) << "a failed copy leaves no partial content";
}

TEST(PelioTemporaryFile, DownloadsRemoteFile)
{
    ensureApplicationObject();
    TinyHttpServer server({{"/data/lh.thickness.dscalar.nii", "remote bytes"}, {"/data/noext", "x"}});

    QString tempName;
    {
        PelioTemporaryFile temp;
        temp.readFile(AString::fromStdString(server.url("/data/lh.thickness.dscalar.nii")));
        tempName = temp.getFileName();
        const QFileInfo info(tempName);
        EXPECT_EQ(info.absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
        EXPECT_TRUE(info.fileName().startsWith("qt_temp.")) << info.fileName().toStdString();
        EXPECT_TRUE(info.fileName().endsWith(".thickness.dscalar.nii")) << info.fileName().toStdString();
        EXPECT_EQ(readAllBytes(tempName), QByteArray("remote bytes"));
    }
    EXPECT_FALSE(QFile::exists(tempName));

    PelioTemporaryFile noExtension;
    noExtension.readFile(AString::fromStdString(server.url("/data/noext")));
    const QString name = QFileInfo(noExtension.getFileName()).fileName();
    EXPECT_EQ(name.length(), QString("qt_temp.XXXXXX.").length());
    EXPECT_TRUE(name.startsWith("qt_temp.") && name.endsWith(".")) << name.toStdString();

    PelioTemporaryFile missing;
    EXPECT_TRUE(endsWith(thrownDescription([&] { missing.readFile(AString::fromStdString(server.url("/none.nii"))); }),
                         "   HTTP error HTTP Response Code=404"));
}
