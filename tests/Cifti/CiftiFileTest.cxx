#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "CiftiFile.h"
#include "CiftiFileTestSupport.h"
#include "CiftiSeriesMap.h"
#include "DataFileException.h"
#include "LogLevelEnum.h"
#include "NiftiExtension.h"
#include "NiftiHeader.h"
#include "NiftiIO.h"
#include "TestLogCapture.h"

using namespace pelio;
using namespace pelio::cifti_file_test;

namespace {

// NIfTI-2 header offsets.
const int64_t DIM_OFFSET = 16;
const int64_t VOX_OFFSET_OFFSET = 168;
const int64_t INTENT_NAME_OFFSET = 508;
const int64_t INTENT_CODE_OFFSET = 504;

std::string messageOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const PelioException& e) {
        return e.whatString().toStdString();
    }
    return "<no exception>";
}

/// Fills every row of a two-dimensional file through setRow.
void fillRows(CiftiFile& file, const int64_t numRows, const int64_t numCols)
{
    for (int64_t r = 0; r < numRows; ++r) {
        file.setRow(rowValues(r, numCols).data(), r);
    }
}

void expectRows(const CiftiFile& file, const int64_t numRows, const int64_t numCols)
{
    std::vector<float> row(static_cast<size_t>(numCols));
    for (int64_t r = 0; r < numRows; ++r) {
        file.getRow(row.data(), r);
        EXPECT_EQ(row, rowValues(r, numCols)) << "row " << r;
    }
}

ino_t inodeOf(const QString& path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        return 0;
    }
    return st.st_ino;
}

QStringList leftovers(const QString& folder)
{
    // Files or folders: a file being written may sit in a private folder.
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot).filter(".part");
}

} // namespace

TEST(CiftiFile, InMemoryRowsAndColumns)
{
    CiftiFile file;
    file.setCiftiXML(seriesXML({3, 2}));
    EXPECT_TRUE(file.isInMemory());
    // Nothing written yet: a read leaves the buffer alone.
    std::vector<float> buffer(3, 7.0f);
    file.getRow(buffer.data(), 1);
    EXPECT_EQ(buffer, std::vector<float>(3, 7.0f));

    fillRows(file, 2, 3);
    expectRows(file, 2, 3);
    std::vector<float> column(2);
    file.getColumn(column.data(), 2);
    EXPECT_EQ(column, (std::vector<float>{cell(0, 2), cell(1, 2)}));
    const float newColumn[2] = {-1.0f, -2.0f};
    file.setColumn(newColumn, 0);
    file.getRow(buffer.data(), 1);
    EXPECT_EQ(buffer[0], -2.0f);
    EXPECT_EQ(buffer[1], cell(1, 1));
    EXPECT_EQ(file.getNumberOfRows(), 2);
    EXPECT_EQ(file.getNumberOfColumns(), 3);
}

TEST(CiftiFile, IteratorOverRowsCoversHigherDimensions)
{
    CiftiFile file;
    file.setCiftiXML(seriesXML({2, 3, 2}));
    std::vector<std::vector<int64_t>> seen;
    for (MultiDimIterator it = file.getIteratorOverRows(); !it.atEnd(); ++it) {
        seen.push_back(*it);
        const float values[2] = {static_cast<float>((*it)[0]), static_cast<float>((*it)[1])};
        file.setRow(values, *it);
    }
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen[1], (std::vector<int64_t>{1, 0}));
    float back[2];
    file.getRow(back, std::vector<int64_t>{2, 1});
    EXPECT_EQ(back[0], 2.0f);
    EXPECT_EQ(back[1], 1.0f);

    CiftiFile oneDim;
    oneDim.setCiftiXML(seriesXML({4}));
    MultiDimIterator single = oneDim.getIteratorOverRows();
    EXPECT_TRUE((*single).empty());
    ++single;
    EXPECT_TRUE(single.atEnd());
}

