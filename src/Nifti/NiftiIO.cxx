#include "NiftiIO.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <limits>
#include <new>
#include <type_traits>

#include "ByteSwapping.h"
#include "DataFileException.h"
#include "FileInformation.h"
#include "NiftiFileReplacement.h"
#include "PelioException.h"
#include "PelioLogger.h"
#include "PelioMutexLocker.h"

using namespace pelio;

static_assert(sizeof(long double) == 16, "extended values are stored in 16-byte slots");

namespace {

template <typename S> struct StorageTag
{
    using type = S;
};

/// Calls f with the tag of the C type one stored value (or one component of it) is held in.
template <typename F> void forStorageType(const int16_t datatype, F&& f)
{
    switch (datatype) {
    case 2:
    case 128:
        f(StorageTag<uint8_t>());
        break;
    case 256:
        f(StorageTag<int8_t>());
        break;
    case 4:
        f(StorageTag<int16_t>());
        break;
    case 512:
        f(StorageTag<uint16_t>());
        break;
    case 8:
        f(StorageTag<int32_t>());
        break;
    case 768:
        f(StorageTag<uint32_t>());
        break;
    case 1024:
        f(StorageTag<int64_t>());
        break;
    case 1280:
        f(StorageTag<uint64_t>());
        break;
    case 16:
    case 32:
        f(StorageTag<float>());
        break;
    case 64:
    case 1792:
        f(StorageTag<double>());
        break;
    case 1536:
    case 2048:
        f(StorageTag<long double>());
        break;
    default:
        throw DataFileException("internal error, report what you did to the developers");
    }
}

/// Saturating conversion of an integral-valued extended number; NaN gives 0.
template <typename TO> TO saturate(const long double r)
{
    constexpr long double lowest = static_cast<long double>(std::numeric_limits<TO>::min());
    // max + 1 is a power of two, exact in extended precision.
    constexpr long double maxPlusOne = static_cast<long double>(std::numeric_limits<TO>::max() / 2 + 1) * 2.0L;
    if (r != r) {
        return 0;
    }
    if (r >= maxPlusOne) {
        return std::numeric_limits<TO>::max();
    }
    if (r < lowest) {
        return std::numeric_limits<TO>::min();
    }
    return static_cast<TO>(r);
}

bool multiplyChecked(const int64_t a, const int64_t b, int64_t& out)
{
    return !__builtin_mul_overflow(a, b, &out);
}

} // namespace

NiftiIO::NiftiIO() = default;

NiftiIO::~NiftiIO()
{
    if (!m_replacement) {
        return;
    }
    if (std::uncaught_exceptions() > m_uncaughtAtWriteNew) {
        // Something failed before the writer said it was done: keep the old file.
        abandon();
        return;
    }
    try {
        close();
    } catch (const PelioException& e) {
        PelioLogSevere(e.whatString());
    } catch (const std::exception& e) {
        PelioLogSevere(AString(e.what()));
    } catch (...) {
        PelioLogSevere("unknown error while finishing nifti file '" + m_fileName + "'");
    }
}

DataFileException NiftiIO::outOfMemoryError(const AString& fileName)
{
    return DataFileException(fileName, DataFileException::outOfMemoryMessage(fileName));
}

void NiftiIO::openRead(const QString& filename)
{
    if (m_replacement) {
        close();
    }
    m_fileName = filename;
    try {
        m_file.open(filename, PelioBinaryFile::READ);
        m_niftiHeader.read(m_file);
    } catch (const std::bad_alloc&) {
        throw outOfMemoryError(filename);
    }
    if (m_niftiHeader.m_header.datatype == 1) {
        throw DataFileException("file uses the binary datatype, which is unsupported: " + filename);
    }
    m_dims = m_niftiHeader.getDimensions();

    // Sizes come from the file: an overflowing product must not size anything later.
    int64_t dataBytes = static_cast<int64_t>(numBytesPerElem()) * getNumComponents();
    bool fits = true;
    for (const int64_t d : m_dims) {
        fits = fits && multiplyChecked(dataBytes, d, dataBytes);
    }
    int64_t required = 0;
    fits = fits && !__builtin_add_overflow(m_niftiHeader.m_header.vox_offset, dataBytes, &required);
    if (!fits) {
        throw DataFileException("nifti file dimensions are too large: " + filename);
    }
    const int64_t fileSize = m_file.size();
    if (fileSize >= 0 && fileSize < required) {
        throw DataFileException("nifti file is truncated: " + filename);
    }
}

