#include "FileInformation.h"

#include <cstdio>

#include <QDir>

#include "PelioLogger.h"
#include "SystemUtilities.h"

using namespace pelio;

FileInformation::FileInformation(const AString& file)
{
    if (isFileOnNetwork(file)) {
        m_urlInfo = QUrl(file, QUrl::TolerantMode);
        m_isRemoteFile = true;
    } else {
        m_fileInfo.setFile(file);
        m_isLocalFile = true;
    }
}

FileInformation::FileInformation(const AString& path, const AString& file)
{
    if (isFileOnNetwork(file) || isFileOnNetwork(path)) {
        AString pathCopy = path;
        if (!pathCopy.endsWith("/")) {
            pathCopy += "/";
        }
        const QUrl baseUrl(pathCopy, QUrl::TolerantMode);
        const QUrl fileUrl(file, QUrl::TolerantMode);
        m_urlInfo = baseUrl.resolved(fileUrl);
        m_isRemoteFile = true;
        PelioLogFine("Path: " + maskUrlCredentials(path) + "\n   File: " + maskUrlCredentials(file) +
                     "\n   Becomes     " + maskUrlCredentials(getUrlText()));
    } else {
        m_fileInfo.setFile(QDir(path), file);
        if (m_fileInfo.absoluteFilePath().contains("..")) {
            AString newName = QDir::cleanPath(m_fileInfo.absolutePath());
            if (!newName.endsWith("/")) {
                newName += "/";
            }
            newName += m_fileInfo.fileName();
            if (!newName.isEmpty()) {
                m_fileInfo.setFile(newName);
            }
        }
        m_isLocalFile = true;
    }
}

FileInformation::~FileInformation() {}

AString FileInformation::getUrlText() const
{
    return m_urlInfo.toString();
}

bool FileInformation::exists() const
{
    return m_isRemoteFile ? true : m_fileInfo.exists();
}

bool FileInformation::isFile() const
{
    return m_isRemoteFile ? true : m_fileInfo.isFile();
}

bool FileInformation::isDirectory() const
{
    return m_isRemoteFile ? false : m_fileInfo.isDir();
}

bool FileInformation::isSymbolicLink() const
{
    return m_isRemoteFile ? false : m_fileInfo.isSymLink();
}

bool FileInformation::isReadable() const
{
    return m_isRemoteFile ? true : m_fileInfo.isReadable();
}

bool FileInformation::isWritable() const
{
    return m_isRemoteFile ? false : m_fileInfo.isWritable();
}

bool FileInformation::isAbsolute() const
{
    return m_isRemoteFile ? true : m_fileInfo.isAbsolute();
}

bool FileInformation::isRelative() const
{
    return m_isRemoteFile ? false : m_fileInfo.isRelative();
}

bool FileInformation::isHidden() const
{
    return m_isRemoteFile ? false : m_fileInfo.isHidden();
}

int64_t FileInformation::size() const
{
    return m_isRemoteFile ? 0 : m_fileInfo.size();
}

QDateTime FileInformation::getLastModified() const
{
    if (m_isRemoteFile) {
        return QDateTime();
    }
    return m_fileInfo.fileTime(QFileDevice::FileModificationTime);
}

AString FileInformation::getFileName() const
{
    if (m_isRemoteFile) {
        const AString urlText = getUrlText();
        const int lastSlash = urlText.lastIndexOf('/');
        if (lastSlash >= 0) {
            return urlText.mid(lastSlash + 1);
        }
        return AString();
    }
    return m_fileInfo.fileName();
}

AString FileInformation::getPathName() const
{
    if (m_isRemoteFile) {
        const AString urlText = getUrlText();
        const int lastSlash = urlText.lastIndexOf('/');
        if (lastSlash > 0) {
            return urlText.left(lastSlash);
        }
        return urlText;
    }
    return m_fileInfo.path();
}

AString FileInformation::getAbsolutePath() const
{
    return m_isRemoteFile ? getPathName() : AString(m_fileInfo.absolutePath());
}

AString FileInformation::getAbsoluteFilePath() const
{
    return m_isRemoteFile ? getUrlText() : AString(m_fileInfo.absoluteFilePath());
}

AString FileInformation::getCanonicalFilePath() const
{
    return m_isRemoteFile ? getUrlText() : AString(m_fileInfo.canonicalFilePath());
}

AString FileInformation::getCanonicalPath() const
{
    return m_isRemoteFile ? getPathName() : AString(m_fileInfo.canonicalPath());
}

AString FileInformation::getFileExtension() const
{
    const AString name = getFileName();
    /* the first listed data-file extension wins, which may be shorter than a later one */
    const std::vector<AString> extensions = DataFileTypeEnum::getFilesExtensionsForEveryFile(true);
    for (const AString& ext : extensions) {
        if (!ext.isEmpty() && name.endsWith(ext)) {
            return ext;
        }
    }
    if (m_isLocalFile) {
        return m_fileInfo.suffix();
    }
    return AString();
}

AString FileInformation::getFileNameNoExtension() const
{
    const AString name = getFileName();
    const AString ext = getFileExtension();
    if (!ext.isEmpty() && (name.length() > (ext.length() + 1))) {
        return name.left(name.length() - ext.length() - 1);
    }
    return name;
}

void FileInformation::getFileComponents(AString& absolutePathOut, AString& fileNameWithoutExtensionOut,
                                        AString& extensionWithoutDotOut) const
{
    absolutePathOut = getAbsolutePath();
    fileNameWithoutExtensionOut = getFileNameNoExtension();
    extensionWithoutDotOut = getFileExtension();
}

