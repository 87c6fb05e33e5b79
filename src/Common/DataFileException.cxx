#include "DataFileException.h"

#include "FileInformation.h"

using namespace pelio;

DataFileException::DataFileException() : PelioException() {}

DataFileException::DataFileException(const PelioException& e) : PelioException(e) {}

DataFileException::DataFileException(const AString& s) : PelioException(s) {}

DataFileException::DataFileException(const AString& filename, const AString& message) : PelioException(message)
{
    AString description;
    if (!filename.isEmpty()) {
        /* a URL's user name and password must never reach an error message */
        FileInformation fileInfo(FileInformation::maskUrlCredentials(filename));
        description.appendWithNewLine("NAME OF FILE: " + fileInfo.getFileName());
        const AString pathName = fileInfo.getPathName();
        if (!pathName.isEmpty() && (pathName != ".")) {
            description.appendWithNewLine("PATH TO FILE: " + pathName);
        }
        description += "\n";
    }
    if (!message.isEmpty()) {
        description += ("   " + message);
    }
    setExceptionDescription(description);
}

DataFileException::DataFileException(const DataFileException& e)
    : PelioException(e), m_errorInvalidStructure(e.m_errorInvalidStructure)
{
}

DataFileException& DataFileException::operator=(const DataFileException& e)
{
    if (this != &e) {
        PelioException::operator=(e);
        m_errorInvalidStructure = e.m_errorInvalidStructure;
    }
    return *this;
}

DataFileException::~DataFileException() {}

AString DataFileException::outOfMemoryMessage(const AString& filename)
{
    AString message = "Unable to allocate memory for reading the file.";
    const FileInformation fileInfo(filename);
    if (fileInfo.isLocalFile() && fileInfo.exists()) {
        message.appendWithNewLine("File Size: " + FileInformation::fileSizeToStandardUnits(fileInfo.size()));
        message.appendWithNewLine("");
        message.appendWithNewLine("Note: The amount of memory required to read a data file may be substantially "
                                  "larger than the size of the file due to the way the file's data is organized in "
                                  "memory or compression of data within the file.");
    }
    return message;
}