void NiftiIO::writeNew(const QString& filename, const NiftiHeader& header, const int& version, const bool& withRead,
                       const bool& swapEndian)
{
    if (header.m_header.datatype == 1) {
        throw DataFileException("writing NIFTI with binary datatype is unsupported");
    }
    // Finishes a previous file first; nothing of the new one exists yet when its header cannot be written.
    close();
    if (!header.canWriteVersion(version)) {
        throw DataFileException("unable to write NIfTI version " + AString::number(version) + " for file " + filename);
    }
    std::unique_ptr<NiftiFileReplacement> replacement(new NiftiFileReplacement(filename));
    m_fileName = filename;
    try {
        m_file.open(replacement->getWritePath(),
                    withRead ? PelioBinaryFile::READ_WRITE_TRUNCATE : PelioBinaryFile::WRITE_TRUNCATE);
        m_niftiHeader = header;
        m_niftiHeader.write(m_file, version, swapEndian);
        int64_t dataBytes = static_cast<int64_t>(numBytesPerElem()) * getNumComponents();
        for (const int64_t d : m_niftiHeader.getDimensions()) {
            if (!multiplyChecked(dataBytes, d, dataBytes)) {
                throw DataFileException("nifti file dimensions are too large: " + filename);
            }
        }
    } catch (...) {
        try {
            m_file.close();
        } catch (...) {
            // the first error is the one to report
        }
        throw;
    }
    m_dims = m_niftiHeader.getDimensions();
    m_replacement = std::move(replacement);
    m_uncaughtAtWriteNew = std::uncaught_exceptions();
    m_writeFailed = false;
}

void NiftiIO::close()
{
    if (!m_replacement) {
        m_file.close();
        m_dims.clear();
        return;
    }
    // Discards the written file on any failure below.
    const std::unique_ptr<NiftiFileReplacement> replacement(std::move(m_replacement));
    m_dims.clear();
    m_file.close(); // ends the compressed stream, flushes a plain file
    if (m_writeFailed) {
        throw DataFileException("nifti file '" + m_fileName +
                                "' was not written completely, any previous file of that name is unchanged");
    }
    replacement->commit();
}

void NiftiIO::abandon()
{
    const std::unique_ptr<NiftiFileReplacement> replacement(std::move(m_replacement));
    m_dims.clear();
    try {
        m_file.close();
    } catch (...) {
        // the file is being dropped anyway
    }
}

int NiftiIO::getNumComponents() const
{
    return m_niftiHeader.getNumComponents();
}

int NiftiIO::numBytesPerElem()
{
    switch (m_niftiHeader.m_header.datatype) {
    case 2:
    case 128:
    case 256:
        return 1;
    case 4:
    case 512:
        return 2;
    case 8:
    case 16:
    case 32:
    case 768:
        return 4;
    case 64:
    case 1024:
    case 1280:
    case 1792:
        return 8;
    case 1536:
    case 2048:
        return 16;
    default:
        throw DataFileException("internal error, report what you did to the developers");
    }
}

void NiftiIO::blockCountAndOffset(const int& fullDims, const std::vector<int64_t>& indexSelect, int64_t& countOut,
                                  int64_t& offsetOut) const
{
    const int numDims = static_cast<int>(m_dims.size());
    if (fullDims < 0 || fullDims > numDims) {
        throw DataFileException("invalid number of whole dimensions " + AString::number(fullDims) +
                                " for nifti file '" + m_fileName + "' with " + AString::number(numDims) +
                                " dimensions");
    }
    if (static_cast<int64_t>(indexSelect.size()) < numDims - fullDims) {
        throw DataFileException("too few indices for a block of nifti file '" + m_fileName + "'");
    }
    int64_t stride = getNumComponents();
    int64_t offset = 0;
    countOut = stride;
    for (int i = 0; i < numDims; ++i) {
        if (i >= fullDims) {
            const int64_t index = indexSelect[i - fullDims];
            if (index < 0 || index >= m_dims[i]) {
                throw DataFileException("index " + AString::number(index) + " out of range for dimension " +
                                        AString::number(i) + " of nifti file '" + m_fileName + "'");
            }
            offset += index * stride;
        }
        if (!multiplyChecked(stride, m_dims[i], stride)) {
            throw DataFileException("nifti file dimensions are too large: " + m_fileName);
        }
        if (i == fullDims - 1) {
            countOut = stride;
        }
    }
    offsetOut = offset;
}

