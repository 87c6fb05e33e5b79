#include "PelioTemporaryFile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryFile>

#include "DataFileException.h"
#include "FileInformation.h"
#include "PelioHttpManager.h"
#include "PelioHttpRequest.h"
#include "PelioHttpResponse.h"

using namespace pelio;

PelioTemporaryFile::PelioTemporaryFile() : DataFile()
{
    initializeTemporaryFile();
}

PelioTemporaryFile::~PelioTemporaryFile()
{
    delete m_temporaryFile;
}

void PelioTemporaryFile::initializeTemporaryFile()
{
    m_temporaryFile = new QTemporaryFile();
    DataFile::setFileName(m_temporaryFile->fileName());
}

void PelioTemporaryFile::clear()
{
    DataFile::clear();
    delete m_temporaryFile;
    initializeTemporaryFile();
}

AString PelioTemporaryFile::getFileName() const
{
    return m_temporaryFile->fileName();
}

AString PelioTemporaryFile::getFileNameNoPath() const
{
    /* keeps the stored name in step with the temporary file, which gets its name only once created */
    const AString name = m_temporaryFile->fileName();
    const_cast<PelioTemporaryFile*>(this)->setFileName(name);
    return FileInformation(name).getFileName();
}

void PelioTemporaryFile::setFileName(const AString& filename)
{
    DataFile::setFileName(filename);
}

bool PelioTemporaryFile::isEmpty() const
{
    return (m_temporaryFile->size() < 1);
}

void PelioTemporaryFile::readFile(const AString& filename)
{
    if (DataFile::isFileOnNetwork(filename)) {
        readRemoteFile(filename);
    } else {
        readLocalFile(filename);
    }
}

void PelioTemporaryFile::readLocalFile(const AString& filename)
{
    DataFile::checkFileReadability(filename);

    QFile file(filename);
    if (!file.open(QFile::ReadOnly)) {
        throw DataFileException(filename, "Unable to open file for reading its content.");
    }
    const QByteArray data = file.readAll();
    file.close();
    if (data.size() < 1) {
        throw DataFileException(filename, "No data read from file, is it empty?");
    }

    if (!m_temporaryFile->open()) {
        throw DataFileException(m_temporaryFile->fileName(), "Unable to open temporary file for writing its content.");
    }
    writeToTemporaryFile(filename, data.constData(), data.size());
}

void PelioTemporaryFile::readRemoteFile(const AString& filename)
{
    PelioHttpRequest request;
    request.m_method = GET;
    request.m_url = filename;
    PelioHttpResponse response;
    PelioHttpManager::httpRequest(request, response);
    if (!response.m_ok) {
        throw DataFileException(filename, "HTTP error HTTP Response Code=" + AString::number(response.m_responseCode));
    }
    if (response.m_body.empty()) {
        throw DataFileException(filename, "Failed to read any data from file.");
    }

    /* the copy keeps the remote name's extensions so that readers see the right file kind */
    AString lastPart = filename;
    const int lastSlash = lastPart.lastIndexOf('/');
    if (lastSlash >= 0) {
        lastPart = lastPart.mid(lastSlash + 1);
    }
    AString extensions;
    const int firstDot = lastPart.indexOf('.');
    if (firstDot >= 0) {
        extensions = lastPart.mid(firstDot + 1);
    }
    AString templateName = QDir::tempPath();
    if (!templateName.endsWith("/")) {
        templateName += "/";
    }
    templateName += ("qt_temp.XXXXXX." + extensions);
    m_temporaryFile->setFileTemplate(templateName);
    if (!m_temporaryFile->open()) {
        throw DataFileException(filename, "Unable to open temporary file for writing its content.");
    }
    writeToTemporaryFile(filename, reinterpret_cast<const char*>(response.m_body.data()),
                         static_cast<int64_t>(response.m_body.size()));
}

void PelioTemporaryFile::writeToTemporaryFile(const AString& filename, const char* data, const int64_t count)
{
    /* a refilled object must not keep bytes of an earlier, longer content */
    m_temporaryFile->resize(0);
    int64_t written = m_temporaryFile->write(data, count);
    if ((written == count) && !m_temporaryFile->flush()) {
        written = 0;
    }
    m_temporaryFile->close();
    if (written != count) {
        const AString tempName = m_temporaryFile->fileName();
        m_temporaryFile->resize(0);
        throw DataFileException(filename, "  Tried to write " + AString::number(count) + " bytes to temporary file " +
                                              tempName + " but only wrote " + AString::number(written) + " bytes.");
    }
}

void PelioTemporaryFile::writeFile(const AString& filename)
{
    DataFile::checkFileWritability(filename);
    if (isEmpty()) {
        throw DataFileException(filename, "No data (temporary file is empty) to write to file.");
    }

    const AString tempName = m_temporaryFile->fileName();
    QFile tempFile(tempName);
    if (!tempFile.open(QFile::ReadOnly)) {
        throw DataFileException(tempName, "Unable to open temporary file for reading its content.");
    }
    const QByteArray data = tempFile.readAll();
    tempFile.close();

    /* written beside the target and renamed over it, so a failure never leaves a partial file */
    QSaveFile file(filename);
    if (!file.open(QFile::WriteOnly)) {
        throw DataFileException(filename, "Unable to open file for writing its content.");
    }
    const int64_t written = file.write(data);
    if (written != data.size()) {
        file.cancelWriting();
        throw DataFileException(filename, "  Tried to write " + AString::number(data.size()) +
                                              " bytes to file but only wrote " + AString::number(written) + " bytes.");
    }
    if (!file.commit()) {
        throw DataFileException(filename, "Unable to finish writing the file: " + file.errorString());
    }
}
