#include "DataFile.h"

#include "DataFileContentInformation.h"
#include "DataFileException.h"
#include "FileInformation.h"
#include "PelioLogger.h"

using namespace pelio;

DataFile::DataFile() : PelioObject(), DataFileInterface() {}

DataFile::DataFile(const DataFile& df)
    : PelioObject(df), DataFileInterface(), m_filename(df.m_filename), m_fileReadWarnings(df.m_fileReadWarnings)
{
}

DataFile& DataFile::operator=(const DataFile& df)
{
    if (this != &df) {
        PelioObject::operator=(df);
        m_filename = df.m_filename;
        m_fileReadWarnings = df.m_fileReadWarnings;
        m_modifiedFlag = false;
        m_timeOfLastReadOrWrite = QDateTime();
    }
    return *this;
}

DataFile::~DataFile()
{
    m_filename.clear();
    m_fileReadWarnings.clear();
    m_modifiedFlag = false;
    m_timeOfLastReadOrWrite = QDateTime();
}

AString DataFile::toString() const
{
    DataFileContentInformation dataFileContentInformation;
    addToDataFileContentInformation(dataFileContentInformation);
    return dataFileContentInformation.getInformationInString();
}

AString DataFile::getFileName() const
{
    return m_filename;
}

AString DataFile::getFilePath() const
{
    return FileInformation(m_filename).getAbsolutePath();
}

AString DataFile::getFileNameNoPath() const
{
    return FileInformation(m_filename).getFileName();
}

void DataFile::setFileName(const AString& filename)
{
    setFileNameProtected(filename);
}

void DataFile::setFileNameProtected(const AString& filename)
{
    if (m_filename != filename) {
        m_filename = filename;
        setModified();
    }
}

void DataFile::addToDataFileContentInformation(DataFileContentInformation& dataFileInformation) const
{
    dataFileInformation.addNameAndValue("Name", getFileName());
}

void DataFile::setPreferOnDiskReading(const bool& /*preferOnDiskReading*/) {}

void DataFile::setModified()
{
    m_modifiedFlag = true;
}

void DataFile::clearModified()
{
    m_modifiedFlag = false;
    m_timeOfLastReadOrWrite = getLastModifiedTime();
}

bool DataFile::isModified() const
{
    return m_modifiedFlag;
}

void DataFile::clear()
{
    m_filename.clear();
    m_fileReadWarnings.clear();
    m_modifiedFlag = false;
    m_timeOfLastReadOrWrite = QDateTime();
}

std::vector<AString> DataFile::getChildDataFilePathNames() const
{
    return std::vector<AString>();
}

bool DataFile::exists() const
{
    return FileInformation(getFileName()).exists();
}

void DataFile::addFileReadWarning(const AString& warning)
{
    m_fileReadWarnings.appendWithNewLine(warning);
}

AString DataFile::getFileReadWarnings() const
{
    const AString warnings = m_fileReadWarnings;
    m_fileReadWarnings.clear();
    return warnings;
}

QDateTime DataFile::getLastModifiedTime() const
{
    const AString filename = getFileName();
    if (!filename.isEmpty() && !isFileOnNetwork(filename)) {
        FileInformation fileInfo(filename);
        if (fileInfo.exists()) {
            return fileInfo.getLastModified();
        }
    }
    return QDateTime();
}

void DataFile::setTimeOfLastReadOrWrite()
{
    m_timeOfLastReadOrWrite = getLastModifiedTime();
}

bool DataFile::isModifiedSinceTimeOfLastReadOrWrite() const
{
    const QDateTime currentTime = getLastModifiedTime();
    if (currentTime.isNull() || m_timeOfLastReadOrWrite.isNull()) {
        return false;
    }
    const bool equal = (currentTime == m_timeOfLastReadOrWrite);
    PelioLogFine("Testing reload of " + getFileNameNoPath() +
                 " last read/write: " + m_timeOfLastReadOrWrite.toString(Qt::ISODate) +
                 " last modified: " + currentTime.toString(Qt::ISODate) + (equal ? " EQUAL" : " NOT EQUAL"));
    return !equal;
}

bool DataFile::isFileOnNetwork(const AString& filename)
{
    return FileInformation::isFileOnNetwork(filename);
}

void DataFile::checkFileReadability(const AString& filename)
{
    if (filename.isEmpty()) {
        throw DataFileException("Name of file for reading is empty.");
    }
    if (isFileOnNetwork(filename)) {
        return;
    }
    FileInformation fileInfo(filename);
    if (!fileInfo.exists()) {
        throw DataFileException(filename, "File does not exist.");
    }
    if (fileInfo.isDirectory()) {
        throw DataFileException(filename, "Filename is a directory, not a file.");
    }
    if (!fileInfo.isReadable()) {
        throw DataFileException(filename, "File is not readable due its permissions.");
    }
}

void DataFile::checkFileWritability(const AString& filename)
{
    if (filename.isEmpty()) {
        throw DataFileException("Name of file for writing is empty.");
    }
    if (isFileOnNetwork(filename)) {
        return;
    }
    FileInformation fileInfo(filename);
    if (fileInfo.exists()) {
        if (fileInfo.isDirectory()) {
            throw DataFileException(filename, "Filename is a directory, not a file.");
        }
        if (!fileInfo.isWritable()) {
            throw DataFileException(filename, "File is not writable due its permissions.");
        }
    }
}
