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

#include "EnumLookupHelper.h"
#include "PelioLogger.h"

using namespace pelio;

namespace {
// The table can be rebuilt at run time, so it cannot live in a function-local
// static: a flag read without the lock, and the lock to build or rebuild it.
std::mutex s_tableMutex;
std::atomic<bool> s_initializedFlag{false};
std::unique_ptr<std::vector<DataFileTypeEnum>> s_enumData;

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
} // namespace

DataFileTypeEnum::DataFileTypeEnum(Enum enumValue, int32_t integerCode, const AString& name, const AString& guiName,
                                   const AString& overlayTypeName, bool usedWithOneStructure,
                                   const AString& extensionOne, const AString& extensionTwo,
                                   const AString& extensionThree, const AString& extensionFour)
    : enumValue(enumValue), integerCode(integerCode), name(name), guiName(guiName), overlayTypeName(overlayTypeName),
      usedWithOneStructure(usedWithOneStructure)
{
    for (const AString& ext : {extensionOne, extensionTwo, extensionThree, extensionFour}) {
        if (!ext.isEmpty()) {
            extensions.push_back(ext);
        }
    }
    if (enumValue == IMAGE) {
        AString defaultWritableExtension;
        getTavrinSupportedImageFileExtensions(readExtensions, writeExtensions, defaultWritableExtension);
        std::set<AString> unionSet(readExtensions.begin(), readExtensions.end());
        unionSet.insert(writeExtensions.begin(), writeExtensions.end());
        extensions.assign(unionSet.begin(), unionSet.end());
    } else {
        readExtensions = extensions;
        writeExtensions = extensions;
    }
    readFilter = createQFileDialogNameFilter(guiName, readExtensions);
    writeFilter = createQFileDialogNameFilter(guiName, writeExtensions);
}

DataFileTypeEnum::~DataFileTypeEnum() = default;

