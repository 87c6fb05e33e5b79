#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <cstring>
#include <functional>
#include <limits>
#include <stdexcept>

#include <sys/resource.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "DataFileException.h"
#include "NiftiIO.h"

using namespace pelio;

namespace {

NiftiHeader makeHeader(int16_t type, const std::vector<int64_t>& dims, double slope = 1.0, double inter = 0.0)
{
    NiftiHeader h;
    h.setDataType(type);
    h.setDimensions(dims);
    h.setDataScaling(slope, inter);
    return h;
}

/// Writes values through one type and reads them back as another.
template <typename TIn, typename TOut>
std::vector<TOut> roundTrip(const QString& name, int16_t type, const std::vector<TIn>& values, double slope = 1.0,
                            double inter = 0.0, bool swap = false)
{
    const int64_t components = makeHeader(type, {1}).getNumComponents();
    NiftiIO io;
    io.writeNew(name, makeHeader(type, {static_cast<int64_t>(values.size()) / components}, slope, inter), 1, false,
                swap);
    io.writeData(values.data(), 1, {});
    io.close();
    NiftiIO in;
    in.openRead(name);
    std::vector<TOut> out(values.size());
    in.readData(out.data(), 1, {});
    return out;
}

AString errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const PelioException& e) {
        return e.whatString();
    }
    return "no error";
}

} // namespace

TEST(NiftiIO, WriteRoundingSaturationAndNaN)
{
    QTemporaryDir dir;
    const QString name = dir.path() + "/w.nii";
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        int16_t type;
        double slope, inter;
        std::vector<double> in;
        std::vector<double> stored;
    };
    const std::vector<Case> cases = {
        {2, 1, 0, {-0.4, -3.7, 2.5, 254.5, 300, nan}, {0, 0, 3, 255, 255, 0}},
        {4, 1, 0, {-2.5, -32768.6, 40000, -inf, nan}, {-2, -32768, 32767, -32768, 0}},
        {4, 2, 10, {15, 9, nan}, {3, 0, 0}},
        {128, 2, 0, {127.5, 255.6, -1}, {128, 255, 0}},
        {8, 1, 0, {inf}, {2147483647}},
        {512, 1, 0, {-inf}, {0}},
    };
    for (const auto& c : cases) {
        const auto out = roundTrip<double, double>(name, c.type, c.in, c.slope, c.inter);
        // Read raw stored values by clearing the scaling on a copy of the file's header.
        NiftiIO io;
        io.openRead(name);
        std::vector<double> raw(c.in.size());
        NiftiHeader h = io.getHeader();
        QFile f(name);
        f.open(QIODevice::ReadOnly);
        const QByteArray bytes = f.readAll();
        for (size_t i = 0; i < c.in.size(); ++i) {
            const char* p = bytes.constData() + h.m_header.vox_offset;
            switch (c.type) {
            case 2:
            case 128:
                raw[i] = reinterpret_cast<const uint8_t*>(p)[i];
                break;
            case 4:
                raw[i] = reinterpret_cast<const int16_t*>(p)[i];
                break;
            case 8:
                raw[i] = reinterpret_cast<const int32_t*>(p)[i];
                break;
            case 512:
                raw[i] = reinterpret_cast<const uint16_t*>(p)[i];
                break;
            }
        }
        EXPECT_EQ(raw, c.stored) << "type " << c.type;
    }
    // Floating types take the scaled value without rounding.
    const auto f = roundTrip<double, float>(name, 16, {15.0}, 2, 10);
    EXPECT_EQ(f[0], 15.0f);
}