template <typename T>
void NiftiIO::readData(T* dataOut, const int& fullDims, const std::vector<int64_t>& indexSelect,
                       const bool& tolerateShortRead)
{
    int64_t count = 0, offset = 0;
    blockCountAndOffset(fullDims, indexSelect, count, offset);
    PelioMutexLocker locked(&m_mutex);
    const int64_t bytesPerValue = numBytesPerElem();
    const int64_t numBytes = count * bytesPerValue;
    try {
        m_scratch.resize(static_cast<size_t>(numBytes));
    } catch (const std::bad_alloc&) {
        throw outOfMemoryError(m_fileName);
    }
    m_file.seek(m_niftiHeader.m_header.vox_offset + offset * bytesPerValue);
    int64_t numRead = 0;
    m_file.read(m_scratch.data(), numBytes, &numRead);
    if (numRead < numBytes) {
        if (!tolerateShortRead) {
            throw DataFileException("error while reading from nifti file '" + m_fileName + "'");
        }
        // Missing bytes read as zeros, never as an earlier block's leftovers.
        std::memset(m_scratch.data() + numRead, 0, static_cast<size_t>(numBytes - numRead));
    }
    convertReadBlock(dataOut, count);
}

template <typename T> void NiftiIO::convertReadBlock(T* dataOut, const int64_t& count)
{
    char* raw = m_scratch.data();
    forStorageType(m_niftiHeader.m_header.datatype, [&](auto tag) {
        using S = typename decltype(tag)::type;
        convertRead(dataOut, reinterpret_cast<S*>(raw), count);
    });
}

template <typename TO, typename FROM> void NiftiIO::convertRead(TO* out, FROM* in, const int64_t& count)
{
    if (m_niftiHeader.m_isSwapped) {
        ByteSwapping::swapArray(in, count);
    }
    double mult, offset;
    const bool scaling = m_niftiHeader.getDataScaling(mult, offset);
    if constexpr (std::is_floating_point<TO>::value) {
        if (scaling) {
            const long double slope = mult;
            const long double inter = offset;
            for (int64_t i = 0; i < count; ++i) {
                out[i] = static_cast<TO>(slope * static_cast<long double>(in[i]) + inter);
            }
        } else {
            for (int64_t i = 0; i < count; ++i) {
                out[i] = static_cast<TO>(in[i]);
            }
        }
    } else if (scaling) {
        const long double slope = mult;
        const long double interPlusHalf = static_cast<long double>(offset) + 0.5L;
        for (int64_t i = 0; i < count; ++i) {
            out[i] = saturate<TO>(std::floor(slope * static_cast<long double>(in[i]) + interPlusHalf));
        }
    } else if constexpr (std::is_integral<FROM>::value) {
        // Integers need no rounding; extended precision holds every 64-bit value exactly.
        for (int64_t i = 0; i < count; ++i) {
            out[i] = saturate<TO>(static_cast<long double>(in[i]));
        }
    } else if constexpr (std::is_same<FROM, long double>::value) {
        for (int64_t i = 0; i < count; ++i) {
            out[i] = saturate<TO>(std::floor(static_cast<long double>(in[i]) + 0.5L));
        }
    } else {
        for (int64_t i = 0; i < count; ++i) {
            out[i] = saturate<TO>(std::floor(static_cast<double>(in[i]) + 0.5));
        }
    }
}

