#pragma once

#include "PelioObject.h"

class QFile;
class QTextStream;

namespace pelio {

/// Owns a file opened for writing text and the text stream on it.
class FileAdapter : public PelioObject
{
public:
    FileAdapter();
    ~FileAdapter() override;

    FileAdapter(const FileAdapter&) = delete;
    FileAdapter& operator=(const FileAdapter&) = delete;

    /// The stream stays owned by the adapter; null on failure with the error message set.
    QTextStream* openQTextStreamForWritingFile(const AString& filename, AString& errorMessageOut);

    void close();

private:
    QFile* m_file = nullptr;
    QTextStream* m_textStream = nullptr;
};

} // namespace pelio
