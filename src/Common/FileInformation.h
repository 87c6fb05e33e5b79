#pragma once

#include <cstdint>

#include <QDateTime>
#include <QFileInfo>
#include <QUrl>

#include "DataFileTypeEnum.h"
#include "PelioObject.h"

namespace pelio {

/// Answers questions about a local file name or a remote (HTTP/HTTPS) URL.
class FileInformation : public PelioObject
{
public:
    explicit FileInformation(const AString& file);
    FileInformation(const AString& path, const AString& file);
    ~FileInformation() override;

    bool isLocalFile() const { return m_isLocalFile; }
    bool isRemoteFile() const { return m_isRemoteFile; }

    bool exists() const;
    bool isFile() const;
    bool isDirectory() const;
    bool isSymbolicLink() const;
    bool isReadable() const;
    bool isWritable() const;
    bool isAbsolute() const;
    bool isRelative() const;
    bool isHidden() const;
    int64_t size() const;
    QDateTime getLastModified() const;

    AString getFileName() const;
    AString getPathName() const;
    AString getAbsolutePath() const;
    AString getAbsoluteFilePath() const;
    AString getCanonicalFilePath() const;
    AString getCanonicalPath() const;
    AString getFileExtension() const;
    AString getFileNameNoExtension() const;
    void getFileComponents(AString& absolutePathOut, AString& fileNameWithoutExtensionOut,
                           AString& extensionWithoutDotOut) const;
    AString getFileNameFollowedByPathNameForGUI() const;
    AString getLastDirectory() const;
    void getRemoteUrlUsernameAndPassword(AString& urlOut, AString& usernameOut, AString& passwordOut) const;
    AString getAsLocalAbsoluteFilePath(const AString& localPath, const DataFileTypeEnum::Enum dataFileType) const;

    bool remove();

    AString toString() const override;

    static AString assembleFileComponents(const AString& pathName, const AString& fileName, const AString& extension);
    static AString assembleFileComponents(const AString& pathName, const AString& fileName);
    static AString replaceExtension(const AString& fileName, const AString& newExtension);
    static AString createTemporaryFilePathName(const AString& fileName);
    static AString cleanPath(const AString& path);
    static AString fileSizeToStandardUnits(const int64_t numberOfBytes);

    /// The text with the user information of a URL replaced by a mask, for error messages and logs.
    static AString maskUrlCredentials(const AString& text);
    // True for names held remotely (case-sensitive scheme test).
    static bool isFileOnNetwork(const AString& name);

private:
    AString getUrlText() const;

    QFileInfo m_fileInfo;
    QUrl m_urlInfo;
    bool m_isRemoteFile = false;
    bool m_isLocalFile = false;
};

} // namespace pelio
