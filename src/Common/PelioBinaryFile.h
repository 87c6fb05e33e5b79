#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>

#include <QFile>
#include <QString>

#include "PelioPointer.h"

namespace pelio {

class GzipIndexedReader;
class ParallelGzipWriter;

/// Binary data file, gzip-compressed when its name ends in ".gz", plain otherwise.
class PelioBinaryFile
{
public:
    /// Sets of the read (1), write (2) and truncate (4) bits.
    enum OpenMode
    {
        NONE = 0,
        READ = 1,
        WRITE_TRUNCATE = 6,
        READ_WRITE_TRUNCATE = 7
    };

    /// Back end that does the actual file access.
    class ImplInterface
    {
    protected:
        QString m_fileName;

    public:
        const QString& getFilename() const { return m_fileName; }
        virtual void open(const QString& filename, const OpenMode& opmode) = 0;
        virtual void close() = 0;
        virtual void seek(const int64_t& position) = 0;
        virtual int64_t pos() = 0;
        virtual int64_t size() = 0;
        virtual void read(void* dataOut, const int64_t& count, int64_t* numRead) = 0;
        virtual void write(const void* dataIn, const int64_t& count) = 0;
        virtual ~ImplInterface();
    };

    PelioBinaryFile() = default;
    PelioBinaryFile(const QString& filename, const OpenMode& fileMode);

    PelioBinaryFile(const PelioBinaryFile&) = delete;
    PelioBinaryFile& operator=(const PelioBinaryFile&) = delete;

    void open(const QString& filename, const OpenMode& opmode);
    void close();
    QString getFilename() const;
    bool getOpenForRead();
    bool getOpenForWrite();

    void read(void* dataOut, const int64_t& count, int64_t* numRead = nullptr);
    void write(const void* dataIn, const int64_t& count);
    void seek(const int64_t& position);
    int64_t pos();
    int64_t size();

    static constexpr int READ_BIT = 1;
    static constexpr int WRITE_BIT = 2;
    static constexpr int TRUNCATE_BIT = 4;

private:
    /// gzip files: written by deflating blocks on all cores, read through an index
    /// of access points so that seeking back does not inflate from the start again.
    class ZFileImpl : public ImplInterface
    {
        std::FILE* m_file = nullptr;
        std::unique_ptr<GzipIndexedReader> m_reader;
        std::unique_ptr<ParallelGzipWriter> m_writer;
        int64_t m_readPos = 0;

    public:
        ZFileImpl() = default;
        void open(const QString& filename, const OpenMode& opmode) override;
        void close() override;
        void seek(const int64_t& position) override;
        int64_t pos() override;
        int64_t size() override { return -1; }
        void read(void* dataOut, const int64_t& count, int64_t* numRead) override;
        void write(const void* dataIn, const int64_t& count) override;
        ~ZFileImpl() override;
    };

    class QFileImpl : public ImplInterface
    {
        QFile m_file;

    public:
        void open(const QString& filename, const OpenMode& opmode) override;
        void close() override;
        void seek(const int64_t& position) override;
        int64_t pos() override;
        int64_t size() override { return m_file.size(); }
        void read(void* dataOut, const int64_t& count, int64_t* numRead) override;
        void write(const void* dataIn, const int64_t& count) override;
    };

    PelioPointer<ImplInterface> m_impl;
    OpenMode m_curMode = NONE;
};

} // namespace pelio