TEST(CiftiFile, MisuseMessages)
{
    CiftiFile empty;
    CiftiFile threeDim;
    threeDim.setCiftiXML(seriesXML({2, 2, 2}));
    float buffer[8] = {0};
    const std::vector<std::pair<std::function<void()>, std::string>> cases{
        {[&] { empty.getRow(buffer, 0); }, "getRow called on uninitialized CiftiFile"},
        {[&] { empty.getRow(buffer, std::vector<int64_t>{0}); }, "getRow called on uninitialized CiftiFile"},
        {[&] { empty.getColumn(buffer, 0); }, "getColumn called on uninitialized CiftiFile"},
        {[&] { empty.getNumberOfRows(); }, "getNumberOfRows called on uninitialized CiftiFile"},
        {[&] { empty.setRow(buffer, 0); }, "setRow or setColumn attempted on uninitialized CiftiFile"},
        {[&] { empty.writeFile("x.nii"); }, "writeFile called on uninitialized CiftiFile"},
        {[&] { threeDim.getRow(buffer, 0); }, "getRow with single index called on non-2D CiftiFile"},
        {[&] { threeDim.getColumn(buffer, 0); }, "getColumn called on non-2D CiftiFile"},
        {[&] { threeDim.getNumberOfRows(); }, "getNumberOfRows called on non-2D CiftiFile"},
        {[&] { threeDim.getNumberOfColumns(); }, "getNumberOfColumns called on non-2D CiftiFile"},
        {[&] { threeDim.setRow(buffer, 0); }, "setRow with single index called on non-2D CiftiFile"},
        {[&] { threeDim.setColumn(buffer, 0); }, "setColumn called on non-2D CiftiFile"},
        {[&] { empty.setCiftiXML(CiftiXML()); }, "setCiftiXML called with 0-dimensional CiftiXML"},
        {[&] {
             empty.setCiftiXML(seriesXML({3, 0}));
         },
         "cifti xml dimensions must be greater than zero"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(messageOf(c.first), c.second);
    }
    // A refused description changes nothing.
    EXPECT_TRUE(empty.getDimensions().empty());
}

TEST(CiftiFile, IndicesAreCheckedBeforeUse)
{
    CiftiFile file;
    file.setCiftiXML(seriesXML({3, 2}));
    fillRows(file, 2, 3);
    std::vector<float> buffer(3);
    const std::vector<std::function<void()>> bad{
        [&] { file.getRow(buffer.data(), 2); },
        [&] { file.getRow(buffer.data(), -1); },
        [&] {
            file.getRow(buffer.data(), std::vector<int64_t>{0, 0});
        },
        [&] { file.getRow(buffer.data(), std::vector<int64_t>{}); },
        [&] { file.getColumn(buffer.data(), 3); },
        [&] { file.setRow(buffer.data(), 5); },
        [&] { file.setColumn(buffer.data(), -1); },
    };
    for (size_t i = 0; i < bad.size(); ++i) {
        EXPECT_THROW(bad[i](), DataFileException) << "case " << i;
    }
    expectRows(file, 2, 3);
}

TEST(CiftiFile, MemoryValuesSurviveDataTypeAndWritingFileChanges)
{
    CiftiFile file;
    file.setCiftiXML(seriesXML({3, 2}));
    fillRows(file, 2, 3);
    file.setWritingDataTypeNoScaling(4);
    file.setRow(rowValues(1, 3).data(), 1);
    expectRows(file, 2, 3);
    file.setWritingFile("");
    file.setWritingDataTypeAndScaling(4, -10.0, 10.0);
    file.setRow(rowValues(0, 3).data(), 0);
    expectRows(file, 2, 3);
}

TEST(CiftiFile, WrittenCifti2HeaderLayoutAndReadBack)
{
    QTemporaryDir dir(dotFreeTempPath());
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("matrix.other.nii");
    CiftiFile file;
    file.setCiftiXML(seriesXML({3, 2}));
    fillRows(file, 2, 3);
    file.writeFile(path);
    EXPECT_TRUE(leftovers(dir.path()).isEmpty());

    const QByteArray bytes = fileBytes(path);
    ASSERT_GT(bytes.size(), 544);
    EXPECT_EQ(valueAt<int32_t>(bytes, 0), 540);
    EXPECT_EQ(valueAt<int64_t>(bytes, DIM_OFFSET), 6);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(valueAt<int64_t>(bytes, DIM_OFFSET + 8 * i), 1);
    }
    EXPECT_EQ(valueAt<int64_t>(bytes, DIM_OFFSET + 40), 3);
    EXPECT_EQ(valueAt<int64_t>(bytes, DIM_OFFSET + 48), 2);
    EXPECT_EQ(valueAt<int32_t>(bytes, INTENT_CODE_OFFSET), 3000);
    EXPECT_EQ(QByteArray(bytes.constData() + INTENT_NAME_OFFSET), QByteArray("ConnUnknown"));
    EXPECT_EQ(bytes[540], 1);
    const int32_t esize = valueAt<int32_t>(bytes, 544);
    EXPECT_EQ(valueAt<int32_t>(bytes, 548), 32);
    const QByteArray xmlBytes = file.getCiftiXML().writeXMLToQByteArray(CiftiVersion());
    EXPECT_EQ(esize, (xmlBytes.size() + 8 + 15) / 16 * 16);
    const int64_t voxOffset = valueAt<int64_t>(bytes, VOX_OFFSET_OFFSET);
    EXPECT_EQ(voxOffset, 544 + esize);
    ASSERT_EQ(bytes.size(), voxOffset + 6 * 4);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(valueAt<float>(bytes, voxOffset + 4 * c), cell(0, c));
    }

    CiftiFile back(path);
    EXPECT_EQ(back.getDimensions(), (std::vector<int64_t>{3, 2}));
    EXPECT_EQ(back.getCiftiXML(), file.getCiftiXML());
    EXPECT_FALSE(back.isInMemory());
    EXPECT_EQ(back.getFileName(), path);
    expectRows(back, 2, 3);
    std::vector<float> column(2);
    back.getColumn(column.data(), 1);
    EXPECT_EQ(column, (std::vector<float>{cell(0, 1), cell(1, 1)}));
    back.convertToInMemory();
    EXPECT_TRUE(back.isInMemory());
    expectRows(back, 2, 3);
}

