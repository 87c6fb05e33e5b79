#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>

#include <algorithm>
#include <set>

#include "DataFileTypeEnum.h"
#include "LogManager.h"
#include "PelioLogger.h"

using namespace pelio;

namespace {
bool contains(const std::vector<AString>& texts, const char* text)
{
    return std::find(texts.begin(), texts.end(), AString(text)) != texts.end();
}

/// The nine own image extensions that the toolkit names, as the class must see them.
std::vector<AString> toolkitImageExtensions(const QList<QByteArray>& formats)
{
    std::vector<AString> result;
    for (const char* ext : {"bmp", "gif", "jp2", "jpeg", "jpg", "png", "ppm", "tif", "tiff"}) {
        if (formats.contains(QByteArray(ext))) {
            result.push_back(ext);
        }
    }
    return result;
}
} // namespace

TEST(DataFileTypeEnum, TableInvariants)
{
    std::vector<DataFileTypeEnum::Enum> all;
    DataFileTypeEnum::getAllEnums(all, 31);
    ASSERT_EQ(all.size(), 38u);
    std::set<AString> names;
    for (size_t i = 0; i < all.size(); ++i) {
        const DataFileTypeEnum::Enum e = all[i];
        EXPECT_EQ(static_cast<size_t>(e), i);
        EXPECT_EQ(DataFileTypeEnum::toIntegerCode(e), static_cast<int32_t>(i));
        bool valid = false;
        EXPECT_EQ(DataFileTypeEnum::fromName(DataFileTypeEnum::toName(e), &valid), e);
        EXPECT_TRUE(valid);
        EXPECT_EQ(DataFileTypeEnum::fromIntegerCode(static_cast<int32_t>(i), &valid), e);
        EXPECT_TRUE(valid);
        names.insert(DataFileTypeEnum::toName(e));
        const bool connectivity = (i >= 3 && i <= 19);
        EXPECT_EQ(DataFileTypeEnum::isConnectivityDataType(e), connectivity) << i;
        if (e != DataFileTypeEnum::IMAGE) {
            // Every fixed extension maps back to its own kind.
            for (const AString& ext : DataFileTypeEnum::getAllFileExtensions(e)) {
                EXPECT_EQ(DataFileTypeEnum::fromFileExtension("/d/x." + ext), e) << ext.toStdString();
            }
            EXPECT_EQ(DataFileTypeEnum::toFileExtension(e), DataFileTypeEnum::getAllFileExtensions(e).front());
        }
    }
    EXPECT_EQ(names.size(), 38u);

    std::vector<DataFileTypeEnum::Enum> connectivity;
    DataFileTypeEnum::getAllConnectivityEnums(connectivity);
    EXPECT_EQ(connectivity.size(), 17u);

    // Spot values
    EXPECT_EQ(DataFileTypeEnum::toGuiName(DataFileTypeEnum::CONNECTIVITY_DENSE_TIME_SERIES),
              AString("CIFTI - Dense Data Series"));
    EXPECT_EQ(DataFileTypeEnum::toOverlayTypeName(DataFileTypeEnum::CONNECTIVITY_FIBER_TRAJECTORY_MAPS),
              AString("FIBER TRAJECTORY Maps"));
    EXPECT_EQ(DataFileTypeEnum::toIntegerCode(DataFileTypeEnum::UNKNOWN), 35);
    int oneStructure = 0;
    for (DataFileTypeEnum::Enum e : all) {
        oneStructure += DataFileTypeEnum::isFileUsedWithOneStructure(e) ? 1 : 0;
    }
    EXPECT_EQ(oneStructure, 6);
    EXPECT_TRUE(DataFileTypeEnum::isFileUsedWithOneStructure(DataFileTypeEnum::METRIC_DYNAMIC));
    EXPECT_EQ(DataFileTypeEnum::toShortGuiName(DataFileTypeEnum::CONNECTIVITY_FIBER_ORIENTATIONS_TEMPORARY),
              AString("CIFTI - Fiber Orientations"));
    EXPECT_EQ(DataFileTypeEnum::toShortGuiName(DataFileTypeEnum::CONNECTIVITY_DENSE), AString("CIFTI - Dense"));
    EXPECT_EQ(DataFileTypeEnum::fromOverlayTypeName("CIFTI SCALARS"), DataFileTypeEnum::CONNECTIVITY_DENSE_SCALAR);
}

