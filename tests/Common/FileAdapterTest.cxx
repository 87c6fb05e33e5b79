#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include "FileAdapter.h"

using namespace pelio;

TEST(FileAdapter, OpensWritesAndRefusesSecondFile)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("out.txt");
    AString error;
    {
        FileAdapter adapter;
        QTextStream* stream = adapter.openQTextStreamForWritingFile(name, error);
        ASSERT_NE(stream, nullptr) << error.toStdString();
        EXPECT_TRUE(error.isEmpty());
        *stream << "hello " << 42;

        EXPECT_EQ(adapter.openQTextStreamForWritingFile(dir.filePath("other.txt"), error), nullptr);
        EXPECT_EQ(error, AString("A file named " + name + " is currently open with this FileAdapter"));
        adapter.close();
        adapter.close();
    }
    QFile f(name);
    ASSERT_TRUE(f.open(QFile::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("hello 42"));

    FileAdapter adapter;
    EXPECT_EQ(adapter.openQTextStreamForWritingFile("", error), nullptr);
    EXPECT_EQ(error, AString("Filename contains no characters."));
    const QString bad = dir.filePath("missing/dir/x.txt");
    EXPECT_EQ(adapter.openQTextStreamForWritingFile(bad, error), nullptr);
    EXPECT_TRUE(error.startsWith("Unable to open " + bad + " for writing: ")) << error.toStdString();
}