std::vector<DataFileTypeEnum>* DataFileTypeEnum::buildTable()
{
    auto* table = new std::vector<DataFileTypeEnum>();
    table->reserve(VOLUME_DYNAMIC + 1);
    int32_t integerCodeGenerator = 0;
    auto addRow = [&](Enum e, const char* n, const char* g, const char* o, bool one, const char* x1, const char* x2,
                      const char* x3, const char* x4) {
        table->push_back(DataFileTypeEnum(e, integerCodeGenerator++, n, g, o, one, x1, x2, x3, x4));
    };
    addRow(ANNOTATION, "ANNOTATION", "Annotation", "ANNOTATION", false, "qp_annot", "", "", "");
    addRow(ANNOTATION_TEXT_SUBSTITUTION, "ANNOTATION_TEXT_SUBSTITUTION", "Annotation Text Substitution",
           "ANNOTATION TEXT SUBSTITUTION", false, "qp_annsub.csv", "", "", "");
    addRow(BORDER, "BORDER", "Border", "BORDER", true, "border", "qp_border", "", "");
    addRow(CONNECTIVITY_DENSE, "CONNECTIVITY_DENSE", "CIFTI - Dense", "CONNECTIVITY", false, "dconn.nii", "", "", "");
    addRow(CONNECTIVITY_DENSE_DYNAMIC, "CONNECTIVITY_DENSE_DYNAMIC", "CIFTI - Dense Dynamic", "CONNECTIVITY DYNAMIC",
           false, "dynconn.nii", "", "", "");
    addRow(CONNECTIVITY_DENSE_LABEL, "CONNECTIVITY_DENSE_LABEL", "CIFTI - Dense Label", "CIFTI LABELS", false,
           "dlabel.nii", "", "", "");
    addRow(CONNECTIVITY_DENSE_PARCEL, "CONNECTIVITY_DENSE_PARCEL", "CIFTI - Dense Parcel", "CIFTI DENSE PARCEL", false,
           "dpconn.nii", "", "", "");
    addRow(CONNECTIVITY_DENSE_SCALAR, "CONNECTIVITY_DENSE_SCALAR", "CIFTI - Dense Scalar", "CIFTI SCALARS", false,
           "dscalar.nii", "", "", "");
    addRow(CONNECTIVITY_DENSE_SPARSE, "CONNECTIVITY_DENSE_SPARSE", "CIFTI - Dense Sparse", "CONNECTIVITY SPARSE", false,
           "dconn.qpsparse", "", "", "");
    addRow(CONNECTIVITY_DENSE_TIME_SERIES, "CONNECTIVITY_DENSE_TIME_SERIES", "CIFTI - Dense Data Series", "DATA SERIES",
           false, "dtseries.nii", "", "", "");
    addRow(CONNECTIVITY_FIBER_ORIENTATIONS_TEMPORARY, "CONNECTIVITY_FIBER_ORIENTATIONS_TEMPORARY",
           "CIFTI - Fiber Orientations TEMPORARY", "FIBER ORIENTATION TEMPORARY", false, "fiberTEMP.nii", "", "", "");
    addRow(CONNECTIVITY_FIBER_TRAJECTORY_TEMPORARY, "CONNECTIVITY_FIBER_TRAJECTORY_TEMPORARY",
           "CIFTI - Fiber Trajectory TEMPORARY", "FIBER TRAJECTORY TEMPORARY", false, "trajTEMP.qpsparse", "", "", "");
    addRow(CONNECTIVITY_FIBER_TRAJECTORY_MAPS, "CONNECTIVITY_FIBER_TRAJECTORY_MAPS", "CIFTI - Fiber Trajectory Maps",
           "FIBER TRAJECTORY Maps", false, "trajMaps.qpsparse", "", "", "");
    addRow(CONNECTIVITY_PARCEL, "CONNECTIVITY_PARCEL", "CIFTI - Parcel", "CIFTI PARCEL", false, "pconn.nii", "", "",
           "");
    addRow(CONNECTIVITY_PARCEL_DENSE, "CONNECTIVITY_PARCEL_DENSE", "CIFTI - Parcel Dense", "CIFTI PARCEL DENSE", false,
           "pdconn.nii", "", "", "");
    addRow(CONNECTIVITY_PARCEL_DYNAMIC, "CONNECTIVITY_PARCEL_DYNAMIC", "CIFTI - Parcel Dynamic", "CIFTI PARCEL DYNAMIC",
           false, "parcel_dynconn", "", "", "");
    addRow(CONNECTIVITY_PARCEL_LABEL, "CONNECTIVITY_PARCEL_LABEL", "CIFTI - Parcel Label", "CIFTI PARCEL LABEL", false,
           "plabel.nii", "", "", "");
    addRow(CONNECTIVITY_PARCEL_SCALAR, "CONNECTIVITY_PARCEL_SCALAR", "CIFTI - Parcel Scalar", "CIFTI PARCEL SCALAR",
           false, "pscalar.nii", "", "", "");
    addRow(CONNECTIVITY_PARCEL_SERIES, "CONNECTIVITY_PARCEL_SERIES", "CIFTI - Parcel Series", "CIFTI PARCEL SERIES",
           false, "ptseries.nii", "", "", "");
    addRow(CONNECTIVITY_SCALAR_DATA_SERIES, "CONNECTIVITY_SCALAR_DATA_SERIES", "CIFTI - Scalar Data Series",
           "CIFTI SCALAR DATA SERIES", false, "sdseries.nii", "", "", "");
    addRow(CZI_IMAGE_FILE, "CZI_IMAGE_FILE", "CZI Image", "CZI IMAGE", false, "czi", "", "", "");
    addRow(FOCI, "FOCI", "Foci", "FOCI", false, "foci", "qp_foci", "", "");
    addRow(HISTOLOGY_SLICES, "HISTOLOGY_SLICES", "Histology Slices", "HISTOLOGY_SLICES", false, "metaczi", "meta-image",
           "", "");
    addRow(IMAGE, "IMAGE", "Image", "IMAGE", false, "", "", "", "");
    addRow(LABEL, "LABEL", "Label", "LABEL", true, "label.gii", "", "", "");
    addRow(META_VOLUME, "META_VOLUME", "MetaVolume", "META_VOLUME", false, "meta-volume", "", "", "");
    addRow(METRIC, "METRIC", "Metric", "METRIC", true, "func.gii", "shape.gii", "", "");
    addRow(METRIC_DYNAMIC, "METRIC_DYNAMIC", "Metric - Dynamic", "METRIC_DYNAMIC", true, "func_dynconn", "", "", "");
    addRow(OME_ZARR_IMAGE_FILE, "OME_ZARR_IMAGE_FILE", "OME-ZARR Image File", "OME-ZARR", false, "ome.zarr",
           "ome.zarr.zip", "", "");
    addRow(PALETTE, "PALETTE", "Palette", "PALETTE", false, "qp_palette", "", "", "");
    addRow(RGBA, "RGBA", "RGBA", "RGBA", true, "rgba.gii", "", "", "");
    addRow(SAMPLES, "SAMPLES", "Samples", "SAMPLES", false, "qp_samples", "", "", "");
    addRow(SCENE, "SCENE", "Scene", "SCENE", false, "scene", "qp_scene", "", "");
    addRow(SPECIFICATION, "SPECIFICATION", "Specification", "SPECIFICATION", false, "spec", "qp_spec", "", "");
    addRow(SURFACE, "SURFACE", "Surface", "SURFACE", true, "surf.gii", "", "", "");
    addRow(UNKNOWN, "UNKNOWN", "Unknown", "UNKNOWN", false, "unknown", "", "", "");
    addRow(VOLUME, "VOLUME", "Volume", "VOLUME", false, "nii", "nii.gz", "", "");
    addRow(VOLUME_DYNAMIC, "VOLUME_DYNAMIC", "Volume - Dynamic", "VOLUME DYNAMIC", false, "vol_dynconn", "", "", "");
    return table;
}