TEST(DataFileTypeEnum, KindFromFileName)
{
    const struct
    {
        const char* fileName;
        DataFileTypeEnum::Enum expected;
        bool valid;
    } cases[] = {
        {"/data/lh.surf.gii", DataFileTypeEnum::SURFACE, true},
        {"rest.dtseries.nii", DataFileTypeEnum::CONNECTIVITY_DENSE_TIME_SERIES, true},
        {"x.pdconn.nii", DataFileTypeEnum::CONNECTIVITY_PARCEL_DENSE, true},
        {"x.dconn.nii", DataFileTypeEnum::CONNECTIVITY_DENSE, true},
        {"dconn.nii", DataFileTypeEnum::VOLUME, true},
        {".dconn.nii", DataFileTypeEnum::CONNECTIVITY_DENSE, true},
        {"anat.nii.gz", DataFileTypeEnum::VOLUME, true},
        {"a.func.gii", DataFileTypeEnum::METRIC, true},
        {"a.shape.gii", DataFileTypeEnum::METRIC, true},
        {"a.ome.zarr.zip", DataFileTypeEnum::OME_ZARR_IMAGE_FILE, true},
        {"a.metaczi", DataFileTypeEnum::HISTOLOGY_SLICES, true},
        {"a.czi", DataFileTypeEnum::CZI_IMAGE_FILE, true},
        {"a.unknown", DataFileTypeEnum::UNKNOWN, true},
        {"x.NII", DataFileTypeEnum::UNKNOWN, false},
        {"x.Surf.gii", DataFileTypeEnum::UNKNOWN, false},
        {"nii", DataFileTypeEnum::UNKNOWN, false},
        {"", DataFileTypeEnum::UNKNOWN, false},
        {"x.nii ", DataFileTypeEnum::UNKNOWN, false},
    };
    for (const auto& c : cases) {
        bool valid = !c.valid;
        EXPECT_EQ(DataFileTypeEnum::fromFileExtension(c.fileName, &valid), c.expected) << c.fileName;
        EXPECT_EQ(valid, c.valid) << c.fileName;
    }
}

TEST(DataFileTypeEnum, FailedLookupsGiveUnknownAndObsoleteTagsAreAccepted)
{
    if (PelioLogger::logger == nullptr) {
        LogManager::createLogManager();
    }
    PelioLogger::logger->setLevel(LogLevelEnum::ALL);
    bool valid = true;
    EXPECT_EQ(DataFileTypeEnum::fromIntegerCode(38, &valid), DataFileTypeEnum::UNKNOWN);
    EXPECT_FALSE(valid);
    EXPECT_EQ(DataFileTypeEnum::fromIntegerCode(-1, &valid), DataFileTypeEnum::UNKNOWN);
    EXPECT_FALSE(valid);
    EXPECT_EQ(DataFileTypeEnum::fromIntegerCode(35, &valid), DataFileTypeEnum::UNKNOWN);
    EXPECT_TRUE(valid);
    EXPECT_EQ(DataFileTypeEnum::fromName("surface", &valid), DataFileTypeEnum::UNKNOWN);
    EXPECT_FALSE(valid);
    EXPECT_EQ(DataFileTypeEnum::fromOverlayTypeName("nothing", &valid), DataFileTypeEnum::UNKNOWN);
    EXPECT_FALSE(valid);

    testing::internal::CaptureStderr();
    EXPECT_EQ(DataFileTypeEnum::fromName("VOLUME_DYNAMIC", &valid), DataFileTypeEnum::VOLUME_DYNAMIC);
    EXPECT_TRUE(valid);
    EXPECT_TRUE(testing::internal::GetCapturedStderr().empty());

    testing::internal::CaptureStderr();
    EXPECT_EQ(DataFileTypeEnum::fromName("SURFACE_FIDUCIAL", &valid), DataFileTypeEnum::SURFACE);
    EXPECT_TRUE(valid);
    EXPECT_EQ(DataFileTypeEnum::fromName("VOLUME_ANATOMY", &valid), DataFileTypeEnum::VOLUME);
    EXPECT_TRUE(valid);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("WARNING: Obsolete spec file tag \"SURFACE_FIDUCIAL\", replace with SURFACE"), std::string::npos)
        << log;
    EXPECT_NE(log.find("WARNING: Obsolete spec file tag \"VOLUME_ANATOMY\", replace with VOLUME"), std::string::npos);
    PelioLogger::logger->setLevel(LogLevelEnum::CONFIG);
}

