#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

#include "AString.h"
#include "GiftiArrayIndexingOrderEnum.h"
#include "GiftiEncodingEnum.h"
#include "NiftiEnums.h"

namespace pelio {

class XmlWriter;

/// Allocator whose resize leaves new elements uninitialised: decoded data overwrite every byte, and
/// zero-filling first would cost a full extra pass over large arrays.
template <typename T> class UninitializedAllocator : public std::allocator<T>
{
public:
    template <typename U> struct rebind
    {
        using other = UninitializedAllocator<U>;
    };
    UninitializedAllocator() noexcept = default;
    template <typename U> UninitializedAllocator(const UninitializedAllocator<U>&) noexcept {}
    template <typename U> void construct(U* p) noexcept { ::new (static_cast<void*>(p)) U; }
    template <typename U, typename... Args> void construct(U* p, Args&&... args)
    {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

/// Data bytes of an array.
using GiftiByteBuffer = std::vector<uint8_t, UninitializedAllocator<uint8_t>>;

/// The payload formats of a GIFTI Data element: ASCII numbers, Base64, zlib + Base64 and external
/// binary blocks, plus the byte-order and index-order conversions applied after decoding. Works on
/// plain byte buffers so that readers can hand it file bytes without text conversion.
class GiftiDataCodec
{
public:
    /// Bytes per element; 0 for data types GIFTI does not support.
    static uint32_t elementSize(const NiftiDataTypeEnum::Enum dataType);

    /// Element count of the extents, refusing negative and absurdly large extents.
    static int64_t checkedElementCount(const std::vector<int64_t>& dimensions);

    /// Refuses extents that the Data text cannot possibly hold, before anything is allocated for them.
    static void checkDimensionsAgainstText(const char* text, const int64_t textLength, const int64_t numberOfElements,
                                           const NiftiDataTypeEnum::Enum dataType,
                                           const GiftiEncodingEnum::Enum encoding);

    /// Reads exactly numberOfElements whitespace-separated numbers; each must parse completely and fit the type.
    static void decodeAscii(const char* text, const int64_t textLength, const NiftiDataTypeEnum::Enum dataType,
                            const int64_t numberOfElements, uint8_t* output);

    /// Base64 text (whitespace allowed anywhere) into exactly dataSize bytes.
    static void decodeBase64(const char* text, const int64_t textLength, uint8_t* output, const int64_t dataSize);

    /// Base64 text of a zlib stream, inflated into output, which grows only as inflated bytes arrive and
    /// never past dataSize; fails unless the stream inflates to exactly dataSize bytes.
    static void decodeGZipBase64(const char* text, const int64_t textLength, GiftiByteBuffer& output,
                                 const int64_t dataSize);

    /// Opens and positions the external file, checks that it holds dataSize bytes at offset, and returns its
    /// name in local encoding; throws the reading errors in the order the format defines.
    static void checkExternalFile(const AString& fileName, const int64_t offset, const int64_t dataSize,
                                  const NiftiDataTypeEnum::Enum dataType);
    static void readExternalFile(const AString& fileName, const int64_t offset, uint8_t* output,
                                 const int64_t dataSize);

    /// Reverses the bytes of every element of 4-byte types.
    static void swapBytes(uint8_t* data, const int64_t numberOfBytes, const NiftiDataTypeEnum::Enum dataType);

    /// Moves a two-dimensional array between row-major and column-major order (in place).
    static void convertIndexingOrder(uint8_t* data, const std::vector<int64_t>& dimensions, const uint32_t elementSize,
                                     const GiftiArrayIndexingOrderEnum::Enum fromOrder);

    /// Writes the Data element of the array in the given encoding.
    static void writeDataElement(std::ostream& stream, XmlWriter& xmlWriter, std::ostream* externalFileOutputStream,
                                 const GiftiEncodingEnum::Enum encoding, const NiftiDataTypeEnum::Enum dataType,
                                 const std::vector<int64_t>& dimensions, const uint8_t* data,
                                 const int64_t numberOfBytes);

    static void throwUnsupportedDataType(const NiftiDataTypeEnum::Enum dataType);
};

} // namespace pelio
