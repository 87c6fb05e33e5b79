#pragma once

#include "DataFile.h"

class QTemporaryFile;

namespace pelio {

/// A local copy, in a private temporary file, of a local or remote (HTTP/HTTPS) file.
class PelioTemporaryFile : public DataFile
{
public:
    PelioTemporaryFile();
    ~PelioTemporaryFile() override;

    PelioTemporaryFile(const PelioTemporaryFile&) = delete;
    PelioTemporaryFile& operator=(const PelioTemporaryFile&) = delete;

    AString getFileName() const override;
    AString getFileNameNoPath() const override;
    void setFileName(const AString& filename) override;
    void readFile(const AString& filename) override;
    void writeFile(const AString& filename) override;
    void clear() override;
    bool isEmpty() const override;

private:
    void initializeTemporaryFile();
    void readLocalFile(const AString& filename);
    void readRemoteFile(const AString& filename);
    void writeToTemporaryFile(const AString& filename, const char* data, const int64_t count);

    QTemporaryFile* m_temporaryFile = nullptr;
};

} // namespace pelio
