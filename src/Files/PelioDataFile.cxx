#include "PelioDataFile.h"

#include <algorithm>

#include "DataFileContentInformation.h"
#include "FileIdentificationAttributes.h"
#include "GiftiMetaData.h"
#include "SceneClass.h"

using namespace pelio;

int64_t PelioDataFile::s_defaultFileNameCounter = 1;
AString PelioDataFile::s_fileReadingUsername;
AString PelioDataFile::s_fileReadingPassword;

PelioDataFile::PelioDataFile(const DataFileTypeEnum::Enum dataFileType) : DataFile(), m_dataFileType(dataFileType)
{
    m_fileIdentificationAttributes =
        std::make_unique<FileIdentificationAttributes>(isIdentificationSupported(dataFileType));
    const AString name =
        "untitled_" + AString::number(s_defaultFileNameCounter) + "." + DataFileTypeEnum::toFileExtension(dataFileType);
    s_defaultFileNameCounter++;
    setFileNameProtected(name);
}

PelioDataFile::PelioDataFile(const PelioDataFile& obj)
    : DataFile(obj), SceneableInterface(obj), m_dataFileType(obj.m_dataFileType)
{
    // The copy saves itself to scenes, so it needs attributes that can.
    m_fileIdentificationAttributes =
        std::make_unique<FileIdentificationAttributes>(isIdentificationSupported(m_dataFileType));
    *m_fileIdentificationAttributes = *obj.m_fileIdentificationAttributes;
}

PelioDataFile& PelioDataFile::operator=(const PelioDataFile& obj)
{
    if (this != &obj) {
        DataFile::operator=(obj);
        m_dataFileType = obj.m_dataFileType;
    }
    return *this;
}

PelioDataFile::~PelioDataFile() {}

bool PelioDataFile::isIdentificationSupported(const DataFileTypeEnum::Enum dataFileType)
{
    switch (dataFileType) {
    case DataFileTypeEnum::ANNOTATION:
    case DataFileTypeEnum::ANNOTATION_TEXT_SUBSTITUTION:
    case DataFileTypeEnum::BORDER:
    case DataFileTypeEnum::FOCI:
    case DataFileTypeEnum::PALETTE:
    case DataFileTypeEnum::SAMPLES:
    case DataFileTypeEnum::SCENE:
    case DataFileTypeEnum::SPECIFICATION:
    case DataFileTypeEnum::SURFACE:
    case DataFileTypeEnum::UNKNOWN:
        return false;
    default:
        return true;
    }
}

bool PelioDataFile::isSingleStructure() const
{
    return StructureEnum::isSingleStructure(getStructure());
}

bool PelioDataFile::supportsFileMetaData() const
{
    return true;
}

bool PelioDataFile::supportsWriting() const
{
    return true;
}

AString PelioDataFile::getFileNameNoExtension() const
{
    const AString name = getFileName();
    // Only an ending counts, so a directory named like an extension is left alone.
    for (const AString& ext : DataFileTypeEnum::getAllFileExtensions(m_dataFileType)) {
        if (ext.isEmpty()) {
            continue;
        }
        const AString ending = "." + ext;
        if ((name.length() > ending.length()) && name.endsWith(ending)) {
            return name.left(name.length() - ending.length());
        }
    }
    const int separator = std::max(name.lastIndexOf('/'), name.lastIndexOf('\\'));
    const int dot = name.lastIndexOf('.');
    if (separator <= 0) {
        if (dot >= 1) {
            return name.left(dot);
        }
    } else if (dot > separator) {
        return name.left(dot);
    }
    return name;
}

AString PelioDataFile::getFileNameNoPathNoExtension() const
{
    const AString name = getFileNameNoExtension();
    const int separator = std::max(name.lastIndexOf('/'), name.lastIndexOf('\\'));
    if ((separator >= 0) && (separator < name.length() - 1)) {
        return name.mid(separator + 1);
    }
    return name;
}

void PelioDataFile::addToDataFileContentInformation(DataFileContentInformation& dataFileInformation) const
{
    DataFile::addToDataFileContentInformation(dataFileInformation);

    bool validType = false;
    const DataFileTypeEnum::Enum typeFromName = DataFileTypeEnum::fromFileExtension(getFileName(), &validType);
    if (typeFromName != m_dataFileType) {
        dataFileInformation.addNameAndValue("WARNING EXTENSION", "Incorrect filename extension.  It should be \"" +
                                                                     DataFileTypeEnum::toFileExtension(m_dataFileType) +
                                                                     "\"");
    }
    dataFileInformation.addNameAndValue("Type", DataFileTypeEnum::toGuiName(m_dataFileType));
    // Map files list every structure they map to; that belongs with the mappable base.
    dataFileInformation.addNameAndValue("Structure", StructureEnum::toGuiName(getStructure()));

    const GiftiMetaData* metadata = getFileMetaData();
    if (metadata != nullptr) {
        const std::map<AString, AString> entries = metadata->getAsMap();
        if (!entries.empty()) {
            dataFileInformation.addNameAndValue("Metadata Start", AString("-----------"));
            for (const auto& nameValue : entries) {
                dataFileInformation.addNameAndValue(nameValue.first, nameValue.second);
            }
            dataFileInformation.addNameAndValue("Metadata End", AString("-----------"));
        }
    }
}

FileIdentificationAttributes* PelioDataFile::getFileIdentificationAttributes()
{
    return m_fileIdentificationAttributes.get();
}

const FileIdentificationAttributes* PelioDataFile::getFileIdentificationAttributes() const
{
    return m_fileIdentificationAttributes.get();
}

SceneClass* PelioDataFile::saveToScene(const SceneAttributes* sceneAttributes, const AString& instanceName)
{
    SceneClass* sceneClass = new SceneClass(instanceName, "PelioDataFile", 1);
    sceneClass->addClass(
        m_fileIdentificationAttributes->saveToScene(sceneAttributes, "m_fileIdentificationAttributes"));
    saveFileDataToScene(sceneAttributes, sceneClass);
    return sceneClass;
}

void PelioDataFile::restoreFromScene(const SceneAttributes* sceneAttributes, const SceneClass* sceneClass)
{
    if (sceneClass == nullptr) {
        return;
    }
    m_fileIdentificationAttributes->restoreFromScene(sceneAttributes,
                                                     sceneClass->getClass("m_fileIdentificationAttributes"));
    restoreFileDataFromScene(sceneAttributes, sceneClass);
}

void PelioDataFile::saveFileDataToScene(const SceneAttributes* /*sceneAttributes*/, SceneClass* /*sceneClass*/) {}

void PelioDataFile::restoreFileDataFromScene(const SceneAttributes* /*sceneAttributes*/,
                                             const SceneClass* /*sceneClass*/)
{
}

void PelioDataFile::setFileReadingUsernameAndPassword(const AString& username, const AString& password)
{
    s_fileReadingUsername = username;
    s_fileReadingPassword = password;
}

AString PelioDataFile::getFileReadingUsername()
{
    return s_fileReadingUsername;
}

AString PelioDataFile::getFileReadingPassword()
{
    return s_fileReadingPassword;
}