TEST(CiftiFile, Cifti1SwapsHeaderDimensionsButKeepsRowOrder)
{
    QTemporaryDir dir(dotFreeTempPath());
    const QString path = dir.filePath("old.other.nii");
    CiftiFile file;
    CiftiXML xml = seriesXML({3, 2});
    file.setCiftiXML(xml);
    fillRows(file, 2, 3);
    file.writeFile(path, CiftiVersion(1, 0));

    const QByteArray bytes = fileBytes(path);
    EXPECT_EQ(valueAt<int64_t>(bytes, DIM_OFFSET), 6);
    EXPECT_EQ(valueAt<int64_t>(bytes, DIM_OFFSET + 40), 2);
    EXPECT_EQ(valueAt<int64_t>(bytes, DIM_OFFSET + 48), 3);
    EXPECT_EQ(valueAt<int32_t>(bytes, INTENT_CODE_OFFSET), 3002);
    EXPECT_EQ(QByteArray(bytes.constData() + INTENT_NAME_OFFSET), QByteArray("ConnDenseTime"));
    const int64_t voxOffset = valueAt<int64_t>(bytes, VOX_OFFSET_OFFSET);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(valueAt<float>(bytes, voxOffset + 4 * c), cell(0, c));
    }

    CiftiFile back(path);
    EXPECT_EQ(back.getCiftiXML().getVersionRead(), CiftiVersion(1, 0));
    // The series lengths come from the header, as the older XML stores none.
    EXPECT_EQ(back.getDimensions(), (std::vector<int64_t>{3, 2}));
    expectRows(back, 2, 3);
    std::vector<float> column(2);
    back.getColumn(column.data(), 2);
    EXPECT_EQ(column, (std::vector<float>{cell(0, 2), cell(1, 2)}));
}

