#pragma once

#include <memory>

#include "DataFile.h"
#include "DataFileTypeEnum.h"
#include "SceneableInterface.h"
#include "StructureEnum.h"

namespace pelio {

class CziImageFile;
class FileIdentificationAttributes;
class GiftiMetaData;
class HistologySlicesFile;
class ImageFile;
class MediaFile;
class OmeZarrImageFile;
class PelioMappableDataFile;

/// Base of every data file that is loaded, shown and saved in scenes.
class PelioDataFile : public DataFile, public SceneableInterface
{
public:
    ~PelioDataFile() override;

    void addToDataFileContentInformation(DataFileContentInformation& dataFileInformation) const override;

    virtual bool isSingleStructure() const;
    virtual StructureEnum::Enum getStructure() const = 0;
    virtual void setStructure(const StructureEnum::Enum structure) = 0;
    virtual GiftiMetaData* getFileMetaData() = 0;
    virtual const GiftiMetaData* getFileMetaData() const = 0;
    virtual bool supportsFileMetaData() const;
    virtual AString getFileNameNoExtension() const;
    virtual AString getFileNameNoPathNoExtension() const;
    virtual bool supportsWriting() const;

    SceneClass* saveToScene(const SceneAttributes* sceneAttributes, const AString& instanceName) override;
    void restoreFromScene(const SceneAttributes* sceneAttributes, const SceneClass* sceneClass) override;

    // Families that callers tell apart without run-time type tests; null except in the family.
    virtual CziImageFile* castToCziImageFile() { return nullptr; }
    virtual const CziImageFile* castToCziImageFile() const { return nullptr; }
    virtual ImageFile* castToImageFile() { return nullptr; }
    virtual const ImageFile* castToImageFile() const { return nullptr; }
    virtual MediaFile* castToMediaFile() { return nullptr; }
    virtual const MediaFile* castToMediaFile() const { return nullptr; }
    virtual HistologySlicesFile* castToHistologySlicesFile() { return nullptr; }
    virtual const HistologySlicesFile* castToHistologySlicesFile() const { return nullptr; }
    virtual OmeZarrImageFile* castToOmeZarrImageFile() { return nullptr; }
    virtual const OmeZarrImageFile* castToOmeZarrImageFile() const { return nullptr; }
    virtual PelioMappableDataFile* castToPelioMappableDataFile() { return nullptr; }
    virtual const PelioMappableDataFile* castToPelioMappableDataFile() const { return nullptr; }

    DataFileTypeEnum::Enum getDataFileType() const { return m_dataFileType; }
    void setDataFileType(const DataFileTypeEnum::Enum dataFileType) { m_dataFileType = dataFileType; }

    FileIdentificationAttributes* getFileIdentificationAttributes();
    const FileIdentificationAttributes* getFileIdentificationAttributes() const;

    static void setFileReadingUsernameAndPassword(const AString& username, const AString& password);
    static AString getFileReadingUsername();
    static AString getFileReadingPassword();

protected:
    explicit PelioDataFile(const DataFileTypeEnum::Enum dataFileType);
    PelioDataFile(const PelioDataFile& obj);
    PelioDataFile& operator=(const PelioDataFile& obj);

    /// Subclasses add their own members to the class that saveToScene made.
    virtual void saveFileDataToScene(const SceneAttributes* sceneAttributes, SceneClass* sceneClass);
    virtual void restoreFileDataFromScene(const SceneAttributes* sceneAttributes, const SceneClass* sceneClass);

private:
    static bool isIdentificationSupported(const DataFileTypeEnum::Enum dataFileType);

    DataFileTypeEnum::Enum m_dataFileType;
    std::unique_ptr<FileIdentificationAttributes> m_fileIdentificationAttributes;

    static int64_t s_defaultFileNameCounter;
    // Kept in memory only; never logged or written anywhere.
    static AString s_fileReadingUsername;
    static AString s_fileReadingPassword;
};

} // namespace pelio
