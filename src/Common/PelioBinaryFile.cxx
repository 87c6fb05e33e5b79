#include "PelioBinaryFile.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <vector>

#include <QDir>

#include <zlib.h>

#include "DataFileException.h"
#include "GzipIndexedReader.h"
#include "ParallelGzipWriter.h"
#include "PelioLogger.h"

using namespace pelio;

namespace {

/* Transfers are split so that huge counts fit interfaces that take limited lengths. */
const int64_t COMPRESSED_CHUNK = 67108864; // 64 MiB
const int64_t PLAIN_CHUNK = 1073741824;    // 1 GiB

void removeExistingFile(const QString& filename)
{
    /* a failed removal shows up when the file is opened */
    ::remove(QDir::toNativeSeparators(filename).toLocal8Bit().constData());
}

bool fileExists(const QString& filename)
{
    return QFile::exists(filename);
}

} // namespace

PelioBinaryFile::ImplInterface::~ImplInterface() {}

PelioBinaryFile::PelioBinaryFile(const QString& filename, const OpenMode& fileMode)
{
    open(filename, fileMode);
}

void PelioBinaryFile::close()
{
    m_curMode = NONE;
    if (m_impl != nullptr) {
        m_impl->close();
        m_impl.grabNew(nullptr);
    }
}

QString PelioBinaryFile::getFilename() const
{
    if (m_impl == nullptr) {
        return QString();
    }
    return m_impl->getFilename();
}

bool PelioBinaryFile::getOpenForRead()
{
    return (m_curMode & READ_BIT) != 0;
}

bool PelioBinaryFile::getOpenForWrite()
{
    return (m_curMode & WRITE_BIT) != 0;
}

void PelioBinaryFile::open(const QString& filename, const OpenMode& opmode)
{
    close();
    if (opmode == NONE) {
        throw DataFileException("can't open file with NONE mode");
    }
    if (filename.endsWith(".gz")) {
        m_impl.grabNew(new ZFileImpl());
    } else {
        m_impl.grabNew(new QFileImpl());
    }
    m_impl->open(filename, opmode);
    m_curMode = opmode;
}

void PelioBinaryFile::read(void* dataOut, const int64_t& count, int64_t* numRead)
{
    if (!getOpenForRead()) {
        throw DataFileException("file is not open for reading");
    }
    m_impl->read(dataOut, count, numRead);
}

void PelioBinaryFile::write(const void* dataIn, const int64_t& count)
{
    if (!getOpenForWrite()) {
        throw DataFileException("file is not open for writing");
    }
    m_impl->write(dataIn, count);
}

void PelioBinaryFile::seek(const int64_t& position)
{
    if (m_curMode == NONE) {
        throw DataFileException("file is not open, can't seek");
    }
    m_impl->seek(position);
}

int64_t PelioBinaryFile::pos()
{
    if (m_curMode == NONE) {
        throw DataFileException("file is not open, can't report position");
    }
    return m_impl->pos();
}

int64_t PelioBinaryFile::size()
{
    if (m_curMode == NONE) {
        throw DataFileException("file is not open, can't report size");
    }
    return m_impl->size();
}

/* ---------------- compressed back end ---------------- */

void PelioBinaryFile::ZFileImpl::open(const QString& filename, const OpenMode& opmode)
{
    close();
    m_fileName = filename;
    const char* mode = nullptr;
    switch (opmode) {
    case READ:
        mode = "rb";
        break;
    case WRITE_TRUNCATE:
        mode = "wb";
        break;
    default:
        throw DataFileException("compressed file only supports READ and WRITE_TRUNCATE modes");
    }
    if (opmode == WRITE_TRUNCATE) {
        removeExistingFile(filename);
    }
    m_file = std::fopen(QDir::toNativeSeparators(filename).toLocal8Bit().constData(), mode);
    if (m_file != nullptr) {
        try {
            if (opmode == READ) {
                m_reader.reset(new GzipIndexedReader(m_file));
            } else {
                m_writer.reset(new ParallelGzipWriter(m_file, Z_DEFAULT_COMPRESSION));
            }
        } catch (const std::exception& e) {
            PelioLogFine(AString("compressed file '") + filename + "': " + e.what());
            m_reader.reset();
            m_writer.reset();
            std::fclose(m_file);
            m_file = nullptr;
        }
    }
    m_readPos = 0;
    if (m_file == nullptr) {
        if (fileExists(filename)) {
            throw DataFileException("failed to open compressed file '" + filename + "'");
        }
        if (opmode & TRUNCATE_BIT) {
            throw DataFileException("failed to open compressed file '" + filename + "', unable to create file");
        }
        throw DataFileException("failed to open compressed file '" + filename +
                                "', file does not exist, or folder permissions prevent seeing it");
    }
}

