#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include <QFile>
#include <QTemporaryDir>

#include <zlib.h>

#include "ParallelGzipWriter.h"

using namespace pelio;

namespace {

std::vector<unsigned char> imageLikeBytes(const size_t n)
{
    std::vector<unsigned char> data(n);
    uint32_t x = 2463534242u;
    for (size_t i = 0; i < n; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        data[i] = static_cast<unsigned char>((i % 4 == 3) ? (x & 7) : (i / 4096));
    }
    return data;
}

/// Inflates a single-member gzip file with zlib itself; throws on any fault zlib finds.
std::vector<unsigned char> inflateWithZlib(const QString& name)
{
    QFile file(name);
    if (!file.open(QFile::ReadOnly)) {
        throw std::runtime_error("cannot open");
    }
    const QByteArray packed = file.readAll();
    z_stream strm{};
    if (inflateInit2(&strm, 15 + 16) != Z_OK) {
        throw std::runtime_error("inflateInit2");
    }
    std::vector<unsigned char> out;
    std::vector<unsigned char> buffer(1 << 16);
    strm.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.constData()));
    strm.avail_in = static_cast<uInt>(packed.size());
    int ret = Z_OK;
    while (ret != Z_STREAM_END) {
        strm.next_out = buffer.data();
        strm.avail_out = static_cast<uInt>(buffer.size());
        ret = inflate(&strm, Z_NO_FLUSH);
        if (ret != Z_OK && ret != Z_STREAM_END) {
            inflateEnd(&strm);
            throw std::runtime_error("inflate failed");
        }
        out.insert(out.end(), buffer.data(), buffer.data() + (buffer.size() - strm.avail_out));
    }
    const uInt trailing = strm.avail_in;
    inflateEnd(&strm);
    if (trailing != 0) {
        throw std::runtime_error("bytes after the stream");
    }
    return out;
}

void writeWith(const QString& name, const std::vector<unsigned char>& data, const int threads, const size_t piece)
{
    std::FILE* file = std::fopen(name.toLocal8Bit().constData(), "wb");
    ASSERT_NE(file, nullptr);
    {
        ParallelGzipWriter writer(file, Z_DEFAULT_COMPRESSION, threads);
        for (size_t done = 0; done < data.size(); done += piece) {
            writer.write(data.data() + done, static_cast<int64_t>(std::min(piece, data.size() - done)));
        }
        EXPECT_EQ(writer.bytesIn(), static_cast<int64_t>(data.size()));
        writer.finish();
    }
    ASSERT_EQ(std::fclose(file), 0);
}

} // namespace

TEST(ParallelGzipWriterTest, OneOrdinaryStreamForEverySizeAndThreadCount)
{
    QTemporaryDir dir;
    const size_t block = static_cast<size_t>(ParallelGzipWriter::BLOCK_SIZE);
    const size_t sizes[] = {0, 1, block, block + 1, 7 * block + 12345};
    for (const int threads : {1, 3, 8}) {
        for (const size_t size : sizes) {
            // odd write sizes so that writes straddle block ends
            for (const size_t piece : {size_t(100003), size_t(1) << 22}) {
                SCOPED_TRACE("threads " + std::to_string(threads) + " size " + std::to_string(size) + " piece " +
                             std::to_string(piece));
                const std::vector<unsigned char> data = imageLikeBytes(size);
                const QString name = dir.filePath("out.gz");
                writeWith(name, data, threads, piece);
                EXPECT_EQ(inflateWithZlib(name), data);
                const std::string check = "gzip -t '" + name.toStdString() + "'";
                EXPECT_EQ(std::system(check.c_str()), 0);
            }
        }
    }
}

TEST(ParallelGzipWriterTest, CompressesAsWellAsOneStream)
{
    // blocks primed with the previous window lose little against one zlib stream
    const std::vector<unsigned char> data = imageLikeBytes(3 * 1024 * 1024);
    QTemporaryDir dir;
    const QString name = dir.filePath("ratio.gz");
    writeWith(name, data, 4, data.size());
    uLongf single = compressBound(static_cast<uLong>(data.size()));
    std::vector<unsigned char> packed(single);
    ASSERT_EQ(compress2(packed.data(), &single, data.data(), static_cast<uLong>(data.size()), Z_DEFAULT_COMPRESSION),
              Z_OK);
    EXPECT_LT(QFile(name).size(), static_cast<qint64>(single * 1.02 + 100));
}

TEST(ParallelGzipWriterTest, FullDiskIsAnErrorNotSuccess)
{
    const std::vector<unsigned char> data = imageLikeBytes(4 * 1024 * 1024);
    for (const int threads : {1, 4}) {
        SCOPED_TRACE(threads);
        std::FILE* full = std::fopen("/dev/full", "wb");
        if (full == nullptr) {
            GTEST_SKIP() << "no /dev/full";
        }
        bool thrown = false;
        try {
            ParallelGzipWriter writer(full, Z_DEFAULT_COMPRESSION, threads);
            writer.write(data.data(), static_cast<int64_t>(data.size()));
            writer.finish();
        } catch (const std::runtime_error&) {
            thrown = true;
        }
        std::fclose(full);
        EXPECT_TRUE(thrown);
    }
}
