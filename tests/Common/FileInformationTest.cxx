#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "DataFile.h"
#include "DataFileTypeEnum.h"
#include "FileInformation.h"
#include "LogManager.h"
#include "PelioLogger.h"
#include "SystemUtilities.h"

using namespace pelio;

TEST(FileInformation, MultiPartExtensionRule)
{
    struct Case
    {
        const char* name;
        const char* extension;
        const char* nameNoExtension;
    };
    const Case cases[] = {
        {"lh.white.surf.gii", "surf.gii", "lh.white"},
        {"data.dtseries.nii", "dtseries.nii", "data"},
        {"brain.nii.gz", "nii.gz", "brain"},
        {"brain.nii", "nii", "brain"},
        {"/data/sub/lh.thickness.dscalar.nii", "dscalar.nii", "lh.thickness"},
        // the first extension in table order wins, not the longest
        {"x.qp_border", "border", "x.qp"},
        {"notes.txt", "txt", "notes"},
        {"README", "", "README"},
        {"archive.tar.bz2", "bz2", "archive.tar"},
        // a name no longer than its extension plus one character stays whole
        {".nii", "nii", ".nii"},
        {"x.NII", "NII", "x"}, // case-sensitive: no data-file extension, plain suffix
    };
    for (const Case& c : cases) {
        FileInformation info(c.name);
        EXPECT_EQ(info.getFileExtension(), AString(c.extension)) << c.name;
        EXPECT_EQ(info.getFileNameNoExtension(), AString(c.nameNoExtension)) << c.name;
    }
}

TEST(FileInformation, RemoteName)
{
    FileInformation info("http://server/dir/a.dscalar.nii");
    EXPECT_TRUE(info.isRemoteFile());
    EXPECT_FALSE(info.isLocalFile());
    EXPECT_TRUE(info.exists());
    EXPECT_TRUE(info.isFile());
    EXPECT_FALSE(info.isDirectory());
    EXPECT_FALSE(info.isWritable());
    EXPECT_TRUE(info.isReadable());
    EXPECT_TRUE(info.isAbsolute());
    EXPECT_EQ(info.size(), 0);
    EXPECT_FALSE(info.getLastModified().isValid());
    EXPECT_EQ(info.getFileName(), AString("a.dscalar.nii"));
    EXPECT_EQ(info.getPathName(), AString("http://server/dir"));
    EXPECT_EQ(info.getAbsolutePath(), AString("http://server/dir"));
    EXPECT_EQ(info.getAbsoluteFilePath(), AString("http://server/dir/a.dscalar.nii"));
    EXPECT_EQ(info.getFileExtension(), AString("dscalar.nii"));
    EXPECT_EQ(info.getFileNameNoExtension(), AString("a"));
    EXPECT_EQ(info.getLastDirectory(), AString("dir"));
    EXPECT_EQ(info.toString(), AString("FileInformation for http://server/dir/a.dscalar.nii"));
    EXPECT_FALSE(info.remove());

    EXPECT_EQ(FileInformation("https://server/dir/").getFileName(), AString());
    // the scheme test is case-sensitive: this is a local name
    EXPECT_TRUE(FileInformation("HTTP://server/x.nii").isLocalFile());
}

TEST(FileInformation, RemoteCredentials)
{
    FileInformation info("https://jo%40lab:p%3Ass@server:8443/dir/a.nii");
    AString url;
    AString user;
    AString password;
    info.getRemoteUrlUsernameAndPassword(url, user, password);
    EXPECT_EQ(user, AString("jo@lab"));
    EXPECT_EQ(password, AString("p:ss"));
    EXPECT_EQ(url, AString("https://server:8443/dir/a.nii"));
    EXPECT_TRUE(info.toString().contains("p%3Ass@"));

    FileInformation local("/tmp/a.nii");
    local.getRemoteUrlUsernameAndPassword(url, user, password);
    EXPECT_EQ(url, AString("/tmp/a.nii"));
    EXPECT_TRUE(user.isEmpty());
    EXPECT_TRUE(password.isEmpty());
}

TEST(FileInformation, MaskUrlCredentials)
{
    struct Case
    {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"https://jo:secret@server/dir/a.nii", "https://****@server/dir/a.nii"},
        {"http://jo@server", "http://****@server"},
        {"http://server/a@b.nii", "http://server/a@b.nii"},
        {"http://server/get?u=a@b", "http://server/get?u=a@b"},
        {"/local/jo:secret@x.nii", "/local/jo:secret@x.nii"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileInformation::maskUrlCredentials(c.in), AString(c.out)) << c.in;
    }
}

TEST(FileInformation, RemovingARemoteNameIsRefusedWithoutItsPasswordInTheLog)
{
    LogManager::createLogManager();
    testing::internal::CaptureStderr();
    FileInformation info("http://jo:secret@server/a.nii");
    EXPECT_FALSE(info.remove());
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("Deleting remote file is not allowed: "), std::string::npos) << log;
    EXPECT_EQ(log.find("secret"), std::string::npos) << log;
    LogManager::deleteLogManager();
}