TEST(DataFileTypeEnum, ListingsAndMasks)
{
    std::vector<DataFileTypeEnum::Enum> listed{DataFileTypeEnum::IMAGE};
    DataFileTypeEnum::getAllEnums(listed);
    EXPECT_EQ(listed.size(), 33u);
    for (auto e : {DataFileTypeEnum::CONNECTIVITY_DENSE_DYNAMIC, DataFileTypeEnum::CONNECTIVITY_PARCEL_DYNAMIC,
                   DataFileTypeEnum::METRIC_DYNAMIC, DataFileTypeEnum::VOLUME_DYNAMIC, DataFileTypeEnum::UNKNOWN}) {
        EXPECT_EQ(std::count(listed.begin(), listed.end(), e), 0);
    }
    DataFileTypeEnum::getAllEnums(listed, 15);
    EXPECT_EQ(listed.size(), 37u);
    DataFileTypeEnum::getAllEnums(listed, DataFileTypeEnum::INCLUDE_UNKNOWN);
    EXPECT_EQ(listed.size(), 34u);

    const std::vector<AString> common = DataFileTypeEnum::getFilesExtensionsForEveryFile(false);
    const std::vector<AString> all = DataFileTypeEnum::getFilesExtensionsForEveryFile(true);
    EXPECT_FALSE(contains(common, "dconn.qpsparse"));
    EXPECT_FALSE(contains(common, "vol_dynconn"));
    EXPECT_FALSE(contains(common, "unknown"));
    EXPECT_TRUE(contains(all, "dconn.qpsparse"));
    EXPECT_TRUE(contains(all, "vol_dynconn"));
    EXPECT_FALSE(contains(all, "unknown"));
    // Table order: the CIFTI extensions come before the plain volume one.
    const auto dconn = std::find(all.begin(), all.end(), AString("dconn.nii"));
    const auto nii = std::find(all.begin(), all.end(), AString("nii"));
    EXPECT_LT(dconn, nii);
    EXPECT_EQ(all.front(), AString("qp_annot"));
}