void PelioBinaryFile::ZFileImpl::close()
{
    if (m_file == nullptr) {
        return;
    }
    bool failed = false;
    if (m_writer != nullptr) {
        try {
            m_writer->finish();
        } catch (const std::exception& e) {
            PelioLogFine(AString("compressed file '") + m_fileName + "': " + e.what());
            failed = true;
        }
    }
    m_writer.reset();
    m_reader.reset();
    // fclose reports write errors the kernel held back, such as a full disk
    failed = (std::fclose(m_file) != 0) || failed;
    m_file = nullptr;
    if (failed) {
        throw DataFileException("error closing compressed file '" + m_fileName + "'");
    }
}

void PelioBinaryFile::ZFileImpl::seek(const int64_t& position)
{
    if (m_file == nullptr) {
        throw DataFileException("seek called on unopened ZFileImpl");
    }
    const int64_t current = pos();
    if (current == position) {
        return;
    }
    if (m_reader != nullptr) {
        // Reading is lazy: the next read inflates from the nearest access point.
        if (position < 0) {
            throw DataFileException("seek failed in compressed file '" + m_fileName + "'");
        }
        m_readPos = position;
        return;
    }
    if (position < current) {
        throw DataFileException("seek failed in compressed file '" + m_fileName + "'");
    }
    // A stream being written only moves forward, over zeros.
    const std::vector<char> zeros(static_cast<size_t>(std::min<int64_t>(position - current, 1048576)), 0);
    try {
        for (int64_t left = position - current; left > 0;) {
            const int64_t step = std::min<int64_t>(left, static_cast<int64_t>(zeros.size()));
            m_writer->write(zeros.data(), step);
            left -= step;
        }
    } catch (const std::exception& e) {
        PelioLogFine(AString("compressed file '") + m_fileName + "': " + e.what());
        throw DataFileException("seek failed in compressed file '" + m_fileName + "'");
    }
}

int64_t PelioBinaryFile::ZFileImpl::pos()
{
    if (m_file == nullptr) {
        throw DataFileException("pos called on unopened ZFileImpl");
    }
    if (m_writer != nullptr) {
        return m_writer->bytesIn();
    }
    return m_readPos;
}

void PelioBinaryFile::ZFileImpl::read(void* dataOut, const int64_t& count, int64_t* numRead)
{
    if (m_file == nullptr || m_reader == nullptr) {
        throw DataFileException("read called on unopened ZFileImpl");
    }
    char* out = static_cast<char*>(dataOut);
    int64_t total = 0;
    bool failed = false;
    while (total < count) {
        const int64_t want = std::min(COMPRESSED_CHUNK, count - total);
        const int64_t got = m_reader->read(m_readPos, out + total, want, &failed);
        m_readPos += got;
        total += got;
        if (failed || got < want) {
            break;
        }
    }
    if (failed) {
        PelioLogFine(AString("compressed file '") + m_fileName + "': " + m_reader->errorText().c_str());
    }
    if (numRead != nullptr) {
        *numRead = total;
        return;
    }
    if (total < count) {
        if (failed) {
            throw DataFileException("error while reading compressed file '" + m_fileName + "'");
        }
        throw DataFileException("premature end of file in compressed file '" + m_fileName + "'");
    }
}