TEST(CiftiFile, OneDimensionalMatrixInBothDialects)
{
    QTemporaryDir dir(dotFreeTempPath());
    CiftiFile file;
    file.setCiftiXML(seriesXML({4}));
    const std::vector<float> values{1.5f, -2.0f, 3.0f, 4.25f};
    file.setRow(values.data(), std::vector<int64_t>{});
    for (const CiftiVersion& version : {CiftiVersion(2, 0), CiftiVersion(1, 0)}) {
        const QString path = dir.filePath("single" + version.toString() + ".other.nii");
        file.writeFile(path, version);
        const QByteArray bytes = fileBytes(path);
        if (version.hasReversedFirstDims()) {
            EXPECT_EQ(valueAt<int64_t>(bytes, DIM_OFFSET), 6);
            EXPECT_EQ(valueAt<int64_t>(bytes, DIM_OFFSET + 40), 1);
            EXPECT_EQ(valueAt<int64_t>(bytes, DIM_OFFSET + 48), 4);
        } else {
            EXPECT_EQ(valueAt<int64_t>(bytes, DIM_OFFSET), 5);
        }
        // Written files must open again, the older dialect's padded header included.
        CiftiFile back(path);
        EXPECT_EQ(back.getDimensions(), std::vector<int64_t>{4});
        std::vector<float> got(4);
        back.getRow(got.data(), std::vector<int64_t>{});
        EXPECT_EQ(got, values);
        EXPECT_EQ(messageOf([&] { back.getColumn(got.data(), 0); }), "getColumn called on non-2D CiftiFile");
    }
}

TEST(CiftiFile, RowByRowWritingPutsTheFileInPlaceAtClose)
{
    QTemporaryDir dir(dotFreeTempPath());
    const QString path = dir.filePath("rows.other.nii");
    CiftiFile file;
    file.setCiftiXML(seriesXML({4, 3}));
    file.setWritingFile(path);
    EXPECT_FALSE(file.isInMemory());
    EXPECT_FALSE(QFile::exists(path));
    file.setRow(rowValues(0, 4).data(), 0);
    // Written beside the name until complete.
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(leftovers(dir.path()).size(), 1);
    EXPECT_FALSE(file.isInMemory());
    file.setRow(rowValues(1, 4).data(), 1);
    file.setRow(rowValues(2, 4).data(), 2);
    const ino_t before = inodeOf(path);
    // Everything is already on disk: writing to the same name is free.
    file.writeFile(path);
    EXPECT_EQ(inodeOf(path), before);
    file.close();
    EXPECT_TRUE(leftovers(dir.path()).isEmpty());

    CiftiFile back(path);
    expectRows(back, 3, 4);
}

TEST(CiftiFile, RowByRowWritingKeepsTheOldFileUntilClose)
{
    for (const QString& name : {QString("keep.other.nii"), QString("keep.other.nii.gz")}) {
        QTemporaryDir dir(dotFreeTempPath());
        const QString path = dir.filePath(name);
        {
            CiftiFile old;
            old.setCiftiXML(seriesXML({3, 2}));
            fillRows(old, 2, 3);
            old.writeFile(path);
        }
        {
            CiftiFile file;
            file.setCiftiXML(seriesXML({4, 3}));
            file.setWritingFile(path);
            fillRows(file, 3, 4);
            CiftiFile reader(path);
            EXPECT_EQ(reader.getNumberOfColumns(), 3) << name.toStdString();
            expectRows(reader, 2, 3);
            file.close();
        }
        CiftiFile back(path);
        EXPECT_EQ(back.getNumberOfColumns(), 4) << name.toStdString();
        expectRows(back, 3, 4);
        back.close();

        // A failure before the writer is done leaves the last good file and nothing else.
        try {
            CiftiFile file;
            file.setCiftiXML(seriesXML({5, 1}));
            file.setWritingFile(path);
            file.setRow(rowValues(0, 5).data(), 0);
            throw std::runtime_error("caller failed");
        } catch (const std::runtime_error&) {
        }
        CiftiFile kept(path);
        EXPECT_EQ(kept.getNumberOfColumns(), 4) << name.toStdString();
        expectRows(kept, 3, 4);
        EXPECT_TRUE(leftovers(dir.path()).isEmpty()) << name.toStdString();
    }
}