template <typename T>
void NiftiIO::writeData(const T* dataIn, const int& fullDims, const std::vector<int64_t>& indexSelect)
{
    int64_t count = 0, offset = 0;
    blockCountAndOffset(fullDims, indexSelect, count, offset);
    PelioMutexLocker locked(&m_mutex);
    const int64_t bytesPerValue = numBytesPerElem();
    const int64_t numBytes = count * bytesPerValue;
    try {
        m_scratch.resize(static_cast<size_t>(numBytes));
        m_file.seek(m_niftiHeader.m_header.vox_offset + offset * bytesPerValue);
        convertWriteBlock(dataIn, count);
        m_file.write(m_scratch.data(), numBytes);
    } catch (const DataFileException& e) {
        m_writeFailed = true;
        throw DataFileException("error writing nifti file '" + m_fileName + "': " + e.whatString());
    } catch (...) {
        m_writeFailed = true;
        throw;
    }
}

template <typename T> void NiftiIO::convertWriteBlock(const T* dataIn, const int64_t& count)
{
    char* raw = m_scratch.data();
    forStorageType(m_niftiHeader.m_header.datatype, [&](auto tag) {
        using S = typename decltype(tag)::type;
        if constexpr (std::is_same<S, long double>::value) {
            // Keep the six padding bytes of each slot deterministic.
            std::memset(raw, 0, static_cast<size_t>(count) * sizeof(long double));
        }
        convertWrite(reinterpret_cast<S*>(raw), dataIn, count);
    });
}

template <typename TO, typename FROM> void NiftiIO::convertWrite(TO* out, const FROM* in, const int64_t& count)
{
    double mult, offset;
    const bool scaling = m_niftiHeader.getDataScaling(mult, offset);
    if constexpr (std::is_floating_point<TO>::value) {
        if (scaling) {
            const long double slope = mult;
            const long double inter = offset;
            for (int64_t i = 0; i < count; ++i) {
                out[i] = static_cast<TO>((static_cast<long double>(in[i]) - inter) / slope);
            }
        } else {
            for (int64_t i = 0; i < count; ++i) {
                out[i] = static_cast<TO>(in[i]);
            }
        }
    } else if (scaling) {
        const long double slope = mult;
        const long double inter = offset;
        for (int64_t i = 0; i < count; ++i) {
            out[i] = saturate<TO>(std::floor((static_cast<long double>(in[i]) - inter) / slope + 0.5L));
        }
    } else if constexpr (std::is_integral<FROM>::value) {
        for (int64_t i = 0; i < count; ++i) {
            out[i] = saturate<TO>(static_cast<long double>(in[i]));
        }
    } else if constexpr (std::is_same<FROM, long double>::value) {
        for (int64_t i = 0; i < count; ++i) {
            out[i] = saturate<TO>(static_cast<double>(std::floor(static_cast<long double>(in[i]) + 0.5L)));
        }
    } else {
        for (int64_t i = 0; i < count; ++i) {
            out[i] = saturate<TO>(std::floor(static_cast<double>(in[i]) + 0.5));
        }
    }
    if (m_niftiHeader.m_isSwapped) {
        ByteSwapping::swapArray(out, count);
    }
}

#define PELIO_NIFTI_IO_INSTANTIATE(T)                                                                                  \
    template void NiftiIO::readData<T>(T*, const int&, const std::vector<int64_t>&, const bool&);                      \
    template void NiftiIO::writeData<T>(const T*, const int&, const std::vector<int64_t>&);

PELIO_NIFTI_IO_INSTANTIATE(uint8_t)
PELIO_NIFTI_IO_INSTANTIATE(int8_t)
PELIO_NIFTI_IO_INSTANTIATE(uint16_t)
PELIO_NIFTI_IO_INSTANTIATE(int16_t)
PELIO_NIFTI_IO_INSTANTIATE(uint32_t)
PELIO_NIFTI_IO_INSTANTIATE(int32_t)
PELIO_NIFTI_IO_INSTANTIATE(uint64_t)
PELIO_NIFTI_IO_INSTANTIATE(int64_t)
PELIO_NIFTI_IO_INSTANTIATE(float)
PELIO_NIFTI_IO_INSTANTIATE(double)
PELIO_NIFTI_IO_INSTANTIATE(long double)
