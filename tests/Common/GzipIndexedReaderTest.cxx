#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include <QFile>
#include <QTemporaryDir>

#include "DataFileException.h"
#include "GzipIndexedReader.h"
#include "PelioBinaryFile.h"

using namespace pelio;

namespace {

const int64_t MIB = 1048576;

std::vector<char> imageLikeBytes(const size_t n)
{
    std::vector<char> data(n);
    uint32_t x = 88172645u;
    for (size_t i = 0; i < n; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        data[i] = static_cast<char>((i % 3 == 0) ? (x >> 24) : (i / 2048));
    }
    return data;
}

QByteArray readAllBytes(const QString& name)
{
    QFile f(name);
    EXPECT_TRUE(f.open(QFile::ReadOnly));
    return f.readAll();
}

void writeAllBytes(const QString& name, const QByteArray& bytes)
{
    QFile f(name);
    ASSERT_TRUE(f.open(QFile::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

std::string thrownMessage(const std::function<void()>& call)
{
    try {
        call();
    } catch (const DataFileException& e) {
        return e.whatString().toStdString();
    }
    return "no exception";
}

/// Restores the process-wide inflated-data budget when a test changes it.
class BudgetGuard
{
public:
    explicit BudgetGuard(const int64_t bytes) : m_saved(GzipIndexedReader::cacheBudget())
    {
        GzipIndexedReader::setCacheBudget(bytes);
    }
    ~BudgetGuard() { GzipIndexedReader::setCacheBudget(m_saved); }

private:
    int64_t m_saved;
};

class GzipIndexedReaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_data = imageLikeBytes(static_cast<size_t>(9 * MIB + 4321));
        m_plain = m_dir.filePath("data.bin");
        writeAllBytes(m_plain, QByteArray(m_data.data(), static_cast<qsizetype>(m_data.size())));
        m_ours = m_dir.filePath("ours.bin.gz");
        PelioBinaryFile out(m_ours, PelioBinaryFile::WRITE_TRUNCATE);
        out.write(m_data.data(), static_cast<int64_t>(m_data.size()));
        out.close();
    }

    QString gzipOf(const QString& plain, const QString& name, const char* options)
    {
        const QString packed = m_dir.filePath(name);
        const std::string command =
            std::string("gzip -c ") + options + " '" + plain.toStdString() + "' > '" + packed.toStdString() + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
        return packed;
    }

    QTemporaryDir m_dir;
    std::vector<char> m_data;
    QString m_plain;
    QString m_ours;
};

} // namespace

TEST_F(GzipIndexedReaderTest, ReadsAtAnyOffsetEqualThePlainData)
{
    // a stream of several members, the second starting mid-data, read as one
    const int64_t split = 3 * MIB + 77;
    const QString first = m_dir.filePath("first.bin");
    const QString second = m_dir.filePath("second.bin");
    writeAllBytes(first, QByteArray(m_data.data(), split));
    writeAllBytes(second, QByteArray(m_data.data() + split, static_cast<qsizetype>(m_data.size() - split)));
    QByteArray members = readAllBytes(gzipOf(first, "first.gz", "-1"));
    members += readAllBytes(gzipOf(second, "second.gz", "-9"));
    const QString multi = m_dir.filePath("multi.gz");
    writeAllBytes(multi, members);
    // zlib's reader ignores what follows the last member
    const QString trailing = m_dir.filePath("trailing.gz");
    writeAllBytes(trailing, readAllBytes(m_ours) + QByteArray(100, '\0'));

    const int64_t size = static_cast<int64_t>(m_data.size());
    struct Read
    {
        int64_t offset;
        int64_t count;
    };
    const Read reads[] = {
        {size - 100, 100},        // far forward first
        {10, 5000},               // back to the start
        {4 * MIB - 3, 2 * MIB},   // across access points
        {2 * MIB, 1},             // backwards again
        {split - 10, 20},         // across the member boundary
        {size - 1, 1},            // the last byte
        {size - 10, 100},         // runs past the end
        {size, 10},               // at the end
        {size + 5000, 10},        // beyond it
        {0, size},                // everything
        {7 * MIB + 123, 333333},  // forward within a read stream
        {7 * MIB + 456789, 1000}, // forward again
    };
    // nothing kept inflated, a part of the file, all of it
    for (const int64_t budget : {int64_t(0), 3 * MIB, 64 * MIB}) {
        const BudgetGuard guard(budget);
        for (const QString& name : {m_ours, gzipOf(m_plain, "gzip6.gz", "-6"), multi, trailing}) {
            SCOPED_TRACE(name.toStdString() + " budget " + std::to_string(budget));
            PelioBinaryFile in(name, PelioBinaryFile::READ);
            uint64_t x = 99;
            for (int i = 0; i < 60 + static_cast<int>(std::size(reads)); ++i) {
                Read r;
                if (i < static_cast<int>(std::size(reads))) {
                    r = reads[i];
                } else {
                    x = x * 6364136223846793005ull + 1442695040888963407ull;
                    r = {static_cast<int64_t>((x >> 20) % static_cast<uint64_t>(size)),
                         static_cast<int64_t>((x >> 45) % 300000)};
                }
                const int64_t expected = std::max<int64_t>(0, std::min(r.count, size - r.offset));
                std::vector<char> back(static_cast<size_t>(r.count));
                int64_t numRead = -1;
                in.seek(r.offset);
                in.read(back.data(), r.count, &numRead);
                ASSERT_EQ(numRead, expected) << "offset " << r.offset;
                EXPECT_EQ(in.pos(), r.offset + numRead);
                ASSERT_TRUE(
                    std::equal(back.begin(), back.begin() + expected, m_data.begin() + std::min(r.offset, size)))
                    << "offset " << r.offset;
            }
        }
    }
}

TEST_F(GzipIndexedReaderTest, KeepsAccessPointsAsItGoes)
{
    std::FILE* file = std::fopen(m_ours.toLocal8Bit().constData(), "rb");
    ASSERT_NE(file, nullptr);
    {
        GzipIndexedReader reader(file);
        std::vector<char> back(100);
        bool failed = true;
        EXPECT_EQ(reader.read(static_cast<int64_t>(m_data.size()) - 100, back.data(), 100, &failed), 100);
        EXPECT_FALSE(failed);
        EXPECT_GE(reader.numAccessPoints(), 6);
        EXPECT_LE(reader.numAccessPoints(), 10);
        EXPECT_TRUE(std::equal(back.begin(), back.end(), m_data.end() - 100));
    }
    std::fclose(file);
}

TEST_F(GzipIndexedReaderTest, TruncatedAndCorruptDataFailThroughSeeks)
{
    const QByteArray packed = readAllBytes(m_ours);
    const std::string errorText = "error while reading compressed file '";
    std::vector<char> back(m_data.size());
    const int64_t size = static_cast<int64_t>(m_data.size());

    const QString cut = m_dir.filePath("cut.gz");
    writeAllBytes(cut, packed.left(packed.size() / 2));
    QByteArray badCrc = packed;
    badCrc[badCrc.size() - 7] = static_cast<char>(badCrc[badCrc.size() - 7] ^ 0x21);
    const QString crc = m_dir.filePath("crc.gz");
    writeAllBytes(crc, badCrc);
    QByteArray badMiddle = packed;
    for (int i = 0; i < 64; ++i) {
        badMiddle[packed.size() * 3 / 4 + i] = static_cast<char>(0xff);
    }
    const QString middle = m_dir.filePath("middle.gz");
    writeAllBytes(middle, badMiddle);

    for (const int64_t budget : {int64_t(0), 64 * MIB}) {
        const BudgetGuard guard(budget);
        for (const QString& name : {cut, crc, middle}) {
            SCOPED_TRACE(name.toStdString() + " budget " + std::to_string(budget));
            const std::string expected = errorText + name.toStdString() + "'";
            PelioBinaryFile in(name, PelioBinaryFile::READ);
            // the good start reads, before and after running into the damage
            for (int pass = 0; pass < 2; ++pass) {
                in.seek(1000);
                in.read(back.data(), 100000);
                EXPECT_TRUE(std::equal(back.begin(), back.begin() + 100000, m_data.begin() + 1000));
                in.seek(size - 4096);
                EXPECT_EQ(thrownMessage([&] { in.read(back.data(), 4096); }), expected);
            }
            in.seek(0);
            EXPECT_EQ(thrownMessage([&] { in.read(back.data(), size); }), expected);
            int64_t numRead = -1;
            in.seek(0);
            in.read(back.data(), size, &numRead);
            EXPECT_GE(numRead, 0);
            EXPECT_LT(numRead, size);
            // damaged data may inflate to garbage for a while before it fails: compare what lies well before it
            const int64_t intact = std::min(numRead, size / 2);
            EXPECT_TRUE(std::equal(back.begin(), back.begin() + intact, m_data.begin()));
        }
    }
}

TEST_F(GzipIndexedReaderTest, ForwardSeekWhileWritingFillsZeros)
{
    const QString name = m_dir.filePath("gap.gz");
    PelioBinaryFile out(name, PelioBinaryFile::WRITE_TRUNCATE);
    out.write("ab", 2);
    out.seek(3 * MIB);
    out.write("cd", 2);
    out.close();
    PelioBinaryFile in(name, PelioBinaryFile::READ);
    std::vector<char> back(static_cast<size_t>(3 * MIB + 2));
    in.read(back.data(), static_cast<int64_t>(back.size()));
    EXPECT_EQ(std::string(back.data(), 2), "ab");
    EXPECT_EQ(std::string(back.data() + 3 * MIB, 2), "cd");
    EXPECT_TRUE(std::all_of(back.begin() + 2, back.begin() + 3 * MIB, [](char c) { return c == 0; }));
}
