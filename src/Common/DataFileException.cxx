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
