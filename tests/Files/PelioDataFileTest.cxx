#include <gtest/gtest.h>

#include <memory>
#include <new>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "DataFileContentInformation.h"
#include "DataFileException.h"
#include "FileIdentificationAttributes.h"
#include "GiftiMetaData.h"
#include "PelioDataFile.h"
#include "PelioDataFileHelper.h"
#include "SceneAttributes.h"
#include "SceneClass.h"

using namespace pelio;

namespace {
/// The least concrete data file: a kind, metadata, and a scene member of its own.
class TestDataFile : public PelioDataFile
{
public:
    explicit TestDataFile(const DataFileTypeEnum::Enum type) : PelioDataFile(type) {}
    void readFile(const AString& filename) override
    {
        if (m_failWithBadAlloc) {
            throw std::bad_alloc();
        }
        setFileName(filename);
    }
    void writeFile(const AString&) override {}
    bool isEmpty() const override { return true; }
    StructureEnum::Enum getStructure() const override { return StructureEnum::CORTEX_LEFT; }
    void setStructure(const StructureEnum::Enum) override {}
    GiftiMetaData* getFileMetaData() override { return &m_metadata; }
    const GiftiMetaData* getFileMetaData() const override { return &m_metadata; }

    int32_t m_extra = 0;
    bool m_failWithBadAlloc = false;

protected:
    void saveFileDataToScene(const SceneAttributes*, SceneClass* sceneClass) override
    {
        sceneClass->addInteger("m_extra", m_extra);
    }
    void restoreFileDataFromScene(const SceneAttributes*, const SceneClass* sceneClass) override
    {
        m_extra = sceneClass->getIntegerValue("m_extra", -1);
    }

private:
    GiftiMetaData m_metadata;
};

std::vector<std::pair<AString, AString>> contentLines(const PelioDataFile& file)
{
    DataFileContentInformation info;
    file.addToDataFileContentInformation(info);
    std::vector<std::pair<AString, AString>> lines;
    const QStringList texts = info.getInformationInString().split('\n', Qt::SkipEmptyParts);
    if (texts.isEmpty()) {
        return lines;
    }
    // Names are padded to one column width; the first line's value shows where it ends.
    int width = texts[0].indexOf(':') + 1;
    while ((width < texts[0].length()) && (texts[0][width] == ' ')) {
        width++;
    }
    for (const QString& line : texts) {
        QString name = line.left(width).trimmed();
        name.chop(1);
        lines.emplace_back(name, line.mid(width));
    }
    return lines;
}
} // namespace

TEST(PelioDataFile, DefaultNamesCountUpAcrossKinds)
{
    TestDataFile a(DataFileTypeEnum::METRIC);
    TestDataFile b(DataFileTypeEnum::PALETTE);
    const AString nameA = a.getFileName();
    ASSERT_TRUE(nameA.startsWith("untitled_"));
    ASSERT_TRUE(nameA.endsWith(".func.gii"));
    const int n = nameA.mid(9, nameA.indexOf('.') - 9).toInt();
    EXPECT_EQ(b.getFileName(), AString("untitled_" + AString::number(n + 1) + ".qp_palette"));
    // Naming marks the file modified.
    EXPECT_TRUE(a.isModified());
}

TEST(PelioDataFile, NamesWithoutExtensionAndPath)
{
    struct Case
    {
        DataFileTypeEnum::Enum type;
        const char* name;
        const char* noExtension;
        const char* noPathNoExtension;
    };
    const Case cases[] = {
        {DataFileTypeEnum::VOLUME, "/data/subj.nii.gz", "/data/subj", "subj"},
        {DataFileTypeEnum::METRIC, "lh.thickness.shape.gii", "lh.thickness", "lh.thickness"},
        {DataFileTypeEnum::SURFACE, "/tmp/a.b/file", "/tmp/a.b/file", "file"},
        {DataFileTypeEnum::SURFACE, "/tmp/file.txt", "/tmp/file", "file"},
        {DataFileTypeEnum::VOLUME, "/data/nii_files/brain.txt", "/data/nii_files/brain", "brain"},
        {DataFileTypeEnum::VOLUME, "brain.nii", "brain", "brain"},
        {DataFileTypeEnum::VOLUME, ".nii", ".nii", ".nii"},
        {DataFileTypeEnum::SURFACE, "plain", "plain", "plain"},
        {DataFileTypeEnum::SURFACE, ".hidden", ".hidden", ".hidden"},
        {DataFileTypeEnum::SURFACE, "C:\\dir\\x.y", "C:\\dir\\x", "x"},
        {DataFileTypeEnum::PALETTE, "dir/", "dir/", "dir/"},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        TestDataFile f(tc.type);
        f.setFileName(tc.name);
        EXPECT_EQ(f.getFileNameNoExtension(), AString(tc.noExtension));
        EXPECT_EQ(f.getFileNameNoPathNoExtension(), AString(tc.noPathNoExtension));
    }
}

