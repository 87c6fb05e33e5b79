#include "DataFileTypeEnum.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QMovie>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <set>

#include "PelioLogger.h"

using namespace pelio;

namespace {
std::vector<AString> byteArraysToSortedUniqueTexts(const QList<QByteArray>& formats)
{
    std::set<AString> sorted;
    for (const QByteArray& format : formats) {
        sorted.insert(AString(QString::fromLatin1(format)));
    }
    return std::vector<AString>(sorted.begin(), sorted.end());
}

bool containsText(const std::vector<AString>& texts, const AString& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

bool endsWithDotExtension(const AString& fileName, const std::vector<AString>& extensions)
{
    for (const AString& ext : extensions) {
        if (fileName.endsWith("." + ext)) {
            return true;
        }
    }
    return false;
}

// The table can be rebuilt at run time (image plug-ins may appear), so it cannot
// live in a function-local static: a flag read without the lock, and the lock to
// build or rebuild it.
struct Tables
{
    DataFileTypeEnum::Table rows;
    EnumKeyIndex<AString> byOverlayTypeName;
};
std::mutex s_tableMutex;
std::atomic<bool> s_initializedFlag{false};
std::unique_ptr<Tables> s_tables;

DataFileTypeEnum::Table::CountedRow row(const DataFileTypeEnum::Enum value, const char* name, const char* guiName,
                                        const char* overlayTypeName, const bool usedWithOneStructure,
                                        std::vector<AString> extensions)
{
    DataFileTypeEnum::Extras extras;
    extras.overlayTypeName = overlayTypeName;
    extras.usedWithOneStructure = usedWithOneStructure;
    if (value == DataFileTypeEnum::IMAGE) {
        AString defaultWritableExtension;
        DataFileTypeEnum::getTavrinSupportedImageFileExtensions(extras.readExtensions, extras.writeExtensions,
                                                                defaultWritableExtension);
        std::set<AString> unionSet(extras.readExtensions.begin(), extras.readExtensions.end());
        unionSet.insert(extras.writeExtensions.begin(), extras.writeExtensions.end());
        extras.extensions.assign(unionSet.begin(), unionSet.end());
    } else {
        extras.extensions = std::move(extensions);
        extras.readExtensions = extras.extensions;
        extras.writeExtensions = extras.extensions;
    }
    extras.readFilter = DataFileTypeEnum::createQFileDialogNameFilter(guiName, extras.readExtensions);
    extras.writeFilter = DataFileTypeEnum::createQFileDialogNameFilter(guiName, extras.writeExtensions);
    return {value, name, guiName, std::move(extras)};
}

std::unique_ptr<Tables> buildTables()
{
    using E = DataFileTypeEnum;
    DataFileTypeEnum::Table rows = DataFileTypeEnum::Table::counted(
        {
            row(E::ANNOTATION, "ANNOTATION", "Annotation", "ANNOTATION", false, {"qp_annot"}),
            row(E::ANNOTATION_TEXT_SUBSTITUTION, "ANNOTATION_TEXT_SUBSTITUTION", "Annotation Text Substitution",
                "ANNOTATION TEXT SUBSTITUTION", false, {"qp_annsub.csv"}),
            row(E::BORDER, "BORDER", "Border", "BORDER", true, {"border", "qp_border"}),
            row(E::CONNECTIVITY_DENSE, "CONNECTIVITY_DENSE", "CIFTI - Dense", "CONNECTIVITY", false, {"dconn.nii"}),
            row(E::CONNECTIVITY_DENSE_DYNAMIC, "CONNECTIVITY_DENSE_DYNAMIC", "CIFTI - Dense Dynamic",
                "CONNECTIVITY DYNAMIC", false, {"dynconn.nii"}),
            row(E::CONNECTIVITY_DENSE_LABEL, "CONNECTIVITY_DENSE_LABEL", "CIFTI - Dense Label", "CIFTI LABELS", false,
                {"dlabel.nii"}),
            row(E::CONNECTIVITY_DENSE_PARCEL, "CONNECTIVITY_DENSE_PARCEL", "CIFTI - Dense Parcel", "CIFTI DENSE PARCEL",
                false, {"dpconn.nii"}),
            row(E::CONNECTIVITY_DENSE_SCALAR, "CONNECTIVITY_DENSE_SCALAR", "CIFTI - Dense Scalar", "CIFTI SCALARS",
                false, {"dscalar.nii"}),
            row(E::CONNECTIVITY_DENSE_SPARSE, "CONNECTIVITY_DENSE_SPARSE", "CIFTI - Dense Sparse",
                "CONNECTIVITY SPARSE", false, {"dconn.qpsparse"}),
            row(E::CONNECTIVITY_DENSE_TIME_SERIES, "CONNECTIVITY_DENSE_TIME_SERIES", "CIFTI - Dense Data Series",
                "DATA SERIES", false, {"dtseries.nii"}),
            row(E::CONNECTIVITY_FIBER_ORIENTATIONS_TEMPORARY, "CONNECTIVITY_FIBER_ORIENTATIONS_TEMPORARY",
                "CIFTI - Fiber Orientations TEMPORARY", "FIBER ORIENTATION TEMPORARY", false, {"fiberTEMP.nii"}),
            row(E::CONNECTIVITY_FIBER_TRAJECTORY_TEMPORARY, "CONNECTIVITY_FIBER_TRAJECTORY_TEMPORARY",
                "CIFTI - Fiber Trajectory TEMPORARY", "FIBER TRAJECTORY TEMPORARY", false, {"trajTEMP.qpsparse"}),
            row(E::CONNECTIVITY_FIBER_TRAJECTORY_MAPS, "CONNECTIVITY_FIBER_TRAJECTORY_MAPS",
                "CIFTI - Fiber Trajectory Maps", "FIBER TRAJECTORY Maps", false, {"trajMaps.qpsparse"}),
            row(E::CONNECTIVITY_PARCEL, "CONNECTIVITY_PARCEL", "CIFTI - Parcel", "CIFTI PARCEL", false, {"pconn.nii"}),
            row(E::CONNECTIVITY_PARCEL_DENSE, "CONNECTIVITY_PARCEL_DENSE", "CIFTI - Parcel Dense", "CIFTI PARCEL DENSE",
                false, {"pdconn.nii"}),
            row(E::CONNECTIVITY_PARCEL_DYNAMIC, "CONNECTIVITY_PARCEL_DYNAMIC", "CIFTI - Parcel Dynamic",
                "CIFTI PARCEL DYNAMIC", false, {"parcel_dynconn"}),
            row(E::CONNECTIVITY_PARCEL_LABEL, "CONNECTIVITY_PARCEL_LABEL", "CIFTI - Parcel Label", "CIFTI PARCEL LABEL",
                false, {"plabel.nii"}),
            row(E::CONNECTIVITY_PARCEL_SCALAR, "CONNECTIVITY_PARCEL_SCALAR", "CIFTI - Parcel Scalar",
                "CIFTI PARCEL SCALAR", false, {"pscalar.nii"}),
            row(E::CONNECTIVITY_PARCEL_SERIES, "CONNECTIVITY_PARCEL_SERIES", "CIFTI - Parcel Series",
                "CIFTI PARCEL SERIES", false, {"ptseries.nii"}),
            row(E::CONNECTIVITY_SCALAR_DATA_SERIES, "CONNECTIVITY_SCALAR_DATA_SERIES", "CIFTI - Scalar Data Series",
                "CIFTI SCALAR DATA SERIES", false, {"sdseries.nii"}),
            row(E::CZI_IMAGE_FILE, "CZI_IMAGE_FILE", "CZI Image", "CZI IMAGE", false, {"czi"}),
            row(E::FOCI, "FOCI", "Foci", "FOCI", false, {"foci", "qp_foci"}),
            row(E::HISTOLOGY_SLICES, "HISTOLOGY_SLICES", "Histology Slices", "HISTOLOGY_SLICES", false,
                {"metaczi", "meta-image"}),
            row(E::IMAGE, "IMAGE", "Image", "IMAGE", false, {}),
            row(E::LABEL, "LABEL", "Label", "LABEL", true, {"label.gii"}),
            row(E::META_VOLUME, "META_VOLUME", "MetaVolume", "META_VOLUME", false, {"meta-volume"}),
            row(E::METRIC, "METRIC", "Metric", "METRIC", true, {"func.gii", "shape.gii"}),
            row(E::METRIC_DYNAMIC, "METRIC_DYNAMIC", "Metric - Dynamic", "METRIC_DYNAMIC", true, {"func_dynconn"}),
            row(E::OME_ZARR_IMAGE_FILE, "OME_ZARR_IMAGE_FILE", "OME-ZARR Image File", "OME-ZARR", false,
                {"ome.zarr", "ome.zarr.zip"}),
            row(E::PALETTE, "PALETTE", "Palette", "PALETTE", false, {"qp_palette"}),
            row(E::RGBA, "RGBA", "RGBA", "RGBA", true, {"rgba.gii"}),
            row(E::SAMPLES, "SAMPLES", "Samples", "SAMPLES", false, {"qp_samples"}),
            row(E::SCENE, "SCENE", "Scene", "SCENE", false, {"scene", "qp_scene"}),
            row(E::SPECIFICATION, "SPECIFICATION", "Specification", "SPECIFICATION", false, {"spec", "qp_spec"}),
            row(E::SURFACE, "SURFACE", "Surface", "SURFACE", true, {"surf.gii"}),
            row(E::UNKNOWN, "UNKNOWN", "Unknown", "UNKNOWN", false, {"unknown"}),
            row(E::VOLUME, "VOLUME", "Volume", "VOLUME", false, {"nii", "nii.gz"}),
            row(E::VOLUME_DYNAMIC, "VOLUME_DYNAMIC", "Volume - Dynamic", "VOLUME DYNAMIC", false, {"vol_dynconn"}),
        },
        E::UNKNOWN);
    EnumKeyIndex<AString> byOverlay =
        rows.makeIndex([](const DataFileTypeEnum::Table::Row& r) { return r.extras.overlayTypeName; });
    return std::unique_ptr<Tables>(new Tables{std::move(rows), std::move(byOverlay)});
}
} // namespace

const DataFileTypeEnum::Table& DataFileTypeEnum::table()
{
    if (!s_initializedFlag.load(std::memory_order_acquire)) {
        std::lock_guard<std::mutex> lock(s_tableMutex);
        if (!s_initializedFlag.load(std::memory_order_relaxed)) {
            s_tables = buildTables();
            s_initializedFlag.store(true, std::memory_order_release);
        }
    }
    return s_tables->rows;
}

// Picks up image plug-ins that appeared since the table was built. No other
// thread may be using the class meanwhile.
void DataFileTypeEnum::reinitializeDataFileTypeEnums()
{
    std::lock_guard<std::mutex> lock(s_tableMutex);
    s_tables = buildTables();
    s_initializedFlag.store(true, std::memory_order_release);
}

// Older spec files tagged surfaces and volumes by sub-kind; those map to the
// plain kinds.
DataFileTypeEnum::Enum DataFileTypeEnum::fromName(const AString& name, bool* isValidOut)
{
    bool valid = false;
    Enum result = table().fromName(name, &valid);
    if (!valid) {
        AString replacement;
        if (name.startsWith("SURFACE_")) {
            result = SURFACE;
            replacement = "SURFACE";
        } else if (name.startsWith("VOLUME_")) {
            result = VOLUME;
            replacement = "VOLUME";
        }
        if (!replacement.isEmpty()) {
            valid = true;
            if (PelioLogIsWarning()) {
                PelioLogger::logger->log(
                    LogLevelEnum::WARNING,
                    "static DataFileTypeEnum::Enum pelio::DataFileTypeEnum::fromName(const AString &, bool *)",
                    "src/Common/DataFileTypeEnum", __LINE__,
                    "Obsolete spec file tag \"" + name + "\", replace with " + replacement);
            }
        }
    }
    if (isValidOut != nullptr) {
        *isValidOut = valid;
    }
    return result;
}

AString DataFileTypeEnum::toShortGuiName(Enum enumValue)
{
    AString text = toGuiName(enumValue);
    const AString temporary(" TEMPORARY");
    if (text.endsWith(temporary)) {
        text.chop(temporary.length());
    }
    return text;
}

AString DataFileTypeEnum::toOverlayTypeName(Enum enumValue)
{
    const Table::Row* row = table().find(enumValue);
    return (row != nullptr) ? row->extras.overlayTypeName : AString();
}

DataFileTypeEnum::Enum DataFileTypeEnum::fromOverlayTypeName(const AString& overlayTypeName, bool* isValidOut)
{
    table();
    return table().valueOf(table().findBy(s_tables->byOverlayTypeName, overlayTypeName), isValidOut);
}

void DataFileTypeEnum::getAllEnums(std::vector<Enum>& allEnums, const uint32_t options)
{
    allEnums.clear();
    for (const Table::Row& row : table().rows()) {
        uint32_t requiredBit = 0;
        switch (row.value) {
        case CONNECTIVITY_DENSE_DYNAMIC:
            requiredBit = INCLUDE_DENSE_DYNAMIC;
            break;
        case CONNECTIVITY_PARCEL_DYNAMIC:
            requiredBit = INCLUDE_PARCEL_DYNAMIC;
            break;
        case METRIC_DYNAMIC:
            requiredBit = INCLUDE_METRIC_DYNAMIC;
            break;
        case VOLUME_DYNAMIC:
            requiredBit = INCLUDE_VOLUME_DYNAMIC;
            break;
        case UNKNOWN:
            requiredBit = INCLUDE_UNKNOWN;
            break;
        default:
            break;
        }
        if ((requiredBit == 0) || ((options & requiredBit) != 0)) {
            allEnums.push_back(row.value);
        }
    }
}

AString DataFileTypeEnum::toQFileDialogFilterForReading(Enum enumValue)
{
    const Table::Row* row = table().find(enumValue);
    return (row != nullptr) ? row->extras.readFilter : AString();
}

AString DataFileTypeEnum::toQFileDialogFilterForWriting(Enum enumValue)
{
    const Table::Row* row = table().find(enumValue);
    return (row != nullptr) ? row->extras.writeFilter : AString();
}

DataFileTypeEnum::Enum DataFileTypeEnum::fromQFileDialogFilter(const AString& qFileDialogNameFilter, bool* isValidOut)
{
    Enum result = UNKNOWN;
    bool valid = false;
    for (const Table::Row& row : table().rows()) {
        if ((row.extras.readFilter == qFileDialogNameFilter) && (row.extras.writeFilter == qFileDialogNameFilter)) {
            result = row.value;
            valid = true;
            break;
        }
    }
    if (isValidOut != nullptr) {
        *isValidOut = valid;
    }
    return result;
}

DataFileTypeEnum::DialogFilterShowType DataFileTypeEnum::getDialogFilterShowType(Enum enumValue)
{
    // OME-Zarr data sets are directories.
    return (enumValue == OME_ZARR_IMAGE_FILE) ? DialogFilterShowType::SHOW_DIRECTORIES
                                              : DialogFilterShowType::SHOW_FILES;
}

AString DataFileTypeEnum::createQFileDialogNameFilter(const AString& label, const std::vector<AString>& extensions)
{
    AString filter = label + " Files (";
    for (size_t i = 0; i < extensions.size(); ++i) {
        if (i > 0) {
            filter += " ";
        }
        filter += "*." + extensions[i];
    }
    filter += ")";
    return filter;
}

bool DataFileTypeEnum::isFileUsedWithOneStructure(Enum enumValue)
{
    const Table::Row* row = table().find(enumValue);
    return (row != nullptr) && row->extras.usedWithOneStructure;
}

bool DataFileTypeEnum::isConnectivityDataType(Enum enumValue)
{
    return toName(enumValue).startsWith("CONNECTIVITY");
}

void DataFileTypeEnum::getAllConnectivityEnums(std::vector<Enum>& connectivityEnumsOut)
{
    connectivityEnumsOut.clear();
    for (const Table::Row& row : table().rows()) {
        if (row.name.startsWith("CONNECTIVITY")) {
            connectivityEnumsOut.push_back(row.value);
        }
    }
}

AString DataFileTypeEnum::toFileExtension(Enum enumValue)
{
    if (enumValue == IMAGE) {
        std::vector<AString> readable;
        std::vector<AString> writable;
        AString defaultWritable;
        getTavrinSupportedImageFileExtensions(readable, writable, defaultWritable);
        return defaultWritable;
    }
    const Table::Row* row = table().find(enumValue);
    if ((row != nullptr) && !row->extras.extensions.empty()) {
        return row->extras.extensions.front();
    }
    return AString();
}

std::vector<AString> DataFileTypeEnum::getAllFileExtensions(Enum enumValue)
{
    const Table::Row* row = table().find(enumValue);
    return (row != nullptr) ? row->extras.extensions : std::vector<AString>();
}

std::vector<AString> DataFileTypeEnum::getAllFileExtensionsForReading(Enum enumValue)
{
    const Table::Row* row = table().find(enumValue);
    return (row != nullptr) ? row->extras.readExtensions : std::vector<AString>();
}

std::vector<AString> DataFileTypeEnum::getAllFileExtensionsForWriting(Enum enumValue)
{
    const Table::Row* row = table().find(enumValue);
    return (row != nullptr) ? row->extras.writeExtensions : std::vector<AString>();
}

std::vector<AString> DataFileTypeEnum::toAllFileExtensions(Enum enumValue)
{
    if (enumValue == IMAGE) {
        std::vector<AString> readable;
        std::vector<AString> writable;
        AString defaultWritable;
        getTavrinSupportedImageFileExtensions(readable, writable, defaultWritable);
        std::set<AString> unionSet(readable.begin(), readable.end());
        unionSet.insert(writable.begin(), writable.end());
        return std::vector<AString>(unionSet.begin(), unionSet.end());
    }
    return getAllFileExtensions(enumValue);
}

std::vector<AString> DataFileTypeEnum::getFilesExtensionsForEveryFile(const bool includeDynamicAndSparseFlag)
{
    std::vector<AString> allExtensions;
    for (const Table::Row& row : table().rows()) {
        switch (row.value) {
        case UNKNOWN:
            continue;
        case CONNECTIVITY_DENSE_DYNAMIC:
        case CONNECTIVITY_DENSE_SPARSE:
        case CONNECTIVITY_PARCEL_DYNAMIC:
        case METRIC_DYNAMIC:
        case VOLUME_DYNAMIC:
            if (!includeDynamicAndSparseFlag) {
                continue;
            }
            break;
        default:
            break;
        }
        allExtensions.insert(allExtensions.end(), row.extras.extensions.begin(), row.extras.extensions.end());
    }
    return allExtensions;
}

std::vector<AString> DataFileTypeEnum::getWildCardMatching(Enum enumValue)
{
    std::vector<AString> patterns;
    for (const AString& ext : getAllFileExtensions(enumValue)) {
        patterns.push_back("*." + ext);
    }
    return patterns;
}

// The directory lister matches the patterns without regard to case.
std::vector<AString> DataFileTypeEnum::getFilesInDirectory(Enum enumValue, const AString& directoryPath)
{
    std::vector<AString> filePaths;
    QDir directory(directoryPath);
    if (directoryPath.isEmpty() || !directory.exists()) {
        return filePaths;
    }
    QStringList nameFilters;
    for (const AString& pattern : getWildCardMatching(enumValue)) {
        nameFilters.append(pattern);
    }
    const QFileInfoList entries = directory.entryInfoList(nameFilters, QDir::Files, QDir::NoSort);
    for (const QFileInfo& entry : entries) {
        filePaths.push_back(entry.absoluteFilePath());
    }
    return filePaths;
}

AString DataFileTypeEnum::addFileExtensionIfMissing(const AString& fileName, Enum enumValue)
{
    if (endsWithDotExtension(fileName, getAllFileExtensionsForWriting(enumValue))) {
        return fileName;
    }
    return fileName + "." + toFileExtension(enumValue);
}

bool DataFileTypeEnum::isValidFileExtension(const AString& fileName, Enum enumValue)
{
    return endsWithDotExtension(fileName, getAllFileExtensions(enumValue));
}

// The name's extension is found as the path class finds it: the first known
// (possibly multi-part) extension that ends the file part, else the text after
// the last dot.
bool DataFileTypeEnum::isValidWriteFileExtension(const AString& fileName, Enum enumValue)
{
    const AString filePart = QFileInfo(fileName).fileName();
    AString extension;
    bool found = false;
    for (const AString& ext : getFilesExtensionsForEveryFile(true)) {
        if (filePart.endsWith(ext)) {
            extension = ext;
            found = true;
            break;
        }
    }
    if (!found) {
        const int32_t dotIndex = filePart.lastIndexOf('.');
        if (dotIndex >= 0) {
            extension = filePart.mid(dotIndex + 1);
        }
    }
    return containsText(getAllFileExtensionsForWriting(enumValue), extension);
}

// First match in table order wins, so the multi-part CIFTI extensions are
// tried before the plain volume one.
DataFileTypeEnum::Enum DataFileTypeEnum::fromFileExtension(const AString& fileName, bool* isValidOut)
{
    Enum result = UNKNOWN;
    bool valid = false;
    for (const Table::Row& row : table().rows()) {
        if (endsWithDotExtension(fileName, row.extras.extensions)) {
            result = row.value;
            valid = true;
            break;
        }
    }
    if (isValidOut != nullptr) {
        *isValidOut = valid;
    }
    return result;
}

void DataFileTypeEnum::getQtSupportedImageFileExtensions(std::vector<AString>& readableExtensionsOut,
                                                         std::vector<AString>& writableExtensionsOut)
{
    readableExtensionsOut = byteArraysToSortedUniqueTexts(QImageReader::supportedImageFormats());
    writableExtensionsOut = byteArraysToSortedUniqueTexts(QImageWriter::supportedImageFormats());
}

void DataFileTypeEnum::getTavrinSupportedImageFileExtensions(std::vector<AString>& readableExtensionsOut,
                                                             std::vector<AString>& writableExtensionsOut,
                                                             AString& defaultWritableExtensionOut)
{
    readableExtensionsOut.clear();
    writableExtensionsOut.clear();
    defaultWritableExtensionOut.clear();

    std::vector<AString> toolkitReadable;
    std::vector<AString> toolkitWritable;
    getQtSupportedImageFileExtensions(toolkitReadable, toolkitWritable);

    // Already in code-unit order.
    const std::vector<AString> ownExtensions{"bmp", "gif", "jp2", "jpeg", "jpg", "png", "ppm", "tif", "tiff"};
    for (const AString& ext : ownExtensions) {
        if (containsText(toolkitReadable, ext)) {
            readableExtensionsOut.push_back(ext);
        }
        if (containsText(toolkitWritable, ext)) {
            writableExtensionsOut.push_back(ext);
        }
    }

    if (!writableExtensionsOut.empty()) {
        for (const char* preferred : {"png", "jpg", "jpeg", "tiff", "tif"}) {
            if (containsText(writableExtensionsOut, preferred)) {
                defaultWritableExtensionOut = preferred;
                break;
            }
        }
        if (defaultWritableExtensionOut.isEmpty()) {
            defaultWritableExtensionOut = writableExtensionsOut.front();
        }
    }
}

void DataFileTypeEnum::getSaveQFileDialogImageFilters(std::vector<AString>& imageFiltersOut,
                                                      AString& defaultImageFilterOut)
{
    imageFiltersOut.clear();
    defaultImageFilterOut.clear();

    std::vector<AString> readable;
    std::vector<AString> writable;
    AString defaultWritable;
    getTavrinSupportedImageFileExtensions(readable, writable, defaultWritable);

    const AString imageGuiName = toGuiName(IMAGE);
    for (const AString& ext : writable) {
        const AString filter = createQFileDialogNameFilter(ext.toUpper() + " " + imageGuiName, {ext});
        imageFiltersOut.push_back(filter);
        if (ext == defaultWritable) {
            defaultImageFilterOut = filter;
        }
    }
    if (defaultImageFilterOut.isEmpty() && !imageFiltersOut.empty()) {
        defaultImageFilterOut = imageFiltersOut.front();
    }
}

void DataFileTypeEnum::getQtSupportedMovieFileExtensions(std::vector<AString>& movieExtensionsOut)
{
    movieExtensionsOut = byteArraysToSortedUniqueTexts(QMovie::supportedFormats());
}