TEST(FileInformation, LocalQueriesAndRemove)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("lh.sulc.shape.gii");
    {
        QFile f(name);
        ASSERT_TRUE(f.open(QFile::WriteOnly));
        f.write("12345");
    }
    FileInformation info(name);
    EXPECT_TRUE(info.isLocalFile());
    EXPECT_TRUE(info.exists());
    EXPECT_TRUE(info.isFile());
    EXPECT_FALSE(info.isDirectory());
    EXPECT_EQ(info.size(), 5);
    EXPECT_TRUE(info.getLastModified().isValid());
    EXPECT_EQ(info.getPathName(), AString(dir.path()));
    EXPECT_EQ(info.getLastDirectory(), AString(QDir(dir.path()).dirName()));
    AString path;
    AString base;
    AString ext;
    info.getFileComponents(path, base, ext);
    EXPECT_EQ(path, AString(dir.path()));
    EXPECT_EQ(base, AString("lh.sulc"));
    EXPECT_EQ(ext, AString("shape.gii"));
    EXPECT_EQ(info.getFileNameFollowedByPathNameForGUI(), AString("lh.sulc.shape.gii (" + dir.path() + ")"));

    EXPECT_TRUE(info.remove());
    EXPECT_FALSE(QFile::exists(name));
    EXPECT_FALSE(FileInformation(name).remove());
    EXPECT_EQ(FileInformation(name).getCanonicalFilePath(), AString());
    EXPECT_EQ(FileInformation("bare.nii").getPathName(), AString("."));
}

TEST(FileInformation, PathAndNameConstructor)
{
    EXPECT_EQ(FileInformation("/data/sub", "../x.nii").getAbsoluteFilePath(), AString("/data/x.nii"));
    EXPECT_EQ(FileInformation("/data/sub", "/abs/y.nii").getAbsoluteFilePath(), AString("/abs/y.nii"));
    EXPECT_EQ(FileInformation("/data/sub", "z.nii").getAbsoluteFilePath(), AString("/data/sub/z.nii"));

    FileInformation relative("http://server/dir", "a.dscalar.nii");
    EXPECT_TRUE(relative.isRemoteFile());
    EXPECT_EQ(relative.getAbsoluteFilePath(), AString("http://server/dir/a.dscalar.nii"));
    FileInformation up("http://server/dir/sub/", "../b.nii");
    EXPECT_EQ(up.getAbsoluteFilePath(), AString("http://server/dir/b.nii"));
    FileInformation full("/local/dir", "https://other/c.nii");
    EXPECT_EQ(full.getAbsoluteFilePath(), AString("https://other/c.nii"));
}

TEST(FileInformation, StaticHelpers)
{
    EXPECT_EQ(FileInformation::assembleFileComponents("/", "a", "txt"), AString("/a.txt"));
    EXPECT_EQ(FileInformation::assembleFileComponents("/d", "a", ".txt"), AString("/d/a.txt"));
    EXPECT_EQ(FileInformation::assembleFileComponents("", "a", ""), AString("a"));
    EXPECT_EQ(FileInformation::assembleFileComponents("/", "a"), AString("//a"));
    EXPECT_EQ(FileInformation::assembleFileComponents("d/", "a"), AString("d//a"));

    EXPECT_EQ(FileInformation::replaceExtension("/d/brain.nii.gz", "dscalar.nii"), AString("/d/brain.dscalar.nii"));
    EXPECT_TRUE(FileInformation::replaceExtension("rel.func.gii", "shape.gii").startsWith("/"));

    EXPECT_EQ(FileInformation::cleanPath("a\\b\\..\\c"), AString("a/c"));
    EXPECT_EQ(FileInformation::cleanPath("/x//y/./z"), AString("/x/y/z"));

    EXPECT_EQ(FileInformation::fileSizeToStandardUnits(1000), AString("1000.00 Bytes"));
    EXPECT_EQ(FileInformation::fileSizeToStandardUnits(1001), AString("1.00 Kilobytes"));
    EXPECT_EQ(FileInformation::fileSizeToStandardUnits(1500000), AString("1.50 Megabytes"));
    EXPECT_EQ(FileInformation::fileSizeToStandardUnits(0), AString("0.00 Bytes"));

    const AString temp = SystemUtilities::getTempDirectory();
    EXPECT_EQ(FileInformation::createTemporaryFilePathName("/x/y/lh.nii"), temp + "/lh.nii");
    EXPECT_EQ(FileInformation::createTemporaryFilePathName("/x/y/"), temp + "/name_missing.tmp");
}

TEST(FileInformation, LocalCopyOfPossiblyRemoteName)
{
    EXPECT_EQ(FileInformation("http://server/get?file=a.dscalar.nii")
                  .getAsLocalAbsoluteFilePath("/out", DataFileTypeEnum::CONNECTIVITY_DENSE_SCALAR),
              AString("/out/get_file_a.dscalar.nii"));
    EXPECT_EQ(
        FileInformation("row.txt").getAsLocalAbsoluteFilePath("/out", DataFileTypeEnum::CONNECTIVITY_DENSE_SCALAR),
        AString("/out/row.dscalar.nii"));
    EXPECT_EQ(FileInformation("/in/row.txt").getAsLocalAbsoluteFilePath("/out", DataFileTypeEnum::UNKNOWN),
              AString("/in/row.txt"));
}

TEST(FileInformation, RemoteNameTestAgreesWithDataFile)
{
    const struct
    {
        const char* name;
        bool remote;
    } cases[] = {{"http://a/b", true}, {"https://a/b", true},    {"HTTPS://a/b", false},
                 {"ftp://a/b", false}, {"/tmp/http://x", false}, {"", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(FileInformation::isFileOnNetwork(c.name), c.remote) << c.name;
        EXPECT_EQ(DataFile::isFileOnNetwork(c.name), c.remote) << c.name;
        EXPECT_EQ(FileInformation(c.name).isRemoteFile(), c.remote) << c.name;
    }
}