const std::vector<DataFileTypeEnum>& DataFileTypeEnum::enumData()
{
    if (!s_initializedFlag.load(std::memory_order_acquire)) {
        std::lock_guard<std::mutex> lock(s_tableMutex);
        if (!s_initializedFlag.load(std::memory_order_relaxed)) {
            s_enumData.reset(buildTable());
            s_initializedFlag.store(true, std::memory_order_release);
        }
    }
    return *s_enumData;
}

// Picks up image plug-ins that appeared since the table was built. No other
// thread may be using the class meanwhile.
void DataFileTypeEnum::reinitializeDataFileTypeEnums()
{
    std::lock_guard<std::mutex> lock(s_tableMutex);
    s_enumData.reset(buildTable());
    s_initializedFlag.store(true, std::memory_order_release);
}

const DataFileTypeEnum* DataFileTypeEnum::findData(const Enum enumValue)
{
    return EnumLookupHelper::findRow(enumData(), &DataFileTypeEnum::enumValue, enumValue);
}

AString DataFileTypeEnum::toName(Enum enumValue)
{
    const DataFileTypeEnum* row = findData(enumValue);
    return (row != nullptr) ? row->name : AString();
}

// Older spec files tagged surfaces and volumes by sub-kind; those map to the
// plain kinds.
DataFileTypeEnum::Enum DataFileTypeEnum::fromName(const AString& name, bool* isValidOut)
{
    bool valid = false;
    Enum result = EnumLookupHelper::lookup(enumData(), &DataFileTypeEnum::enumValue, &DataFileTypeEnum::name, name,
                                           UNKNOWN, &valid);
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

AString DataFileTypeEnum::toGuiName(Enum enumValue)
{
    const DataFileTypeEnum* row = findData(enumValue);
    return (row != nullptr) ? row->guiName : AString();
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
    const DataFileTypeEnum* row = findData(enumValue);
    return (row != nullptr) ? row->overlayTypeName : AString();
}

DataFileTypeEnum::Enum DataFileTypeEnum::fromOverlayTypeName(const AString& overlayTypeName, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &DataFileTypeEnum::enumValue, &DataFileTypeEnum::overlayTypeName,
                                    overlayTypeName, UNKNOWN, isValidOut);
}