TEST(CiftiFile, WriteFileOverTheFileStillBeingWrittenKeepsTheNewSettings)
{
    QTemporaryDir dir(dotFreeTempPath());
    const QString path = dir.filePath("pending.other.nii");
    CiftiFile file;
    file.setCiftiXML(seriesXML({3, 2}));
    file.setWritingFile(path);
    fillRows(file, 2, 3);
    file.writeFile(path, CiftiVersion(1, 0));
    file.close();
    CiftiFile back(path);
    EXPECT_EQ(back.getCiftiXML().getVersionRead(), CiftiVersion(1, 0));
    expectRows(back, 2, 3);
    EXPECT_TRUE(leftovers(dir.path()).isEmpty());
}

TEST(CiftiFile, OutOfMemoryWhileReadingIsAClearError)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer stops on impossible allocations instead of failing them";
#else
    // A compressed file does not tell its size, so a header can announce far more than memory holds.
    QTemporaryDir dir(dotFreeTempPath());
    const QString path = dir.filePath("huge.other.nii.gz");
    const int64_t length = 100000000;
    const CiftiXML xml = seriesXML({length, length});
    {
        NiftiHeader header;
        header.setDimensions({1, 1, 1, 1, length, length});
        char intentName[16];
        header.setIntent(xml.getIntentInfo(CiftiVersion(), intentName), intentName);
        const QByteArray text = xml.writeXMLToQByteArray(CiftiVersion());
        PelioPointer<NiftiExtension> extension(new NiftiExtension());
        extension->m_ecode = 32;
        extension->m_bytes.assign(text.constData(), text.constData() + text.size());
        header.m_extensions.push_back(extension);
        NiftiIO io;
        io.writeNew(path, header, 2);
        io.close();
    }
    CiftiFile file(path);
    const std::string message = messageOf([&] { file.convertToInMemory(); });
    EXPECT_NE(message.find("Unable to allocate memory for reading the file.\nFile Size: "), std::string::npos)
        << message;
    EXPECT_NE(message.find("NAME OF FILE: huge.other.nii.gz"), std::string::npos) << message;
#endif
}

TEST(CiftiFile, WriteFileToTheOpenFile)
{
    QTemporaryDir dir(dotFreeTempPath());
    const QString path = dir.filePath("same.other.nii");
    {
        CiftiFile file;
        file.setCiftiXML(seriesXML({3, 2}));
        fillRows(file, 2, 3);
        file.writeFile(path);
    }
    CiftiFile file(path);
    const ino_t original = inodeOf(path);
    file.writeFile(path, CiftiVersion(), CiftiFile::ANY);
    EXPECT_EQ(inodeOf(path), original);

    file.writeFile(path, CiftiVersion(1, 0));
    EXPECT_NE(inodeOf(path), original);
    EXPECT_TRUE(leftovers(dir.path()).isEmpty());
    EXPECT_FALSE(file.isInMemory());
    expectRows(file, 2, 3);
    CiftiFile reread(path);
    EXPECT_EQ(reread.getCiftiXML().getVersionRead(), CiftiVersion(1, 0));
    expectRows(reread, 2, 3);
    // Now reading the rewritten file: the same request is free again.
    const ino_t rewritten = inodeOf(path);
    file.writeFile(path, CiftiVersion(1, 0), CiftiFile::ANY);
    EXPECT_EQ(inodeOf(path), rewritten);
}

TEST(CiftiFile, WritingOverTheFileBeingReadKeepsEveryRow)
{
    QTemporaryDir dir(dotFreeTempPath());
    const QString path = dir.filePath("over.other.nii");
    {
        CiftiFile file;
        file.setCiftiXML(seriesXML({3, 3}));
        fillRows(file, 3, 3);
        file.writeFile(path);
    }
    CiftiFile file(path);
    file.setWritingFile(path);
    const std::vector<float> changed{9.0f, 8.0f, 7.0f};
    file.setRow(changed.data(), 1);
    file.close();
    CiftiFile back(path);
    std::vector<float> row(3);
    back.getRow(row.data(), 0);
    EXPECT_EQ(row, rowValues(0, 3));
    back.getRow(row.data(), 1);
    EXPECT_EQ(row, changed);
    back.getRow(row.data(), 2);
    EXPECT_EQ(row, rowValues(2, 3));
}

