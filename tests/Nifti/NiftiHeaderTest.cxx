#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include <QFile>
#include <QTemporaryDir>

#include "DataFileException.h"
#include "NiftiHeader.h"
#include "NiftiIO.h"
#include "PelioBinaryFile.h"
#include "VolumeSpace.h"

#include <memory>

using namespace pelio;

namespace {

QByteArray readAll(const QString& name)
{
    QFile f(name);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void writeAll(const QString& name, const QByteArray& bytes)
{
    QFile f(name);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
}

/// A valid one-voxel float file, version 1, for corrupting.
QByteArray minimalFile(const QString& dir)
{
    const QString name = dir + "/minimal.nii";
    NiftiHeader header;
    NiftiIO io;
    io.writeNew(name, header, 1);
    const float value = 1.0f;
    io.writeData(&value, 1, {});
    io.close();
    return readAll(name);
}

template <typename T> void poke(QByteArray& bytes, int offset, T value)
{
    std::memcpy(bytes.data() + offset, &value, sizeof(T));
}

AString readError(const QString& name)
{
    try {
        NiftiIO io;
        io.openRead(name);
    } catch (const PelioException& e) {
        return e.whatString();
    }
    return "no error";
}

} // namespace

TEST(NiftiHeader, DefaultsSettersAndScaling)
{
    NiftiHeader h;
    EXPECT_EQ(h.m_header.datatype, 16);
    EXPECT_EQ(h.m_header.bitpix, 32);
    EXPECT_EQ(h.m_header.xyzt_units, 10);
    EXPECT_EQ(h.getDimensions(), std::vector<int64_t>{1});
    EXPECT_FALSE(h.hasGoodSpatialInformation());

    h.setDimensions({2, 3, 4});
    EXPECT_EQ(h.m_header.dim[0], 3);
    EXPECT_EQ(h.m_header.dim[7], 1);
    EXPECT_THROW(h.setDimensions(std::vector<int64_t>(8, 1)), DataFileException);
    try {
        h.setDimensions(std::vector<int64_t>(8, 1));
    } catch (const DataFileException& e) {
        EXPECT_EQ(e.whatString(), AString("Unable to put 8 dimensions into a nifti header, maximum is 7"));
    }
    EXPECT_THROW(h.setDimensions({2, 0}), DataFileException);

    char longText[101];
    std::memset(longText, 'a', 100);
    longText[100] = '\0';
    h.setDescription(longText);
    EXPECT_EQ(h.m_header.descrip[79], 'a');
    h.setDescription("hello");
    EXPECT_EQ(h.m_header.descrip[5], '\0');
    EXPECT_EQ(h.m_header.descrip[79], '\0');

    struct ScaleCase
    {
        int16_t type;
        double minimum, maximum, slope, inter;
        bool scaled;
    };
    const ScaleCase cases[] = {
        {4, 0, 65535, 1, 32768, true}, {2, 0, 255, 1, 0, false}, {64, -1, 1, 0, -1, false}, {1536, -1, 1, 1, 0, false}};
    for (const auto& c : cases) {
        h.setDataTypeAndScaleRange(c.type, c.minimum, c.maximum);
        double slope, inter;
        EXPECT_EQ(h.getDataScaling(slope, inter), c.scaled) << c.type;
        EXPECT_EQ(h.m_header.scl_slope, c.slope) << c.type;
        EXPECT_EQ(h.m_header.scl_inter, c.inter) << c.type;
    }
    EXPECT_THROW(h.setDataType(2304), DataFileException);
    EXPECT_THROW(h.setDataTypeAndScaleRange(2304, 0, 1), PelioException);
}

TEST(NiftiHeader, WriteReadBothVersionsAndByteOrders)
{
    QTemporaryDir dir;
    for (const int version : {1, 2}) {
        for (const bool swap : {false, true}) {
            NiftiHeader h;
            h.setDimensions({2, 3});
            h.setDataType(4);
            h.setIntent(3, "a name");
            for (const int size : {0, 8, 9}) {
                NiftiExtension* ext = new NiftiExtension();
                ext->m_ecode = 40 + size;
                ext->m_bytes.assign(size, 'x');
                h.m_extensions.push_back(PelioPointer<NiftiExtension>(ext));
            }
            const QString name = dir.path() + "/h" + QString::number(version) + (swap ? "s.nii" : ".nii");
            {
                PelioBinaryFile f;
                f.open(name, PelioBinaryFile::WRITE_TRUNCATE);
                h.write(f, version, swap);
                f.close();
            }
            const int64_t expectedOffset = (version == 1 ? 352 : 544) + 16 + 16 + 32;
            EXPECT_EQ(h.m_header.vox_offset, expectedOffset);
            const QByteArray bytes = readAll(name);
            EXPECT_EQ(bytes.size(), expectedOffset);
            if (swap && version == 1) {
                EXPECT_EQ(bytes.left(4), QByteArray::fromHex("0000015c"));
            }
            NiftiHeader back;
            PelioBinaryFile f;
            f.open(name, PelioBinaryFile::READ);
            back.read(f);
            EXPECT_EQ(back.m_version, version);
            EXPECT_EQ(back.m_isSwapped, swap);
            EXPECT_EQ(back.getDimensions(), (std::vector<int64_t>{2, 3}));
            EXPECT_EQ(back.m_header.datatype, 4);
            EXPECT_EQ(back.m_header.intent_code, 3);
            ASSERT_EQ(back.m_extensions.size(), 3u);
            EXPECT_EQ(back.m_extensions[0]->m_bytes.size(), 8u);
            EXPECT_EQ(back.m_extensions[1]->m_bytes.size(), 8u);
            EXPECT_EQ(back.m_extensions[2]->m_bytes.size(), 24u);
            EXPECT_EQ(back.m_extensions[2]->m_ecode, 49);
            NiftiHeader copy(back);
            EXPECT_TRUE(copy == back);
            EXPECT_NE(copy.m_extensions[0].getPointer(), back.m_extensions[0].getPointer());
        }
    }
}

TEST(NiftiHeader, VersionLimits)
{
    NiftiHeader h;
    h.setDimensions({32767});
    EXPECT_TRUE(h.canWriteVersion(1));
    h.setDimensions({32768});
    EXPECT_FALSE(h.canWriteVersion(1));
    EXPECT_TRUE(h.canWriteVersion(2));
    QTemporaryDir dir;
    PelioBinaryFile f;
    f.open(dir.path() + "/v.nii", PelioBinaryFile::WRITE_TRUNCATE);
    try {
        h.write(f, 1, false);
        FAIL();
    } catch (const DataFileException& e) {
        EXPECT_EQ(e.whatString(), "unable to write NIfTI version 1 for file " + dir.path() + "/v.nii");
    }
}

TEST(NiftiHeader, RejectsBadHeaders)
{
    QTemporaryDir dir;
    const QByteArray good = minimalFile(dir.path());
    const QString name = dir.path() + "/bad.nii";
    const AString prefix = "error reading NIfTI file " + name + ": ";
    struct Case
    {
        const char* what;
        std::function<void(QByteArray&)> corrupt;
        AString message;
    };
    const std::vector<Case> cases = {
        {"not nifti", [](QByteArray& b) { poke<int32_t>(b, 0, 349); }, name + " is not a valid NIfTI file"},
        {"magic", [](QByteArray& b) { b[345] = '2'; }, "incorrect magic"},
        {"dim0", [](QByteArray& b) { poke<int16_t>(b, 40, 8); }, "incorrect dim[0]"},
        {"dim2",
         [](QByteArray& b) {
             poke<int16_t>(b, 40, 3);
             poke<int16_t>(b, 44, 0);
         },
         "dim[2] < 1"},
        {"vox_offset", [](QByteArray& b) { poke<float>(b, 108, 347.0f); }, "invalid vox_offset: 347"},
        {"NaN vox_offset", [](QByteArray& b) { poke<float>(b, 108, std::nanf("")); }, "invalid vox_offset: nan"},
        {"negative vox_offset", [](QByteArray& b) { poke<float>(b, 108, -1e30f); }, "invalid vox_offset: -1e+30"},
        {"huge vox_offset", [](QByteArray& b) { poke<float>(b, 108, 1e30f); }, "invalid vox_offset: 1e+30"},
        {"rgba", [](QByteArray& b) { poke<int16_t>(b, 70, 2304); }, "incorrect nifti datatype code"},
    };
    for (const auto& c : cases) {
        QByteArray bytes = good;
        c.corrupt(bytes);
        writeAll(name, bytes);
        const AString error = readError(name);
        // The validation text follows the file-name lines that the exception adds.
        EXPECT_TRUE(error.startsWith(prefix)) << c.what << ": " << error.toStdString();
        EXPECT_TRUE(error.contains(c.message)) << c.what << ": " << error.toStdString();
    }

    // A short file fails on the first read.
    writeAll(name, good.left(100));
    EXPECT_TRUE(readError(name).startsWith("premature end of file in '"));
}

TEST(NiftiHeader, ExtensionsEndOrFailSafely)
{
    QTemporaryDir dir;
    NiftiHeader h;
    for (int i = 0; i < 2; ++i) {
        NiftiExtension* ext = new NiftiExtension();
        ext->m_ecode = 6;
        ext->m_bytes.assign(8, 'e');
        h.m_extensions.push_back(PelioPointer<NiftiExtension>(ext));
    }
    const QString name = dir.path() + "/ext.nii";
    {
        NiftiIO io;
        io.writeNew(name, h, 1);
        const float v = 2.0f;
        io.writeData(&v, 1, {});
    }
    const QByteArray good = readAll(name);
    ASSERT_EQ(good.size(), 352 + 32 + 4);

    // A size reaching past vox_offset ends the list without an error.
    QByteArray bytes = good;
    poke<int32_t>(bytes, 352 + 16, 48);
    writeAll(name, bytes);
    {
        NiftiIO io;
        io.openRead(name);
        EXPECT_EQ(io.getHeader().m_extensions.size(), 1u);
    }
    // Extender with other bytes set still counts for version 1.
    bytes = good;
    bytes[349] = 2;
    writeAll(name, bytes);
    {
        NiftiIO io;
        io.openRead(name);
        EXPECT_EQ(io.getHeader().m_extensions.size(), 2u);
    }
    // A size claiming far more than the file holds fails before any allocation of that size.
    bytes = good;
    poke<float>(bytes, 108, 2.0e9f);
    poke<int32_t>(bytes, 352, 1900000000);
    writeAll(name, bytes);
    EXPECT_TRUE(readError(name).startsWith("premature end of file in '"));
    // vox_offset of 350: no extender, a warning, no extensions.
    bytes = good;
    poke<float>(bytes, 108, 350.0f);
    writeAll(name, bytes);
    {
        NiftiIO io;
        io.openRead(name);
        EXPECT_TRUE(io.getHeader().m_extensions.empty());
    }
}

TEST(NiftiHeader, CompressedExtensionsAreBoundedByWhatArrives)
{
    // A compressed stream has no known size: announced extension sizes must not be allocated up front.
    QTemporaryDir dir;
    NiftiHeader h;
    NiftiExtension* ext = new NiftiExtension();
    ext->m_ecode = 6;
    ext->m_bytes.assign(8, 'e');
    h.m_extensions.push_back(PelioPointer<NiftiExtension>(ext));
    const QString plain = dir.path() + "/ext.nii";
    {
        NiftiIO io;
        io.writeNew(plain, h, 2);
        const float v = 2.0f;
        io.writeData(&v, 1, {});
    }
    const QByteArray good = readAll(plain);
    const int64_t bigExtension = 2147483632; // the largest 16-byte multiple an int32 size holds
    struct Case
    {
        const char* name;
        std::vector<int32_t> sizes; // announced extension sizes; the stream holds only the first 16 bytes
        const char* errorStart;
    };
    const Case cases[] = {
        {"three of 2 GiB",
         {int32_t(bigExtension), int32_t(bigExtension), int32_t(bigExtension)},
         "header extensions of a compressed NIfTI file may hold at most 256 MiB in total"},
        {"one of 64 MiB", {64 << 20}, "premature end of file in compressed file '"},
    };
    for (const Case& c : cases) {
        QByteArray bytes = good;
        int64_t voxOffset = 544;
        for (const int32_t size : c.sizes) {
            voxOffset += size;
        }
        poke<int64_t>(bytes, 168, voxOffset);
        poke<int32_t>(bytes, 544, c.sizes[0]);
        const QString gz = dir.path() + "/ext.nii.gz";
        {
            PelioBinaryFile f(gz, PelioBinaryFile::WRITE_TRUNCATE);
            f.write(bytes.constData(), bytes.size());
        }
        EXPECT_TRUE(readError(gz).contains(c.errorStart)) << c.name << ": " << readError(gz).toStdString();
    }
    // The same announcements in a plain file are refused by the file's size.
    QByteArray bytes = good;
    poke<int64_t>(bytes, 168, 544 + 3 * bigExtension);
    poke<int32_t>(bytes, 544, int32_t(bigExtension));
    writeAll(plain, bytes);
    EXPECT_TRUE(readError(plain).startsWith("premature end of file in '"));
}

TEST(NiftiHeader, ScalingBeyondFloatRangeIsKeptInVersionTwo)
{
    NiftiHeader h;
    h.setDataType(4); // int16
    h.setDimensions({3});
    h.setDataScaling(1e40, -2e40);
    double slope = 0.0, inter = 0.0;
    EXPECT_TRUE(h.getDataScaling(slope, inter));
    EXPECT_EQ(slope, 1e40);
    EXPECT_EQ(inter, -2e40);
    // Version 1 holds floats only: the scaling would be lost there.
    EXPECT_FALSE(h.canWriteVersion(1));
    EXPECT_TRUE(h.canWriteVersion(2));

    QTemporaryDir dir;
    const QString name = dir.path() + "/big.nii";
    const std::vector<double> values{-2e40, 0.0, 1e41};
    {
        NiftiIO io;
        io.writeNew(name, h, 2);
        io.writeData(values.data(), 1, {});
        io.close();
    }
    const QByteArray bytes = readAll(name);
    int16_t stored[3];
    std::memcpy(stored, bytes.constData() + 544, sizeof(stored));
    EXPECT_EQ(stored[0], 0);
    EXPECT_EQ(stored[1], 2);
    EXPECT_EQ(stored[2], 12);
    NiftiIO in;
    in.openRead(name);
    std::vector<double> back(3);
    in.readData(back.data(), 1, {});
    for (size_t i = 0; i < values.size(); ++i) {
        EXPECT_NEAR(back[i], values[i], 1e26) << i;
    }
    // Not finite: no scaling, as before.
    h.setDataScaling(std::numeric_limits<double>::infinity(), 0.0);
    EXPECT_FALSE(h.getDataScaling(slope, inter));
    EXPECT_TRUE(h.canWriteVersion(1));
}

TEST(NiftiHeader, SpatialInformation)
{
    NiftiHeader h;
    h.m_header.pixdim[1] = 2;
    h.m_header.pixdim[2] = 3;
    h.m_header.pixdim[3] = 4;
    const std::vector<std::vector<float>> analyze = {{2, 0, 0, 0}, {0, 3, 0, 0}, {0, 0, 4, 0}, {0, 0, 0, 1}};
    EXPECT_EQ(h.getSForm(), analyze);

    NiftiHeader q;
    q.m_header.qform_code = 1;
    q.m_header.pixdim[0] = -1;
    for (int i = 1; i <= 3; ++i) {
        q.m_header.pixdim[i] = 2;
    }
    q.m_header.qoffset_x = 90;
    q.m_header.qoffset_y = -126;
    q.m_header.qoffset_z = -72;
    const std::vector<std::vector<float>> qform = {{2, 0, 0, 90}, {0, 2, 0, -126}, {0, 0, -2, -72}, {0, 0, 0, 1}};
    EXPECT_EQ(q.getSForm(), qform);

    NiftiHeader s;
    s.m_fileName = "x";
    const std::vector<std::vector<float>> rows = {{-2, 0, 0, 90}, {0, 2, 0, -126}, {0, 0, 2, -72}};
    s.setSForm(rows);
    EXPECT_EQ(s.m_header.sform_code, 4);
    EXPECT_EQ(s.m_header.qform_code, 4);
    EXPECT_EQ(s.m_header.pixdim[0], -1.0);
    EXPECT_EQ(s.m_header.quatern_c, 1.0);
    EXPECT_EQ(s.m_header.quatern_b, 0.0);
    EXPECT_TRUE(s.m_fileName.isEmpty());
    auto back = s.getSForm();
    back.pop_back();
    EXPECT_EQ(back, rows);
    EXPECT_THROW(s.setSForm({{1, 2, 3, 4}, {1, 2, 3, 4}}), DataFileException);

    NiftiHeader sheared;
    sheared.setSForm({{2, 1, 0, 0}, {0, 2, 0, 0}, {0, 0, 2, 0}});
    EXPECT_EQ(sheared.m_header.qform_code, 0);
    EXPECT_EQ(sheared.m_header.pixdim[2], static_cast<double>(std::sqrt(5.0f)));

    NiftiHeader fsl;
    fsl.setDimensions({91, 109, 91});
    fsl.setSForm({{2, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, 2, 0}});
    const std::vector<std::vector<float>> fslRows = {{-2, 0, 0, 180}, {0, 2, 0, 0}, {0, 0, 2, 0}, {0, 0, 0, 1}};
    EXPECT_EQ(fsl.getFSLSpace(), fslRows);

    NiftiHeader t;
    t.m_header.pixdim[4] = 2000;
    t.m_header.xyzt_units = 18;
    EXPECT_EQ(t.getTimeStep(), 2.0);
    t.m_header.xyzt_units = 82;
    t.setTimeStep(1.5);
    EXPECT_EQ(t.m_header.xyzt_units, 10);
    EXPECT_EQ(t.m_header.pixdim[4], 1.5);
}

TEST(NiftiHeader, Report)
{
    QTemporaryDir dir;
    NiftiHeader h;
    h.setDimensions({2, 3, 4, 5});
    h.setSForm({{-2, 0, 0, 90}, {0, 2, 0, -126}, {0, 0, 2, -72}});
    h.setTimeStep(0.5);
    h.setIntent(3, "ttest");
    NiftiExtension* ext = new NiftiExtension();
    ext->m_ecode = 32;
    ext->m_bytes.assign(5, 'z');
    h.m_extensions.push_back(PelioPointer<NiftiExtension>(ext));
    const QString name = dir.path() + "/report.nii";
    NiftiIO io;
    io.writeNew(name, h, 1, false, true);
    io.close();
    NiftiHeader back;
    PelioBinaryFile f;
    f.open(name, PelioBinaryFile::READ);
    back.read(f);
    const QString magic = QString::fromUtf8("n+1\0\0\0\0\0", 8);
    const QString intentName = QString::fromUtf8("ttest\0\0\0\0\0\0\0\0\0\0\0", 16);
    const QStringList expected = {"native endian: false",
                                  "sizeof_hdr: 348",
                                  "magic: " + magic,
                                  "datatype: 16",
                                  "bitpix: 32",
                                  "dim[0]: 4",
                                  "dim[1]: 2",
                                  "dim[2]: 3",
                                  "dim[3]: 4",
                                  "dim[4]: 5",
                                  "pixdim[0]: -1",
                                  "pixdim[1]: 2",
                                  "pixdim[2]: 2",
                                  "pixdim[3]: 2",
                                  "pixdim[4]: 0.5",
                                  "vox_offset: 368",
                                  "scl_slope: 1",
                                  "scl_inter: 0",
                                  "sform_code: 4",
                                  "srow_x: -2 0 0 90",
                                  "srow_y: 0 2 0 -126",
                                  "srow_z: 0 0 2 -72",
                                  "qform_code: 4",
                                  "quatern_b: 0",
                                  "quatern_c: 1",
                                  "quatern_d: 0",
                                  "qoffset_x: 90",
                                  "qoffset_y: -126",
                                  "qoffset_z: -72",
                                  "effective sform:",
                                  " -2 0 0 90",
                                  " 0 2 0 -126",
                                  " 0 0 2 -72",
                                  "xyzt_units: 10",
                                  "intent_code: 3",
                                  "intent_name: " + intentName,
                                  "1 extension:",
                                  "",
                                  "code: 32",
                                  "length: 8",
                                  ""};
    EXPECT_EQ(QString(back.toString()).split('\n'), expected);
}

TEST(NiftiHeader, AbstractHeaderAndVolumeSpace)
{
    NiftiHeader h;
    h.setDimensions({64, 64});
    h.m_header.sform_code = 1;
    const AbstractHeader& base = h;
    EXPECT_EQ(base.getType(), AbstractHeader::NIFTI);
    EXPECT_TRUE(base.hasGoodSpatialInformation());
    std::unique_ptr<AbstractHeader> copy(base.clone());
    EXPECT_TRUE(*dynamic_cast<NiftiHeader*>(copy.get()) == h);
    const VolumeSpace space = h.getVolumeSpace();
    const int64_t* dims = space.getDims();
    EXPECT_EQ(dims[0], 64);
    EXPECT_EQ(dims[1], 64);
    EXPECT_EQ(dims[2], 1);
}
