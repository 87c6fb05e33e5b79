#include "FileAdapter.h"

#include <QFile>
#include <QTextStream>

#include "FileInformation.h"

using namespace pelio;

FileAdapter::FileAdapter() {}

FileAdapter::~FileAdapter()
{
    close();
}

QTextStream* FileAdapter::openQTextStreamForWritingFile(const AString& filename, AString& errorMessageOut)
{
    errorMessageOut.clear();
    if (m_file != nullptr) {
        errorMessageOut = "A file named " + m_file->fileName() + " is currently open with this FileAdapter";
        return nullptr;
    }
    if (filename.isEmpty()) {
        errorMessageOut = "Filename contains no characters.";
        return nullptr;
    }
    FileInformation fileInfo(filename);
    if (fileInfo.exists() && !fileInfo.isWritable()) {
        errorMessageOut = filename + " exists but does not have writable permission.";
        return nullptr;
    }
    m_file = new QFile(filename);
    if (!m_file->open(QFile::WriteOnly)) {
        errorMessageOut = "Unable to open " + filename + " for writing: " + m_file->errorString();
        delete m_file;
        m_file = nullptr;
        return nullptr;
    }
    m_textStream = new QTextStream(m_file);
    return m_textStream;
}

void FileAdapter::close()
{
    if (m_textStream != nullptr) {
        m_textStream->flush();
        delete m_textStream;
        m_textStream = nullptr;
    }
    if (m_file != nullptr) {
        m_file->flush();
        m_file->close();
        delete m_file;
        m_file = nullptr;
    }
}