TEST(CiftiFile, FailedWriteLeavesTheOldFile)
{
    QTemporaryDir dir(dotFreeTempPath());
    const QString path = dir.filePath("keep.other.nii");
    CiftiFile file;
    file.setCiftiXML(seriesXML({3, 2}));
    fillRows(file, 2, 3);
    file.writeFile(path);
    const QByteArray before = fileBytes(path);
    file.setWritingDataTypeNoScaling(128); // RGB
    EXPECT_EQ(messageOf([&] { file.writeFile(path); }),
              "cifti cannot be written with multi-component nifti datatypes (i.e., complex, RGB)");
    EXPECT_EQ(fileBytes(path), before);
    EXPECT_TRUE(leftovers(dir.path()).isEmpty());
}

TEST(CiftiFile, DataTypesScalingAndByteOrder)
{
    QTemporaryDir dir(dotFreeTempPath());
    CiftiFile file;
    file.setCiftiXML(seriesXML({2, 2}));
    const float rows[2][2] = {{-10.0f, 0.0f}, {5.0f, 10.0f}};
    file.setRow(rows[0], 0);
    file.setRow(rows[1], 1);

    const QString scaled = dir.filePath("scaled.other.nii");
    file.setWritingDataTypeAndScaling(4, -10.0, 10.0);
    file.writeFile(scaled);
    EXPECT_EQ(valueAt<int16_t>(fileBytes(scaled), 12), 4);
    CiftiFile backScaled(scaled);
    float row[2];
    backScaled.getRow(row, 1);
    EXPECT_NEAR(row[0], 5.0f, 1e-3);
    EXPECT_NEAR(row[1], 10.0f, 1e-3);

    const QString big = dir.filePath("big.other.nii");
    file.setWritingDataTypeNoScaling(16);
    file.writeFile(big, CiftiVersion(), CiftiFile::BIG);
    const QByteArray bytes = fileBytes(big);
    EXPECT_EQ(valueAt<int32_t>(bytes, 0), 0x1C020000); // 540, byte-swapped
    CiftiFile backBig(big);
    backBig.getRow(row, 0);
    EXPECT_EQ(row[0], -10.0f);
    const ino_t bigInode = inodeOf(big);
    backBig.writeFile(big, CiftiVersion(), CiftiFile::BIG);
    EXPECT_EQ(inodeOf(big), bigInode);
    // Asking for machine order over a swapped file rewrites it.
    backBig.writeFile(big, CiftiVersion(), CiftiFile::NATIVE);
    EXPECT_NE(inodeOf(big), bigInode);
    EXPECT_EQ(valueAt<int32_t>(fileBytes(big), 0), 540);
}

TEST(CiftiFile, ForgetMapping)
{
    QTemporaryDir dir(dotFreeTempPath());
    TestLogCapture log;
    CiftiFile file;
    file.setCiftiXML(seriesXML({3, 2}));
    fillRows(file, 2, 3);
    file.forgetMapping(5);
    EXPECT_EQ(log.count(LogLevelEnum::WARNING, "forgetMapping called on nonexistant dimension"), 1);
    file.writeFile(dir.filePath("fine.other.nii"));

    file.forgetMapping(0);
    EXPECT_EQ(messageOf([&] { file.writeFile(dir.filePath("no.other.nii")); }),
              "can't write cifti file when XML mappings have been forgotten");
    EXPECT_EQ(messageOf([&] { file.setWritingFile(dir.filePath("no.other.nii")); }),
              "can't set cifti writing file when XML mappings have been forgotten");
    // The in-memory writer keeps working.
    file.setRow(rowValues(1, 3).data(), 1);
    file.setCiftiXML(seriesXML({3, 2}));
    fillRows(file, 2, 3);
    file.writeFile(dir.filePath("again.other.nii"));
}

TEST(CiftiFile, SingleColumnMatrixOnDisk)
{
    QTemporaryDir dir(dotFreeTempPath());
    const QString path = dir.filePath("column.other.nii");
    CiftiFile file;
    file.setCiftiXML(seriesXML({1, 4}));
    const float column[4] = {1.0f, 2.0f, 3.0f, 4.0f};
    file.setColumn(column, 0);
    file.writeFile(path);
    CiftiFile back(path);
    float got[4];
    back.getColumn(got, 0);
    EXPECT_EQ(std::vector<float>(got, got + 4), std::vector<float>(column, column + 4));
}

