#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <vector>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "DataFileException.h"
#include "PelioBinaryFile.h"

using namespace pelio;

namespace {

std::vector<char> pattern(size_t n)
{
    std::vector<char> data(n);
    uint32_t x = 12345;
    for (size_t i = 0; i < n; i++) {
        x = x * 1103515245u + 12345u;
        // partly compressible, like image data
        data[i] = static_cast<char>((i % 7 == 0) ? (x >> 24) : (i / 1024));
    }
    return data;
}

QByteArray readAllBytes(const QString& name)
{
    QFile f(name);
    EXPECT_TRUE(f.open(QFile::ReadOnly)) << name.toStdString();
    return f.readAll();
}

void writeAllBytes(const QString& name, const QByteArray& bytes)
{
    QFile f(name);
    ASSERT_TRUE(f.open(QFile::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

/// Runs a shell command line; the names in it are our own temporary paths.
int runShell(const QString& command)
{
    return std::system(command.toLocal8Bit().constData());
}

/// The message of the DataFileException thrown by the call, or "no exception".
std::string thrownMessage(const std::function<void()>& call)
{
    try {
        call();
    } catch (const DataFileException& e) {
        return e.whatString().toStdString();
    }
    return "no exception";
}

class PelioBinaryFileTest : public ::testing::Test
{
protected:
    QTemporaryDir m_dir;
    QString path(const QString& name) const { return m_dir.filePath(name); }
};

} // namespace

TEST_F(PelioBinaryFileTest, WritesAndReadsPlainAndCompressed)
{
    const std::vector<char> data = pattern(3 * 1024 * 1024 + 17);
    for (const QString name : {"brain.nii", "brain.nii.gz", "brain.nii.GZ"}) {
        SCOPED_TRACE(name.toStdString());
        const QString fileName = path(name);
        {
            PelioBinaryFile out(fileName, PelioBinaryFile::WRITE_TRUNCATE);
            EXPECT_TRUE(out.getOpenForWrite());
            EXPECT_FALSE(out.getOpenForRead());
            out.write(data.data(), 1000);
            out.write(data.data() + 1000, data.size() - 1000);
            EXPECT_EQ(out.pos(), static_cast<int64_t>(data.size()));
            out.close();
        }
        const bool compressed = name.endsWith(".gz");
        const QByteArray onDisk = readAllBytes(fileName);
        const bool hasGzipMagic = onDisk.size() > 2 && static_cast<unsigned char>(onDisk[0]) == 0x1f &&
                                  static_cast<unsigned char>(onDisk[1]) == 0x8b;
        EXPECT_EQ(hasGzipMagic, compressed);

        PelioBinaryFile in(fileName, PelioBinaryFile::READ);
        EXPECT_EQ(in.getFilename(), fileName);
        EXPECT_EQ(in.size(), compressed ? -1 : static_cast<int64_t>(data.size()));
        std::vector<char> back(data.size());
        in.read(back.data(), back.size());
        EXPECT_EQ(back, data);

        // seeking backwards and to the current position
        in.seek(500000);
        EXPECT_EQ(in.pos(), 500000);
        in.seek(500000);
        char chunk[64];
        in.read(chunk, sizeof(chunk));
        EXPECT_TRUE(std::equal(chunk, chunk + sizeof(chunk), data.begin() + 500000));
        in.close();
        EXPECT_EQ(in.getFilename(), QString());
    }
}

TEST_F(PelioBinaryFileTest, CompressedOutputReadsWithGzipAndGzipOutputReadsBack)
{
    const std::vector<char> data = pattern(2 * 1024 * 1024 + 3);
    const QString ours = path("ours.bin.gz");
    {
        PelioBinaryFile out(ours, PelioBinaryFile::WRITE_TRUNCATE);
        out.write(data.data(), data.size());
    }
    const QString unpacked = path("ours.bin");
    ASSERT_EQ(runShell("gzip -dc '" + ours + "' > '" + unpacked + "'"), 0);
    const QByteArray viaGzip = readAllBytes(unpacked);
    ASSERT_EQ(viaGzip.size(), static_cast<qsizetype>(data.size()));
    EXPECT_TRUE(std::equal(data.begin(), data.end(), viaGzip.constData()));

    const QString plain = path("theirs.bin");
    writeAllBytes(plain, QByteArray(data.data(), data.size()));
    ASSERT_EQ(runShell("gzip -c -9 '" + plain + "' > '" + plain + ".gz'"), 0);
    PelioBinaryFile in(plain + ".gz", PelioBinaryFile::READ);
    std::vector<char> back(data.size());
    in.read(back.data(), back.size());
    EXPECT_EQ(back, data);
    int64_t numRead = -1;
    in.read(back.data(), 10, &numRead);
    EXPECT_EQ(numRead, 0) << "nothing after the end";
}

TEST_F(PelioBinaryFileTest, ShortReads)
{
    const QByteArray sixty(60, 'x');
    const QString plain = path("sixty.bin");
    writeAllBytes(plain, sixty);
    const QString packed = path("sixty.bin.gz");
    {
        PelioBinaryFile out(packed, PelioBinaryFile::WRITE_TRUNCATE);
        out.write(sixty.constData(), sixty.size());
    }
    for (const QString& name : {plain, packed}) {
        char buffer[100];
        PelioBinaryFile in(name, PelioBinaryFile::READ);
        int64_t numRead = -1;
        in.read(buffer, 100, &numRead);
        EXPECT_EQ(numRead, 60);

        in.seek(0);
        const std::string expected = name.endsWith(".gz")
                                         ? "premature end of file in compressed file '" + name.toStdString() + "'"
                                         : "premature end of file in '" + name.toStdString() + "'";
        EXPECT_EQ(thrownMessage([&] { in.read(buffer, 100); }), expected);
    }
}

TEST_F(PelioBinaryFileTest, CorruptCompressedDataIsAReadError)
{
    const std::vector<char> data = pattern(200000);
    const QString name = path("bad.gz");
    {
        PelioBinaryFile out(name, PelioBinaryFile::WRITE_TRUNCATE);
        out.write(data.data(), data.size());
    }
    QByteArray bytes = readAllBytes(name);
    bytes[bytes.size() - 6] = static_cast<char>(bytes[bytes.size() - 6] ^ 0x5A); // inside the CRC
    writeAllBytes(name, bytes);

    std::vector<char> back(data.size());
    PelioBinaryFile in(name, PelioBinaryFile::READ);
    EXPECT_EQ(thrownMessage([&] { in.read(back.data(), back.size()); }),
              "error while reading compressed file '" + name.toStdString() + "'");

    // a gzip stream cut short is not taken as a complete file
    writeAllBytes(name, bytes.left(bytes.size() / 2));
    PelioBinaryFile cut(name, PelioBinaryFile::READ);
    EXPECT_NE(thrownMessage([&] { cut.read(back.data(), back.size()); }), "no exception");
}

TEST_F(PelioBinaryFileTest, NonGzipContentBehindGzNameIsReadUnchanged)
{
    const QString name = path("plain-inside.gz");
    writeAllBytes(name, QByteArray("not compressed at all"));
    PelioBinaryFile in(name, PelioBinaryFile::READ);
    char buffer[21];
    in.read(buffer, 21);
    EXPECT_EQ(std::string(buffer, 21), "not compressed at all");
}

TEST_F(PelioBinaryFileTest, OpenErrors)
{
    const QString missingDir = path("no/such/dir/");
    const QString existingDir = path("adir");
    ASSERT_TRUE(QDir().mkpath(existingDir));
    writeAllBytes(existingDir + "/inside", "x"); // so that removing the folder fails
    struct Case
    {
        QString name;
        PelioBinaryFile::OpenMode mode;
        std::string expected;
    };
    const std::string missingPlain = path("missing.nii").toStdString();
    const std::string missingPacked = path("missing.nii.gz").toStdString();
    const Case cases[] = {
        {path("x.nii"), PelioBinaryFile::NONE, "can't open file with NONE mode"},
        {path("missing.nii"), PelioBinaryFile::READ,
         "failed to open file '" + missingPlain + "', file does not exist, or folder permissions prevent seeing it"},
        {path("missing.nii.gz"), PelioBinaryFile::READ,
         "failed to open compressed file '" + missingPacked +
             "', file does not exist, or folder permissions prevent seeing it"},
        {missingDir + "a.nii", PelioBinaryFile::WRITE_TRUNCATE,
         "failed to open file '" + (missingDir + "a.nii").toStdString() + "', unable to create file"},
        {missingDir + "a.nii.gz", PelioBinaryFile::WRITE_TRUNCATE,
         "failed to open compressed file '" + (missingDir + "a.nii.gz").toStdString() + "', unable to create file"},
        {existingDir, PelioBinaryFile::READ, "failed to open file '" + existingDir.toStdString() + "'"},
        {existingDir, PelioBinaryFile::READ_WRITE_TRUNCATE,
         "failed to open file '" + existingDir.toStdString() + "' for writing"},
        {path("x.gz"), PelioBinaryFile::READ_WRITE_TRUNCATE,
         "compressed file only supports READ and WRITE_TRUNCATE modes"},
    };
    for (const Case& c : cases) {
        PelioBinaryFile file;
        EXPECT_EQ(thrownMessage([&] { file.open(c.name, c.mode); }), c.expected);
        EXPECT_FALSE(file.getOpenForRead());
        EXPECT_FALSE(file.getOpenForWrite());
        if (c.mode != PelioBinaryFile::NONE) {
            EXPECT_EQ(file.getFilename(), c.name) << "the failed attempt's name is kept";
        }
        char b;
        EXPECT_EQ(thrownMessage([&] { file.read(&b, 1); }), "file is not open for reading");
        EXPECT_EQ(thrownMessage([&] { file.pos(); }), "file is not open, can't report position");
    }
}

TEST_F(PelioBinaryFileTest, RefusedCompressedModeLeavesExistingFileAlone)
{
    const QString name = path("keep.gz");
    writeAllBytes(name, QByteArray("keep me"));
    PelioBinaryFile file;
    EXPECT_THROW(file.open(name, PelioBinaryFile::READ_WRITE_TRUNCATE), DataFileException);
    EXPECT_EQ(readAllBytes(name), QByteArray("keep me"));
}

TEST_F(PelioBinaryFileTest, ClosedAndWrongModeOperationsThrow)
{
    PelioBinaryFile file;
    char b = 0;
    EXPECT_EQ(file.getFilename(), QString());
    EXPECT_EQ(thrownMessage([&] { file.read(&b, 1); }), "file is not open for reading");
    EXPECT_EQ(thrownMessage([&] { file.write(&b, 1); }), "file is not open for writing");
    EXPECT_EQ(thrownMessage([&] { file.seek(0); }), "file is not open, can't seek");
    EXPECT_EQ(thrownMessage([&] { file.pos(); }), "file is not open, can't report position");
    EXPECT_EQ(thrownMessage([&] { file.size(); }), "file is not open, can't report size");

    for (const QString& name : {path("w.bin"), path("w.bin.gz")}) {
        file.open(name, PelioBinaryFile::WRITE_TRUNCATE);
        EXPECT_EQ(thrownMessage([&] { file.read(&b, 1); }), "file is not open for reading");
        file.write("abcdef", 6);
        file.seek(6);
        EXPECT_EQ(file.pos(), 6);
        file.close();
        EXPECT_EQ(thrownMessage([&] { file.write(&b, 1); }), "file is not open for writing");
    }
}

TEST_F(PelioBinaryFileTest, SeekErrors)
{
    const QString packed = path("s.gz");
    PelioBinaryFile out(packed, PelioBinaryFile::WRITE_TRUNCATE);
    out.write("0123456789", 10);
    // zlib can only move forward while writing: it fills the gap with zeros
    out.seek(20);
    EXPECT_EQ(out.pos(), 20);
    EXPECT_EQ(thrownMessage([&] { out.seek(5); }), "seek failed in compressed file '" + packed.toStdString() + "'");
    out.close();

    const QString plain = path("s.bin");
    PelioBinaryFile raw(plain, PelioBinaryFile::WRITE_TRUNCATE);
    EXPECT_EQ(thrownMessage([&] { raw.seek(-4); }), "seek failed in file '" + plain.toStdString() + "'");
}

TEST_F(PelioBinaryFileTest, ReadWriteTruncateReadsBackAndReplacesOldContent)
{
    const QString name = path("rw.bin");
    writeAllBytes(name, QByteArray(1000, 'z'));
    PelioBinaryFile file(name, PelioBinaryFile::READ_WRITE_TRUNCATE);
    EXPECT_EQ(file.size(), 0);
    file.write("hello", 5);
    file.seek(0);
    char back[5];
    file.read(back, 5);
    EXPECT_EQ(std::string(back, 5), "hello");
    file.close();
    EXPECT_EQ(readAllBytes(name), QByteArray("hello"));
}