TEST(NiftiIO, ReadConversions)
{
    QTemporaryDir dir;
    const QString name = dir.path() + "/r.nii";
    // uint8 with slope 2, intercept -1 read into uint8.
    const auto u8 = roundTrip<uint8_t, uint8_t>(name, 2, {200, 0, 10}, 1, 0);
    EXPECT_EQ(u8, (std::vector<uint8_t>{200, 0, 10}));
    {
        NiftiIO io;
        io.writeNew(name, makeHeader(2, {3}), 1);
        const uint8_t raw[3] = {200, 0, 10};
        io.writeData(raw, 1, {});
        io.close();
        QFile f(name);
        f.open(QIODevice::ReadWrite);
        QByteArray bytes = f.readAll();
        const float slope = 2.0f, inter = -1.0f;
        std::memcpy(bytes.data() + 112, &slope, 4);
        std::memcpy(bytes.data() + 116, &inter, 4);
        f.seek(0);
        f.write(bytes);
        f.close();
        NiftiIO in;
        in.openRead(name);
        uint8_t out[3];
        in.readData(out, 1, {});
        EXPECT_EQ(out[0], 255);
        EXPECT_EQ(out[1], 0);
        EXPECT_EQ(out[2], 19);
    }
    const float nanF = std::numeric_limits<float>::quiet_NaN();
    const auto i16 =
        roundTrip<float, int16_t>(name, 16, {2.5f, -2.5f, -2.6f, 1e10f, -std::numeric_limits<float>::infinity(), nanF});
    EXPECT_EQ(i16, (std::vector<int16_t>{3, -2, -3, 32767, -32768, 0}));
    const auto scaledFloat = roundTrip<int16_t, float>(name, 4, {3}, 0.5, 10);
    EXPECT_EQ(scaledFloat[0], 3.0f); // the writer undoes the scaling: the stored value is (3 - 10) / 0.5
    const auto u64 = roundTrip<uint64_t, int64_t>(name, 1280, {std::numeric_limits<uint64_t>::max(), 5});
    EXPECT_EQ(u64[0], std::numeric_limits<int64_t>::max());
    EXPECT_EQ(u64[1], 5);
    const auto i64 =
        roundTrip<int64_t, int64_t>(name, 1024, {std::numeric_limits<int64_t>::max(), (int64_t(1) << 62) + 1});
    EXPECT_EQ(i64[0], std::numeric_limits<int64_t>::max());
    EXPECT_EQ(i64[1], (int64_t(1) << 62) + 1);
    const auto ext = roundTrip<long double, long double>(name, 1536, {1.0L / 3.0L}, 1, 0, true);
    EXPECT_EQ(ext[0], 1.0L / 3.0L);
}

TEST(NiftiIO, SwappedMatchesNativeForEveryType)
{
    QTemporaryDir dir;
    for (const int16_t type : {2, 4, 8, 16, 32, 64, 128, 256, 512, 768, 1024, 1280, 1536, 1792, 2048}) {
        std::vector<double> values;
        for (int i = 0; i < 12; ++i) {
            values.push_back(i * 7 + 1);
        }
        const auto native = roundTrip<double, double>(dir.path() + "/n.nii", type, values);
        const auto swapped = roundTrip<double, double>(dir.path() + "/s.nii.gz", type, values, 1, 0, true);
        EXPECT_EQ(native, swapped) << type;
        EXPECT_EQ(native[11], values[11]) << type;
    }
    // 16-bit values are stored big-endian when swapped.
    roundTrip<int16_t, int16_t>(dir.path() + "/b.nii", 4, {1}, 1, 0, true);
    QFile f(dir.path() + "/b.nii");
    f.open(QIODevice::ReadOnly);
    EXPECT_EQ(f.readAll().mid(352, 2), QByteArray::fromHex("0001"));
}