void PelioBinaryFile::ZFileImpl::write(const void* dataIn, const int64_t& count)
{
    if (m_file == nullptr || m_writer == nullptr) {
        throw DataFileException("write called on unopened ZFileImpl");
    }
    const char* in = static_cast<const char*>(dataIn);
    try {
        for (int64_t total = 0; total < count;) {
            const int64_t want = std::min(COMPRESSED_CHUNK, count - total);
            m_writer->write(in + total, want);
            total += want;
        }
    } catch (const std::exception& e) {
        PelioLogFine(AString("compressed file '") + m_fileName + "': " + e.what());
        throw DataFileException("failed to write to compressed file '" + m_fileName + "'");
    }
}

PelioBinaryFile::ZFileImpl::~ZFileImpl()
{
    try {
        close();
    } catch (const PelioException& e) {
        PelioLogSevere(e.whatString());
    } catch (const std::exception& e) {
        PelioLogSevere(AString(e.what()));
    } catch (...) {
        PelioLogSevere(AString("caught unknown exception type while closing a compressed file"));
    }
}

/* ---------------- plain back end ---------------- */

void PelioBinaryFile::QFileImpl::open(const QString& filename, const OpenMode& opmode)
{
    close();
    m_fileName = filename;
    m_file.setFileName(filename);
    if (opmode & TRUNCATE_BIT) {
        removeExistingFile(filename);
    }
    QIODevice::OpenMode qtMode = QIODevice::NotOpen;
    if (opmode & READ_BIT)
        qtMode |= QIODevice::ReadOnly;
    if (opmode & WRITE_BIT)
        qtMode |= QIODevice::WriteOnly;
    if (opmode & TRUNCATE_BIT)
        qtMode |= QIODevice::Truncate;
    if (!m_file.open(qtMode)) {
        if (fileExists(filename)) {
            if (m_file.error() == QFileDevice::ResourceError) {
                throw DataFileException("failed to open file '" + filename +
                                        "', too many open files, try 'ulimit -n 4096'");
            }
            if (opmode & WRITE_BIT) {
                throw DataFileException("failed to open file '" + filename + "' for writing");
            }
            throw DataFileException("failed to open file '" + filename + "'");
        }
        if (opmode & TRUNCATE_BIT) {
            throw DataFileException("failed to open file '" + filename + "', unable to create file");
        }
        throw DataFileException("failed to open file '" + filename +
                                "', file does not exist, or folder permissions prevent seeing it");
    }
}

void PelioBinaryFile::QFileImpl::close()
{
    if (!m_file.isOpen()) {
        return;
    }
    if (!m_file.flush()) {
        throw DataFileException("failed to flush file '" + m_file.fileName() +
                                "' before closing, data may be corrupted");
    }
    m_file.close();
}

void PelioBinaryFile::QFileImpl::seek(const int64_t& position)
{
    if (m_file.pos() == position) {
        return;
    }
    if (!m_file.seek(position)) {
        throw DataFileException("seek failed in file '" + m_fileName + "'");
    }
}

int64_t PelioBinaryFile::QFileImpl::pos()
{
    return m_file.pos();
}

void PelioBinaryFile::QFileImpl::read(void* dataOut, const int64_t& count, int64_t* numRead)
{
    char* out = static_cast<char*>(dataOut);
    int64_t total = 0;
    bool failed = false;
    while (total < count) {
        const int64_t want = std::min(PLAIN_CHUNK, count - total);
        const qint64 got = m_file.read(out + total, want);
        if (got < 0) {
            failed = true;
            break;
        }
        if (got == 0) {
            break;
        }
        total += got;
    }
    if (numRead != nullptr) {
        *numRead = total;
        return;
    }
    if (total < count) {
        if (failed) {
            throw DataFileException("error while reading file '" + m_fileName + "'");
        }
        throw DataFileException("premature end of file in '" + m_fileName + "'");
    }
}

void PelioBinaryFile::QFileImpl::write(const void* dataIn, const int64_t& count)
{
    const char* in = static_cast<const char*>(dataIn);
    int64_t total = 0;
    while (total < count) {
        const int64_t want = std::min(PLAIN_CHUNK, count - total);
        const qint64 put = m_file.write(in + total, want);
        if (put <= 0) {
            break;
        }
        total += put;
    }
    if (total < count) {
        throw DataFileException("failed to write file '" + m_fileName + "'.  Tried to write " + QString::number(count) +
                                " bytes but actually wrote " + QString::number(total) + " bytes.");
    }
}