TEST(DataFileTypeEnum, DialogFiltersAndExtensions)
{
    EXPECT_EQ(DataFileTypeEnum::toQFileDialogFilterForReading(DataFileTypeEnum::ANNOTATION_TEXT_SUBSTITUTION),
              AString("Annotation Text Substitution Files (*.qp_annsub.csv)"));
    EXPECT_EQ(DataFileTypeEnum::toQFileDialogFilterForReading(DataFileTypeEnum::HISTOLOGY_SLICES),
              AString("Histology Slices Files (*.metaczi *.meta-image)"));
    EXPECT_EQ(DataFileTypeEnum::toQFileDialogFilterForWriting(DataFileTypeEnum::SPECIFICATION),
              AString("Specification Files (*.spec *.qp_spec)"));
    EXPECT_EQ(DataFileTypeEnum::createQFileDialogNameFilter("Empty", {}), AString("Empty Files ()"));

    bool valid = false;
    EXPECT_EQ(DataFileTypeEnum::fromQFileDialogFilter("Volume Files (*.nii *.nii.gz)", &valid),
              DataFileTypeEnum::VOLUME);
    EXPECT_TRUE(valid);
    EXPECT_EQ(DataFileTypeEnum::fromQFileDialogFilter("Volume Files (*.nii)", &valid), DataFileTypeEnum::UNKNOWN);
    EXPECT_FALSE(valid);

    EXPECT_EQ(DataFileTypeEnum::getWildCardMatching(DataFileTypeEnum::VOLUME),
              (std::vector<AString>{"*.nii", "*.nii.gz"}));
    EXPECT_EQ(DataFileTypeEnum::toFileExtension(DataFileTypeEnum::CZI_IMAGE_FILE), AString("czi"));

    EXPECT_EQ(DataFileTypeEnum::addFileExtensionIfMissing("brain", DataFileTypeEnum::VOLUME), AString("brain.nii"));
    EXPECT_EQ(DataFileTypeEnum::addFileExtensionIfMissing("brain.nii.gz", DataFileTypeEnum::VOLUME),
              AString("brain.nii.gz"));
    EXPECT_EQ(DataFileTypeEnum::addFileExtensionIfMissing("brain.NII", DataFileTypeEnum::VOLUME),
              AString("brain.NII.nii"));

    EXPECT_TRUE(DataFileTypeEnum::isValidFileExtension("a.qp_spec", DataFileTypeEnum::SPECIFICATION));
    EXPECT_FALSE(DataFileTypeEnum::isValidFileExtension("aspec", DataFileTypeEnum::SPECIFICATION));
    // The write test takes the name's full known extension, so a dense file is
    // not accepted as a volume even though it ends in ".nii".
    EXPECT_TRUE(DataFileTypeEnum::isValidWriteFileExtension("/d/a.nii.gz", DataFileTypeEnum::VOLUME));
    EXPECT_FALSE(DataFileTypeEnum::isValidWriteFileExtension("/d/a.dconn.nii", DataFileTypeEnum::VOLUME));
    EXPECT_TRUE(DataFileTypeEnum::isValidWriteFileExtension("/d/a.dconn.nii", DataFileTypeEnum::CONNECTIVITY_DENSE));
    EXPECT_FALSE(DataFileTypeEnum::isValidWriteFileExtension("/d/a", DataFileTypeEnum::VOLUME));

    EXPECT_EQ(DataFileTypeEnum::getDialogFilterShowType(DataFileTypeEnum::OME_ZARR_IMAGE_FILE),
              DataFileTypeEnum::DialogFilterShowType::SHOW_DIRECTORIES);
    EXPECT_EQ(DataFileTypeEnum::getDialogFilterShowType(DataFileTypeEnum::VOLUME),
              DataFileTypeEnum::DialogFilterShowType::SHOW_FILES);
}