TEST(PelioDataFile, ContentInformationLines)
{
    TestDataFile f(DataFileTypeEnum::METRIC);
    f.setFileName("a.nii");
    auto lines = contentLines(f);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].first, AString("Name"));
    EXPECT_EQ(lines[1].first, AString("WARNING EXTENSION"));
    EXPECT_EQ(lines[1].second, AString("Incorrect filename extension.  It should be \"func.gii\""));
    EXPECT_EQ(lines[2].first, AString("Type"));
    EXPECT_EQ(lines[3].first, AString("Structure"));

    f.setFileName("a.func.gii");
    f.getFileMetaData()->set("Zeta", "z");
    f.getFileMetaData()->set("Alpha", "a");
    lines = contentLines(f);
    std::vector<AString> names;
    for (const auto& l : lines) {
        names.push_back(l.first);
    }
    ASSERT_GE(names.size(), 6u);
    EXPECT_EQ(names[1], AString("Type"));
    EXPECT_EQ(names[3], AString("Metadata Start"));
    EXPECT_EQ(names.back(), AString("Metadata End"));
    const auto alpha = std::find(names.begin(), names.end(), AString("Alpha"));
    const auto zeta = std::find(names.begin(), names.end(), AString("Zeta"));
    ASSERT_NE(alpha, names.end());
    EXPECT_LT(alpha, zeta);
}

TEST(PelioDataFile, SceneSavesIdentificationAndSubclassData)
{
    SceneAttributes attributes(SceneTypeEnum::SCENE_TYPE_FULL, nullptr);
    TestDataFile f(DataFileTypeEnum::METRIC);
    f.getFileIdentificationAttributes()->setDisplayMode(FileIdentificationDisplayModeEnum::NEVER);
    f.m_extra = 7;
    std::unique_ptr<SceneClass> sc(f.saveToScene(&attributes, "file"));
    ASSERT_NE(sc, nullptr);
    EXPECT_EQ(sc->getClassName(), AString("PelioDataFile"));
    EXPECT_EQ(sc->getVersionNumber(), 1);
    ASSERT_NE(sc->getClass("m_fileIdentificationAttributes"), nullptr);

    TestDataFile g(DataFileTypeEnum::METRIC);
    g.restoreFromScene(&attributes, sc.get());
    EXPECT_EQ(g.getFileIdentificationAttributes()->getDisplayMode(), FileIdentificationDisplayModeEnum::NEVER);
    EXPECT_EQ(g.m_extra, 7);

    // No class: nothing changes.
    g.m_extra = 3;
    g.restoreFromScene(&attributes, nullptr);
    EXPECT_EQ(g.m_extra, 3);
    EXPECT_EQ(g.getFileIdentificationAttributes()->getDisplayMode(), FileIdentificationDisplayModeEnum::NEVER);

    // A class without the attributes still restores the subclass data.
    SceneClass bare("file", "PelioDataFile", 1);
    bare.addInteger("m_extra", 11);
    g.restoreFromScene(&attributes, &bare);
    EXPECT_EQ(g.m_extra, 11);
    EXPECT_EQ(g.getFileIdentificationAttributes()->getDisplayMode(), FileIdentificationDisplayModeEnum::OVERLAY);
}

TEST(PelioDataFile, IdentificationSupportFollowsKind)
{
    EXPECT_TRUE(TestDataFile(DataFileTypeEnum::METRIC).getFileIdentificationAttributes()->isSupported());
    EXPECT_TRUE(TestDataFile(DataFileTypeEnum::CONNECTIVITY_PARCEL).getFileIdentificationAttributes()->isSupported());
    EXPECT_FALSE(TestDataFile(DataFileTypeEnum::PALETTE).getFileIdentificationAttributes()->isSupported());
    EXPECT_FALSE(TestDataFile(DataFileTypeEnum::SURFACE).getFileIdentificationAttributes()->isSupported());
}

TEST(PelioDataFileHelper, ReadingOutOfMemoryBecomesAFileError)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const AString path = dir.filePath("big.func.gii");
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QByteArray(1500000, 'x'));
    out.close();

    const AString message = PelioDataFileHelper::createBadAllocExceptionMessage(path);
    const QStringList lines = message.split('\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], QString("Unable to allocate memory for reading the file."));
    EXPECT_EQ(lines[1], QString("File Size: 1.50 Megabytes"));
    EXPECT_TRUE(lines[2].isEmpty());
    EXPECT_TRUE(lines[3].startsWith("Note: "));
    EXPECT_EQ(PelioDataFileHelper::createBadAllocExceptionMessage(dir.filePath("missing")),
              AString("Unable to allocate memory for reading the file."));

    TestDataFile f(DataFileTypeEnum::METRIC);
    f.m_failWithBadAlloc = true;
    try {
        PelioDataFileHelper::readPelioDataFile(&f, path, false);
        FAIL() << "expected a file error";
    } catch (const DataFileException& e) {
        EXPECT_TRUE(e.whatString().contains("Unable to allocate memory"));
        EXPECT_TRUE(e.whatString().contains("big.func.gii"));
    }
    f.m_failWithBadAlloc = false;
    PelioDataFileHelper::readPelioDataFile(&f, path, true);
    EXPECT_EQ(f.getFileName(), path);
}
