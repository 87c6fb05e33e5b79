#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <QString>

#include "AString.h"
#include "DataFileException.h"
#include "NiftiHeader.h"
#include "PelioBinaryFile.h"
#include "PelioMutex.h"

namespace pelio {

class NiftiFileReplacement;

/// Block-wise access to the voxel data of one NIfTI-1 or NIfTI-2 file, plain or gzip.
class NiftiIO
{
public:
    NiftiIO();
    /// A file still being written is put in place, unless an exception is unwinding the stack.
    ~NiftiIO();
    NiftiIO(const NiftiIO&) = delete;
    NiftiIO& operator=(const NiftiIO&) = delete;

    void openRead(const QString& filename);
    /// The file is written beside its name and takes the place of any old file only at close.
    void writeNew(const QString& filename, const NiftiHeader& header, const int& version = 1,
                  const bool& withRead = false, const bool& swapEndian = false);
    void close();
    /// Drops a file being written; an old file of that name stays as it was.
    void abandon();

    /// The error for memory exhausted while reading a file, with the file's size.
    static DataFileException outOfMemoryError(const AString& fileName);

    const NiftiHeader& getHeader() const { return m_niftiHeader; }
    const std::vector<int64_t>& getDimensions() const { return m_dims; }
    /// Callers that know better (CIFTI-1 swaps its first two dimensions) replace the list; positions follow it.
    void setDimensions(const std::vector<int64_t>& dims) { m_dims = dims; }
    /// Drops the extension bytes held in memory; the file is not touched.
    void clearExtensions() { m_niftiHeader.m_extensions.clear(); }
    int getNumComponents() const;
    int numBytesPerElem();

    /// One block: all values of the first fullDims dimensions at the position indexSelect gives for the rest.
    template <typename T>
    void readData(T* dataOut, const int& fullDims, const std::vector<int64_t>& indexSelect,
                  const bool& tolerateShortRead = false);

    template <typename T> void writeData(const T* dataIn, const int& fullDims, const std::vector<int64_t>& indexSelect);

private:
    template <typename TO, typename FROM> void convertRead(TO* out, FROM* in, const int64_t& count);
    template <typename TO, typename FROM> void convertWrite(TO* out, const FROM* in, const int64_t& count);
    template <typename T> void convertReadBlock(T* dataOut, const int64_t& count);
    template <typename T> void convertWriteBlock(const T* dataIn, const int64_t& count);
    void blockCountAndOffset(const int& fullDims, const std::vector<int64_t>& indexSelect, int64_t& countOut,
                             int64_t& offsetOut) const;

    PelioBinaryFile m_file;
    /// The name the caller gave, for messages: a file being written sits under a private name.
    AString m_fileName;
    std::unique_ptr<NiftiFileReplacement> m_replacement;
    int m_uncaughtAtWriteNew = 0;
    bool m_writeFailed = false;
    NiftiHeader m_niftiHeader;
    std::vector<int64_t> m_dims;
    std::vector<char> m_scratch;
    PelioMutex m_mutex;
};

} // namespace pelio
