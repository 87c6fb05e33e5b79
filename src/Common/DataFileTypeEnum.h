#pragma once

#include "EnumTable.h"

namespace pelio {

/// The kinds of data file, with the names stored in spec files and scenes, the
/// file-name extensions and the file-dialog filters. The image kind's
/// extensions come from the toolkit's image plug-ins.
class DataFileTypeEnum
{
public:
    enum Enum
    {
        ANNOTATION,
        ANNOTATION_TEXT_SUBSTITUTION,
        BORDER,
        CONNECTIVITY_DENSE,
        CONNECTIVITY_DENSE_DYNAMIC,
        CONNECTIVITY_DENSE_LABEL,
        CONNECTIVITY_DENSE_PARCEL,
        CONNECTIVITY_DENSE_SCALAR,
        CONNECTIVITY_DENSE_SPARSE,
        CONNECTIVITY_DENSE_TIME_SERIES,
        CONNECTIVITY_FIBER_ORIENTATIONS_TEMPORARY,
        CONNECTIVITY_FIBER_TRAJECTORY_TEMPORARY,
        CONNECTIVITY_FIBER_TRAJECTORY_MAPS,
        CONNECTIVITY_PARCEL,
        CONNECTIVITY_PARCEL_DENSE,
        CONNECTIVITY_PARCEL_DYNAMIC,
        CONNECTIVITY_PARCEL_LABEL,
        CONNECTIVITY_PARCEL_SCALAR,
        CONNECTIVITY_PARCEL_SERIES,
        CONNECTIVITY_SCALAR_DATA_SERIES,
        CZI_IMAGE_FILE,
        FOCI,
        HISTOLOGY_SLICES,
        IMAGE,
        LABEL,
        META_VOLUME,
        METRIC,
        METRIC_DYNAMIC,
        OME_ZARR_IMAGE_FILE,
        PALETTE,
        RGBA,
        SAMPLES,
        SCENE,
        SPECIFICATION,
        SURFACE,
        UNKNOWN,
        VOLUME,
        VOLUME_DYNAMIC,
    };

    /// Bits of getAllEnums' mask that admit kinds most listings leave out.
    enum Options : uint32_t
    {
        OPTIONS_NONE = 0,
        INCLUDE_DENSE_DYNAMIC = 1,
        INCLUDE_PARCEL_DYNAMIC = 2,
        INCLUDE_METRIC_DYNAMIC = 4,
        INCLUDE_VOLUME_DYNAMIC = 8,
        INCLUDE_UNKNOWN = 16
    };

    enum class DialogFilterShowType
    {
        SHOW_DIRECTORIES = 0,
        SHOW_FILES = 1
    };

    struct Extras
    {
        AString overlayTypeName;
        bool usedWithOneStructure = false;
        std::vector<AString> extensions;
        std::vector<AString> readExtensions;
        std::vector<AString> writeExtensions;
        AString readFilter;
        AString writeFilter;
    };
    /// Failed lookups give UNKNOWN.
    PELIO_ENUM_TABLE(EnumTable<Enum, Extras>)
    PELIO_ENUM_CODE_OPERATIONS

    static void reinitializeDataFileTypeEnums();

    static AString toName(Enum enumValue) { return table().toName(enumValue); }
    static Enum fromName(const AString& name, bool* isValidOut = nullptr);
    static AString toGuiName(Enum enumValue) { return table().toGuiName(enumValue); }
    static AString toShortGuiName(Enum enumValue);
    static AString toOverlayTypeName(Enum enumValue);
    static Enum fromOverlayTypeName(const AString& overlayTypeName, bool* isValidOut = nullptr);
    static void getAllEnums(std::vector<Enum>& allEnums, const uint32_t options = OPTIONS_NONE);

    static AString toQFileDialogFilterForReading(Enum enumValue);
    static AString toQFileDialogFilterForWriting(Enum enumValue);
    static Enum fromQFileDialogFilter(const AString& qFileDialogNameFilter, bool* isValidOut = nullptr);
    static DialogFilterShowType getDialogFilterShowType(Enum enumValue);
    static AString createQFileDialogNameFilter(const AString& label, const std::vector<AString>& extensions);

    static bool isFileUsedWithOneStructure(Enum enumValue);
    static bool isConnectivityDataType(Enum enumValue);
    static void getAllConnectivityEnums(std::vector<Enum>& connectivityEnumsOut);

    static AString toFileExtension(Enum enumValue);
    static std::vector<AString> getAllFileExtensions(Enum enumValue);
    static std::vector<AString> getAllFileExtensionsForReading(Enum enumValue);
    static std::vector<AString> getAllFileExtensionsForWriting(Enum enumValue);
    static std::vector<AString> toAllFileExtensions(Enum enumValue);
    static std::vector<AString> getFilesExtensionsForEveryFile(const bool includeDynamicAndSparseFlag);
    static std::vector<AString> getWildCardMatching(Enum enumValue);
    static std::vector<AString> getFilesInDirectory(Enum enumValue, const AString& directoryPath);

    static AString addFileExtensionIfMissing(const AString& fileName, Enum enumValue);
    static bool isValidFileExtension(const AString& fileName, Enum enumValue);
    static bool isValidWriteFileExtension(const AString& fileName, Enum enumValue);
    static Enum fromFileExtension(const AString& fileName, bool* isValidOut = nullptr);

    static void getQtSupportedImageFileExtensions(std::vector<AString>& readableExtensionsOut,
                                                  std::vector<AString>& writableExtensionsOut);
    static void getTavrinSupportedImageFileExtensions(std::vector<AString>& readableExtensionsOut,
                                                      std::vector<AString>& writableExtensionsOut,
                                                      AString& defaultWritableExtensionOut);
    static void getSaveQFileDialogImageFilters(std::vector<AString>& imageFiltersOut, AString& defaultImageFilterOut);
    static void getQtSupportedMovieFileExtensions(std::vector<AString>& movieExtensionsOut);
};

} // namespace pelio
