#pragma once

#include <cstdint>
#include <vector>

#include <QString>

#include "AString.h"
#include "NiftiHeader.h"
#include "PelioBinaryFile.h"
#include "PelioMutex.h"

namespace pelio {

/// Block-wise access to the voxel data of one NIfTI-1 or NIfTI-2 file, plain or gzip.
class NiftiIO
{
public:
    NiftiIO() = default;
    NiftiIO(const NiftiIO&) = delete;
    NiftiIO& operator=(const NiftiIO&) = delete;

    void openRead(const QString& filename);
    void writeNew(const QString& filename, const NiftiHeader& header, const int& version = 1,
                  const bool& withRead = false, const bool& swapEndian = false);
    void close();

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
    NiftiHeader m_niftiHeader;
    std::vector<int64_t> m_dims;
    std::vector<char> m_scratch;
    PelioMutex m_mutex;
};

} // namespace pelio