TEST(NiftiIO, BlocksTruncationAndShortReads)
{
    QTemporaryDir dir;
    const QString name = dir.path() + "/blocks.nii";
    std::vector<float> all(2 * 3 * 4 * 5);
    for (size_t i = 0; i < all.size(); ++i) {
        all[i] = static_cast<float>(i);
    }
    {
        NiftiIO io;
        io.writeNew(name, makeHeader(16, {2, 3, 4, 5}), 1);
        for (int64_t frame = 4; frame >= 0; --frame) {
            io.writeData(all.data() + frame * 24, 3, {frame});
        }
    }
    NiftiIO io;
    io.openRead(name);
    std::vector<float> frame(24);
    io.readData(frame.data(), 3, {2});
    EXPECT_EQ(frame[0], 48.0f);
    EXPECT_EQ(frame[23], 71.0f);
    float one;
    io.readData(&one, 0, {1, 2, 0, 3});
    EXPECT_EQ(one, static_cast<float>(1 + 2 * 2 + 3 * 24));
    EXPECT_TRUE(errorOf([&]() { io.readData(frame.data(), 3, {5}); }).startsWith("index 5 out of range"));
    EXPECT_TRUE(errorOf([&]() { io.readData(frame.data(), 5, {}); }).startsWith("invalid number of whole"));
    io.close();

    QFile f(name);
    f.open(QIODevice::ReadOnly);
    const QByteArray bytes = f.readAll();
    f.close();
    QFile cut(name);
    cut.open(QIODevice::WriteOnly | QIODevice::Truncate);
    cut.write(bytes.left(bytes.size() - 1));
    cut.close();
    EXPECT_EQ(errorOf([&]() {
                  NiftiIO r;
                  r.openRead(name);
              }),
              "nifti file is truncated: " + name);

    // Compressed: the size is unknown, so the short block fails on reading, or reads zeros when tolerated.
    const QString gz = dir.path() + "/short.nii.gz";
    {
        NiftiIO w;
        w.writeNew(gz, makeHeader(16, {2, 3, 4, 5}), 1);
        w.writeData(all.data(), 3, {0});
    }
    NiftiIO r;
    r.openRead(gz);
    std::vector<float> big(all.size(), 5.0f);
    r.readData(big.data(), 4, {}, true);
    EXPECT_EQ(big[23], 23.0f);
    EXPECT_EQ(big[24], 0.0f);
    r.readData(frame.data(), 3, {0});
    EXPECT_EQ(frame[5], 5.0f);
    r.readData(frame.data(), 3, {1}, true); // same block size: the buffer still holds frame 0
    EXPECT_EQ(frame, std::vector<float>(24, 0.0f));
    EXPECT_EQ(errorOf([&]() { r.readData(frame.data(), 3, {1}); }), "error while reading from nifti file '" + gz + "'");
}

TEST(NiftiIO, OversizedDimensionsAndBinaryType)
{
    QTemporaryDir dir;
    const QString name = dir.path() + "/huge.nii";
    NiftiHeader h = makeHeader(16, {1});
    {
        NiftiIO io;
        io.writeNew(name, h, 2);
        const float v = 0;
        io.writeData(&v, 1, {});
    }
    QFile f(name);
    f.open(QIODevice::ReadWrite);
    QByteArray bytes = f.readAll();
    const int64_t dims[4] = {3, int64_t(1) << 40, int64_t(1) << 40, int64_t(1) << 40};
    std::memcpy(bytes.data() + 16, dims, sizeof(dims));
    f.seek(0);
    f.write(bytes);
    f.close();
    EXPECT_EQ(errorOf([&]() {
                  NiftiIO r;
                  r.openRead(name);
              }),
              "nifti file dimensions are too large: " + name);

    NiftiHeader binary;
    binary.setDataType(1);
    EXPECT_EQ(errorOf([&]() {
                  NiftiIO w;
                  w.writeNew(name, binary, 1);
              }),
              "writing NIFTI with binary datatype is unsupported");
    EXPECT_EQ(errorOf([&]() {
                  NiftiIO w;
                  w.writeNew(dir.path() + "/x.nii.gz", h, 1, true);
              }),
              "compressed file only supports READ and WRITE_TRUNCATE modes");
}

namespace {

std::vector<float> readFloats(NiftiIO& io, const QString& name)
{
    io.openRead(name);
    std::vector<float> out(static_cast<size_t>(io.getDimensions()[0]));
    io.readData(out.data(), 1, {});
    return out;
}

std::vector<float> readFloats(const QString& name)
{
    NiftiIO io;
    return readFloats(io, name);
}

void writeFloats(NiftiIO& io, const QString& name, const std::vector<float>& values)
{
    io.writeNew(name, makeHeader(16, {static_cast<int64_t>(values.size())}), 1);
    io.writeData(values.data(), 1, {});
}

/// Everything in the folder but the named files: what a write left behind.
QStringList strays(const QString& folder, const QStringList& expected)
{
    QStringList ret = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : expected) {
        ret.removeAll(name);
    }
    return ret;
}

} // namespace

