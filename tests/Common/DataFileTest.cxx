#include <gtest/gtest.h>

#include <functional>

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include "DataFile.h"
#include "DataFileContentCopyMoveParameters.h"
#include "DataFileException.h"

using namespace pelio;

namespace {

/// Smallest concrete file kind: the base does the rest.
class TestFile : public DataFile
{
public:
    bool isEmpty() const override { return true; }
    void readFile(const AString& filename) override
    {
        setFileName(filename);
        clearModified();
    }
    void writeFile(const AString& filename) override
    {
        setFileName(filename);
        clearModified();
    }
    void warn(const AString& text) { addFileReadWarning(text); }
    void recordTime() { setTimeOfLastReadOrWrite(); }
};

std::string thrownDescription(const std::function<void()>& call)
{
    try {
        call();
    } catch (const DataFileException& e) {
        return e.whatString().toStdString();
    }
    return "no exception";
}

void touch(const QString& name, const QByteArray& content = "x")
{
    QFile f(name);
    ASSERT_TRUE(f.open(QFile::WriteOnly));
    f.write(content);
}

void setModificationTime(const QString& name, qint64 secondsSinceEpoch)
{
    QFile f(name);
    ASSERT_TRUE(f.open(QFile::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::fromSecsSinceEpoch(secondsSinceEpoch), QFileDevice::FileModificationTime));
}

} // namespace

TEST(DataFile, ReadabilityAndWritabilityChecks)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("a.nii");
    touch(file);
    const QString folder = dir.path();
    const QString missing = dir.filePath("missing.nii");
    const std::string prefixMissing = "NAME OF FILE: missing.nii\nPATH TO FILE: " + dir.path().toStdString() + "\n   ";

    EXPECT_EQ(thrownDescription([] { DataFile::checkFileReadability(""); }), "Name of file for reading is empty.");
    EXPECT_EQ(thrownDescription([&] { DataFile::checkFileReadability(missing); }),
              prefixMissing + "File does not exist.");
    EXPECT_NE(thrownDescription([&] {
                  DataFile::checkFileReadability(folder);
              }).find("   Filename is a directory, not a file."),
              std::string::npos);
    EXPECT_EQ(thrownDescription([&] { DataFile::checkFileReadability(file); }), "no exception");
    EXPECT_EQ(thrownDescription([] { DataFile::checkFileReadability("https://server/none.nii"); }), "no exception");

    EXPECT_EQ(thrownDescription([] { DataFile::checkFileWritability(""); }), "Name of file for writing is empty.");
    EXPECT_NE(thrownDescription([&] {
                  DataFile::checkFileWritability(folder);
              }).find("   Filename is a directory, not a file."),
              std::string::npos);
    EXPECT_EQ(thrownDescription([&] { DataFile::checkFileWritability(file); }), "no exception");
    EXPECT_EQ(thrownDescription([&] { DataFile::checkFileWritability(dir.filePath("no/such/dir/x.nii")); }),
              "no exception");

    EXPECT_TRUE(DataFile::isFileOnNetwork("http://a/b"));
    EXPECT_TRUE(DataFile::isFileOnNetwork("https://a/b"));
    EXPECT_FALSE(DataFile::isFileOnNetwork("HTTPS://a/b"));
    EXPECT_FALSE(DataFile::isFileOnNetwork("ftp://a/b"));
}

TEST(DataFile, NameModifiedStateAndClear)
{
    TestFile f;
    EXPECT_FALSE(f.isModified());
    EXPECT_TRUE(f.getFileName().isEmpty());
    f.setFileName("");
    EXPECT_FALSE(f.isModified()) << "an identical name changes nothing";
    f.setFileName("/d/a.surf.gii");
    EXPECT_TRUE(f.isModified());
    EXPECT_EQ(f.getFileNameNoPath(), AString("a.surf.gii"));
    EXPECT_EQ(f.getFilePath(), AString("/d"));
    EXPECT_TRUE(f.toString().contains("a.surf.gii"));

    TestFile copy(f);
    EXPECT_EQ(copy.getFileName(), f.getFileName());
    EXPECT_FALSE(copy.isModified());
    EXPECT_FALSE(copy.isModifiedSinceTimeOfLastReadOrWrite());

    f.clear();
    EXPECT_TRUE(f.getFileName().isEmpty());
    EXPECT_FALSE(f.isModified());
}

TEST(DataFile, ReadWarningsAreReturnedOnce)
{
    TestFile f;
    f.warn("first");
    f.warn("second");
    EXPECT_EQ(f.getFileReadWarnings(), AString("first\nsecond"));
    EXPECT_EQ(f.getFileReadWarnings(), AString());
}

TEST(DataFile, DetectsChangeOnDiskSinceLastReadOrWrite)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("a.nii");
    touch(name);
    setModificationTime(name, 1000000000);

    TestFile f;
    EXPECT_FALSE(f.isModifiedSinceTimeOfLastReadOrWrite()) << "never read";
    f.readFile(name);
    EXPECT_TRUE(f.exists());
    EXPECT_FALSE(f.isModifiedSinceTimeOfLastReadOrWrite());

    setModificationTime(name, 1000000500);
    EXPECT_TRUE(f.isModifiedSinceTimeOfLastReadOrWrite());
    f.recordTime();
    EXPECT_FALSE(f.isModifiedSinceTimeOfLastReadOrWrite());

    QFile::remove(name);
    EXPECT_FALSE(f.exists());
    EXPECT_FALSE(f.isModifiedSinceTimeOfLastReadOrWrite()) << "a vanished file is not reported";
}

TEST(DataFileContentCopyMoveParameters, Fields)
{
    DataFileContentCopyMoveParameters p(nullptr, 3);
    EXPECT_EQ(p.getDataFileCopyMoveInterfaceToCopy(), nullptr);
    EXPECT_EQ(p.getWindowIndex(), 3);
    EXPECT_FALSE(p.isOptionSelectedItems());
    p.setOptionSelectedItems(true);
    EXPECT_TRUE(p.isOptionSelectedItems());
}