TEST(DataFileTypeEnum, ImageKindFollowsToolkitPlugins)
{
    const std::vector<AString> readable = toolkitImageExtensions(QImageReader::supportedImageFormats());
    const std::vector<AString> writable = toolkitImageExtensions(QImageWriter::supportedImageFormats());
    ASSERT_TRUE(contains(writable, "png")) << "the toolkit always writes PNG";

    std::vector<AString> ownReadable;
    std::vector<AString> ownWritable;
    AString defaultWritable("stale");
    DataFileTypeEnum::getTavrinSupportedImageFileExtensions(ownReadable, ownWritable, defaultWritable);
    EXPECT_EQ(ownReadable, readable);
    EXPECT_EQ(ownWritable, writable);
    EXPECT_EQ(defaultWritable, AString("png"));

    std::set<AString> unionSet(readable.begin(), readable.end());
    unionSet.insert(writable.begin(), writable.end());
    const std::vector<AString> expectedAll(unionSet.begin(), unionSet.end());
    EXPECT_EQ(DataFileTypeEnum::getAllFileExtensions(DataFileTypeEnum::IMAGE), expectedAll);
    EXPECT_EQ(DataFileTypeEnum::toAllFileExtensions(DataFileTypeEnum::IMAGE), expectedAll);
    EXPECT_EQ(DataFileTypeEnum::getAllFileExtensionsForWriting(DataFileTypeEnum::IMAGE), writable);
    EXPECT_EQ(DataFileTypeEnum::toFileExtension(DataFileTypeEnum::IMAGE), AString("png"));
    EXPECT_EQ(DataFileTypeEnum::toQFileDialogFilterForReading(DataFileTypeEnum::IMAGE),
              DataFileTypeEnum::createQFileDialogNameFilter("Image", readable));
    EXPECT_EQ(DataFileTypeEnum::fromFileExtension("shot.png"), DataFileTypeEnum::IMAGE);

    std::vector<AString> filters;
    AString defaultFilter;
    DataFileTypeEnum::getSaveQFileDialogImageFilters(filters, defaultFilter);
    EXPECT_EQ(filters.size(), writable.size());
    EXPECT_EQ(defaultFilter, AString("PNG Image Files (*.png)"));
    EXPECT_TRUE(contains(filters, "PNG Image Files (*.png)"));

    EXPECT_EQ(DataFileTypeEnum::addFileExtensionIfMissing("shot", DataFileTypeEnum::IMAGE), AString("shot.png"));
    for (const AString& ext : readable) {
        if (!contains(writable, ext.toLatin1().constData())) {
            // Read-only formats are completed with the default writable one.
            EXPECT_EQ(DataFileTypeEnum::addFileExtensionIfMissing("a." + ext, DataFileTypeEnum::IMAGE),
                      AString("a." + ext + ".png"));
        }
    }

    // Rebuilding gives the same table, with codes again from 0.
    DataFileTypeEnum::reinitializeDataFileTypeEnums();
    EXPECT_EQ(DataFileTypeEnum::toIntegerCode(DataFileTypeEnum::ANNOTATION), 0);
    EXPECT_EQ(DataFileTypeEnum::toIntegerCode(DataFileTypeEnum::VOLUME_DYNAMIC), 37);
    EXPECT_EQ(DataFileTypeEnum::getAllFileExtensions(DataFileTypeEnum::IMAGE), expectedAll);

    std::vector<AString> movies;
    DataFileTypeEnum::getQtSupportedMovieFileExtensions(movies);
    EXPECT_TRUE(std::is_sorted(movies.begin(), movies.end()));
}

TEST(DataFileTypeEnum, FilesInDirectory)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* name : {"a.nii", "b.NII.GZ", "c.dconn.nii", "d.surf.gii", "e.ome.zarr.zip"}) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir("f.ome.zarr"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("g.nii"));

    auto sortedNames = [](std::vector<AString> paths) {
        std::vector<AString> names;
        for (const AString& p : paths) {
            EXPECT_TRUE(QDir::isAbsolutePath(p));
            names.push_back(QFileInfo(p).fileName());
        }
        std::sort(names.begin(), names.end());
        return names;
    };
    EXPECT_EQ(sortedNames(DataFileTypeEnum::getFilesInDirectory(DataFileTypeEnum::VOLUME, dir.path())),
              (std::vector<AString>{"a.nii", "b.NII.GZ", "c.dconn.nii"}));
    EXPECT_EQ(sortedNames(DataFileTypeEnum::getFilesInDirectory(DataFileTypeEnum::OME_ZARR_IMAGE_FILE, dir.path())),
              (std::vector<AString>{"e.ome.zarr.zip"}));
    EXPECT_TRUE(DataFileTypeEnum::getFilesInDirectory(DataFileTypeEnum::VOLUME, dir.filePath("missing")).empty());
}