TEST(NiftiIO, WritingReplacesTheOldFileOnlyWhenComplete)
{
    for (const QString& ending : {QString(".nii"), QString(".nii.gz")}) {
        QTemporaryDir dir;
        const QString name = dir.path() + "/v" + ending;
        const QStringList expected{"v" + ending};
        const std::vector<float> oldValues{1.0f, 2.0f, 3.0f}, newValues{4.0f, 5.0f}, lost{6.0f};
        {
            NiftiIO io;
            writeFloats(io, name, oldValues);
            io.close();
        }
        QFile::setPermissions(name, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);

        // Until close, readers see the old file.
        NiftiIO io;
        writeFloats(io, name, newValues);
        EXPECT_EQ(readFloats(name), oldValues) << ending.toStdString();
        io.close();
        EXPECT_EQ(readFloats(name), newValues) << ending.toStdString();
        struct stat info;
        ASSERT_EQ(::stat(QFile::encodeName(name).constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0640u) << ending.toStdString();
        EXPECT_EQ(strays(dir.path(), expected), QStringList()) << ending.toStdString();

        // The same object reads back what it wrote.
        writeFloats(io, name, newValues);
        io.close();
        EXPECT_EQ(readFloats(io, name), newValues) << ending.toStdString();
        io.close();

        // An error while writing, or dropping the file, keeps the old one and leaves nothing behind.
        try {
            NiftiIO failing;
            writeFloats(failing, name, lost);
            throw std::runtime_error("caller failed");
        } catch (const std::runtime_error&) {
        }
        EXPECT_EQ(readFloats(name), newValues) << ending.toStdString();
        writeFloats(io, name, lost);
        io.abandon();
        EXPECT_EQ(readFloats(name), newValues) << ending.toStdString();
        EXPECT_EQ(strays(dir.path(), expected), QStringList()) << ending.toStdString();

        // A writer that simply goes out of scope finishes its file.
        {
            NiftiIO scoped;
            writeFloats(scoped, name, lost);
        }
        EXPECT_EQ(readFloats(name), lost) << ending.toStdString();
        EXPECT_EQ(strays(dir.path(), expected), QStringList()) << ending.toStdString();
    }
}

TEST(NiftiIO, WritingThroughALinkReplacesTheFileBehindIt)
{
    QTemporaryDir dir;
    const QString real = dir.path() + "/real.nii";
    const QString link = dir.path() + "/link.nii";
    {
        NiftiIO io;
        writeFloats(io, real, {1.0f});
    }
    ASSERT_TRUE(QFile::link(real, link));
    {
        NiftiIO io;
        writeFloats(io, link, {2.0f, 3.0f});
    }
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readFloats(real), (std::vector<float>{2.0f, 3.0f}));
    EXPECT_EQ(strays(dir.path(), {"real.nii", "link.nii"}), QStringList());
}

TEST(NiftiIO, FailedWriteKeepsTheOldFile)
{
    // A file size limit stands in for a full disk: writes fail part way.
    for (const QString& ending : {QString(".nii"), QString(".nii.gz")}) {
        QTemporaryDir dir;
        const QString name = dir.path() + "/full" + ending;
        const std::vector<float> oldValues{1.0f, 2.0f};
        {
            NiftiIO io;
            writeFloats(io, name, oldValues);
        }
        std::vector<float> big(1 << 20);
        for (size_t i = 0; i < big.size(); ++i) {
            big[i] = static_cast<float>(i * 7919 % 1000003); // poorly compressible
        }
        struct rlimit saved;
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        const auto savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = saved;
        small.rlim_cur = 65536;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        AString error = "no error";
        NiftiIO io;
        try {
            writeFloats(io, name, big);
            io.close();
        } catch (const PelioException& e) {
            error = e.whatString();
        }
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, savedHandler);
        EXPECT_NE(error, AString("no error")) << ending.toStdString();
        // Closing after a failed block still refuses to put the incomplete file in place.
        errorOf([&]() { io.close(); });
        EXPECT_EQ(readFloats(name), oldValues) << ending.toStdString();
        EXPECT_EQ(strays(dir.path(), {"full" + ending}), QStringList()) << ending.toStdString();
    }
}