int32_t DataFileTypeEnum::toIntegerCode(Enum enumValue)
{
    const DataFileTypeEnum* row = findData(enumValue);
    return (row != nullptr) ? row->integerCode : -1;
}

DataFileTypeEnum::Enum DataFileTypeEnum::fromIntegerCode(const int32_t integerCode, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &DataFileTypeEnum::enumValue, &DataFileTypeEnum::integerCode,
                                    integerCode, UNKNOWN, isValidOut);
}

void DataFileTypeEnum::getAllEnums(std::vector<Enum>& allEnums, const uint32_t options)
{
    allEnums.clear();
    for (const DataFileTypeEnum& row : enumData()) {
        uint32_t requiredBit = 0;
        switch (row.enumValue) {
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
            allEnums.push_back(row.enumValue);
        }
    }
}

AString DataFileTypeEnum::toQFileDialogFilterForReading(Enum enumValue)
{
    const DataFileTypeEnum* row = findData(enumValue);
    return (row != nullptr) ? row->readFilter : AString();
}

AString DataFileTypeEnum::toQFileDialogFilterForWriting(Enum enumValue)
{
    const DataFileTypeEnum* row = findData(enumValue);
    return (row != nullptr) ? row->writeFilter : AString();
}

DataFileTypeEnum::Enum DataFileTypeEnum::fromQFileDialogFilter(const AString& qFileDialogNameFilter, bool* isValidOut)
{
    Enum result = UNKNOWN;
    bool valid = false;
    for (const DataFileTypeEnum& row : enumData()) {
        if ((row.readFilter == qFileDialogNameFilter) && (row.writeFilter == qFileDialogNameFilter)) {
            result = row.enumValue;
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
    const DataFileTypeEnum* row = findData(enumValue);
    return (row != nullptr) && row->usedWithOneStructure;
}

bool DataFileTypeEnum::isConnectivityDataType(Enum enumValue)
{
    return toName(enumValue).startsWith("CONNECTIVITY");
}

void DataFileTypeEnum::getAllConnectivityEnums(std::vector<Enum>& connectivityEnumsOut)
{
    connectivityEnumsOut.clear();
    for (const DataFileTypeEnum& row : enumData()) {
        if (row.name.startsWith("CONNECTIVITY")) {
            connectivityEnumsOut.push_back(row.enumValue);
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
    const DataFileTypeEnum* row = findData(enumValue);
    if ((row != nullptr) && !row->extensions.empty()) {
        return row->extensions.front();
    }
    return AString();
}

std::vector<AString> DataFileTypeEnum::getAllFileExtensions(Enum enumValue)
{
    const DataFileTypeEnum* row = findData(enumValue);
    return (row != nullptr) ? row->extensions : std::vector<AString>();
}

std::vector<AString> DataFileTypeEnum::getAllFileExtensionsForReading(Enum enumValue)
{
    const DataFileTypeEnum* row = findData(enumValue);
    return (row != nullptr) ? row->readExtensions : std::vector<AString>();
}

std::vector<AString> DataFileTypeEnum::getAllFileExtensionsForWriting(Enum enumValue)
{
    const DataFileTypeEnum* row = findData(enumValue);
    return (row != nullptr) ? row->writeExtensions : std::vector<AString>();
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
    for (const DataFileTypeEnum& row : enumData()) {
        switch (row.enumValue) {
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
        allExtensions.insert(allExtensions.end(), row.extensions.begin(), row.extensions.end());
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
    for (const DataFileTypeEnum& row : enumData()) {
        if (endsWithDotExtension(fileName, row.extensions)) {
            result = row.enumValue;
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