TEST(CiftiFile, DataRangeSkipsNaN)
{
    CiftiFile file;
    file.setCiftiXML(seriesXML({2, 2}));
    const float rows[2][2] = {{1.0f, std::numeric_limits<float>::quiet_NaN()}, {-4.0f, 2.0f}};
    file.setRow(rows[0], 0);
    file.setRow(rows[1], 1);
    float lo = 0, hi = 0;
    EXPECT_TRUE(file.getDataRangeFromAllMaps(lo, hi));
    EXPECT_EQ(lo, -4.0f);
    EXPECT_EQ(hi, 2.0f);
    // Cached until invalidated.
    const float bigger[2] = {100.0f, 0.0f};
    file.setRow(bigger, 0);
    file.getDataRangeFromAllMaps(lo, hi);
    EXPECT_EQ(hi, 2.0f);
    file.invalidateDataRange();
    file.getDataRangeFromAllMaps(lo, hi);
    EXPECT_EQ(hi, 100.0f);
}

TEST(CiftiFile, NonStandardCombinationNameWarnings)
{
    QTemporaryDir dir(dotFreeTempPath());
    ASSERT_FALSE(dir.path().contains('.'));
    CiftiFile file;
    file.setCiftiXML(seriesXML({2, 2}));
    fillRows(file, 2, 2);
    const QString first = "cifti file of nonstandard mapping combination '%1' should be saved ending in "
                          ".<something>.nii, but not an already used extension (don't use dtseries, dscalar, etc).";
    const QString second = "cifti file of nonstandard mapping combination '%1' should NOT be saved using an "
                           "already-used cifti extension, please choose a different, reasonable cifti extension of "
                           "the form .<something>.nii";
    struct Case
    {
        const char* name;
        bool firstWarning;
        bool secondWarning;
    };
    for (const Case& c :
         {Case{"plain.nii", true, false}, Case{"used.dconn.nii", false, true}, Case{"fine.foo.nii", false, false}}) {
        TestLogCapture log;
        const QString path = dir.filePath(c.name);
        file.writeFile(path);
        EXPECT_EQ(log.count(LogLevelEnum::WARNING, first.arg(path)), c.firstWarning ? 1 : 0) << c.name;
        EXPECT_EQ(log.count(LogLevelEnum::WARNING, second.arg(path)), c.secondWarning ? 1 : 0) << c.name;
        EXPECT_EQ(log.countLevel(LogLevelEnum::WARNING), (c.firstWarning ? 1 : 0) + (c.secondWarning ? 1 : 0));
        EXPECT_TRUE(QFile::exists(path));
    }
}

TEST(CiftiFile, CloseResetsEverything)
{
    QTemporaryDir dir(dotFreeTempPath());
    CiftiFile file;
    file.setCiftiXML(seriesXML({3, 2}));
    file.setWritingFile(dir.filePath("w.other.nii"), CiftiVersion(1, 0), CiftiFile::BIG);
    fillRows(file, 2, 3);
    file.close();
    EXPECT_TRUE(file.getDimensions().empty());
    EXPECT_TRUE(file.getFileName().isEmpty());
    EXPECT_EQ(file.getCiftiXML().getNumberOfDimensions(), 0);
    EXPECT_TRUE(file.isInMemory());
    CiftiFile back(dir.filePath("w.other.nii"));
    expectRows(back, 2, 3);
}

TEST(CiftiFile, OpenErrorsLeaveTheFileClosed)
{
    QTemporaryDir dir(dotFreeTempPath());
    CiftiFile file;
    file.setCiftiXML(seriesXML({3, 2}));
    EXPECT_THROW(file.openFile(dir.filePath("missing.nii")), DataFileException);
    EXPECT_TRUE(file.getDimensions().empty());
    EXPECT_EQ(file.getCiftiXML().getNumberOfDimensions(), 0);
}