AString FileInformation::getFileNameFollowedByPathNameForGUI() const
{
    AString text = getFileName();
    const AString pathName = getPathName();
    if (!pathName.isEmpty()) {
        text += (" (" + pathName + ")");
    }
    return text;
}

AString FileInformation::getLastDirectory() const
{
    const QStringList parts = getPathName().split('/', Qt::SkipEmptyParts);
    if (parts.isEmpty()) {
        return AString();
    }
    return parts.last();
}

void FileInformation::getRemoteUrlUsernameAndPassword(AString& urlOut, AString& usernameOut, AString& passwordOut) const
{
    urlOut.clear();
    usernameOut.clear();
    passwordOut.clear();
    if (m_isRemoteFile) {
        urlOut = m_urlInfo.toString(QUrl::RemoveUserInfo);
        usernameOut = m_urlInfo.userName(QUrl::FullyDecoded);
        passwordOut = m_urlInfo.password(QUrl::FullyDecoded);
    } else {
        urlOut = getAbsoluteFilePath();
    }
}

AString FileInformation::getAsLocalAbsoluteFilePath(const AString& localPath,
                                                    const DataFileTypeEnum::Enum dataFileType) const
{
    AString pathName;
    AString fileName;
    AString extension;
    getFileComponents(pathName, fileName, extension);

    if (m_isLocalFile) {
        if (isRelative()) {
            pathName = localPath;
        }
    } else {
        /* characters of a URL query that do not belong in a local file name */
        pathName = localPath;
        fileName.replace('?', '_');
        fileName.replace(':', '_');
        fileName.replace('=', '_');
        fileName.replace('@', '_');
    }

    if (dataFileType != DataFileTypeEnum::UNKNOWN) {
        const std::vector<AString> typeExtensions = DataFileTypeEnum::getAllFileExtensions(dataFileType);
        if (std::find(typeExtensions.begin(), typeExtensions.end(), extension) == typeExtensions.end()) {
            extension = DataFileTypeEnum::toFileExtension(dataFileType);
        }
    }

    return assembleFileComponents(pathName, fileName, extension);
}

bool FileInformation::remove()
{
    if (m_isRemoteFile) {
        PelioLogSevere("Deleting remote file is not allowed: " + maskUrlCredentials(getUrlText()));
        return false;
    }
    if (m_fileInfo.exists()) {
        const QByteArray nativeName = QDir::toNativeSeparators(m_fileInfo.absoluteFilePath()).toLocal8Bit();
        return (::remove(nativeName.constData()) == 0);
    }
    return false;
}

AString FileInformation::toString() const
{
    if (m_isRemoteFile) {
        return "FileInformation for " + getUrlText();
    }
    return "FileInformation for " + getAbsoluteFilePath();
}

AString FileInformation::assembleFileComponents(const AString& pathName, const AString& fileName,
                                                const AString& extension)
{
    AString name;
    if (!pathName.isEmpty()) {
        if (pathName == "/") {
            name = "/";
        } else {
            name = pathName + "/";
        }
    }
    name += fileName;
    if (!extension.isEmpty()) {
        if (extension.startsWith(".")) {
            name += extension;
        } else {
            name += ("." + extension);
        }
    }
    return name;
}

AString FileInformation::assembleFileComponents(const AString& pathName, const AString& fileName)
{
    AString name;
    if (!pathName.isEmpty()) {
        name = pathName + "/";
    }
    name += fileName;
    return name;
}

AString FileInformation::replaceExtension(const AString& fileName, const AString& newExtension)
{
    FileInformation fileInfo(fileName);
    AString pathName;
    AString nameNoExt;
    AString ext;
    fileInfo.getFileComponents(pathName, nameNoExt, ext);
    return assembleFileComponents(pathName, nameNoExt, newExtension);
}

AString FileInformation::createTemporaryFilePathName(const AString& fileName)
{
    AString nameNoPath = FileInformation(fileName).getFileName();
    if (nameNoPath.isEmpty()) {
        nameNoPath = "name_missing.tmp";
    }
    return assembleFileComponents(SystemUtilities::getTempDirectory(), nameNoPath);
}

AString FileInformation::cleanPath(const AString& path)
{
    AString p = path;
    p.replace('\\', '/');
    return QDir::cleanPath(p);
}

AString FileInformation::fileSizeToStandardUnits(const int64_t numberOfBytes)
{
    static const char* const labels[] = {" Bytes",     " Kilobytes", " Megabytes",  " Gigabytes", " Terabytes",
                                         " Petabytes", " Exabytes",  " Zettabytes", " Yottabytes"};
    int unit = 0;
    double value = static_cast<double>(numberOfBytes);
    if (numberOfBytes > 1000) {
        do {
            value /= 1000.0;
            unit++;
        } while ((value > 1000.0) && (unit < 8));
    }
    return AString::number(value, 'f', 2) + labels[unit];
}

AString FileInformation::maskUrlCredentials(const AString& text)
{
    if (!isFileOnNetwork(text)) {
        return text;
    }
    const int authorityStart = text.indexOf("://") + 3;
    int authorityEnd = text.length();
    for (const QChar c : {QChar('/'), QChar('?'), QChar('#')}) {
        const int i = text.indexOf(c, authorityStart);
        if ((i >= 0) && (i < authorityEnd)) {
            authorityEnd = i;
        }
    }
    const int atIndex = text.lastIndexOf('@', authorityEnd - 1);
    if (atIndex < authorityStart) {
        return text;
    }
    return text.left(authorityStart) + "****" + text.mid(atIndex);
}

bool FileInformation::isFileOnNetwork(const AString& name)
{
    return name.startsWith("http://") || name.startsWith("https://");
}
