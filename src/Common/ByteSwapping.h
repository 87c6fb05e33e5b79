#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace pelio {

/// Reverses the byte order of values read from or written to files of the
/// other byte order. One place, so every codec swaps the same way.
class ByteSwapping
{
public:
    /// Reverses the bytes of one value of any trivially copyable type.
    template <typename T> static void swap(T& value)
    {
        static_assert(std::is_trivially_copyable<T>::value, "only plain values can be swapped");
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        reverse(bytes, sizeof(T));
        std::memcpy(&value, bytes, sizeof(T));
    }

    template <typename T> static T swapped(T value)
    {
        swap(value);
        return value;
    }

    template <typename T> static void swapArray(T* values, const int64_t count)
    {
        swapElements(values, sizeof(T), count);
    }

    template <typename T, std::size_t N> static void swapArray(T (&values)[N])
    {
        swapElements(values, sizeof(T), static_cast<int64_t>(N));
    }

    /// Reverses each of count elements of elementSize bytes in place; sizes
    /// of 0 or 1 leave the data as it is.
    static void swapElements(void* data, const std::size_t elementSize, const int64_t count)
    {
        if (elementSize < 2 || count <= 0) {
            return;
        }
        unsigned char* bytes = static_cast<unsigned char*>(data);
        switch (elementSize) {
        case 2:
            for (int64_t i = 0; i < count; ++i, bytes += 2) {
                const unsigned char b = bytes[0];
                bytes[0] = bytes[1];
                bytes[1] = b;
            }
            break;
        case 4:
            for (int64_t i = 0; i < count; ++i, bytes += 4) {
                uint32_t v;
                std::memcpy(&v, bytes, 4);
                v = __builtin_bswap32(v);
                std::memcpy(bytes, &v, 4);
            }
            break;
        case 8:
            for (int64_t i = 0; i < count; ++i, bytes += 8) {
                uint64_t v;
                std::memcpy(&v, bytes, 8);
                v = __builtin_bswap64(v);
                std::memcpy(bytes, &v, 8);
            }
            break;
        default:
            for (int64_t i = 0; i < count; ++i, bytes += elementSize) {
                reverse(bytes, elementSize);
            }
            break;
        }
    }

private:
    static void reverse(unsigned char* bytes, const std::size_t n)
    {
        for (std::size_t i = 0, j = n - 1; i < j; ++i, --j) {
            const unsigned char b = bytes[i];
            bytes[i] = bytes[j];
            bytes[j] = b;
        }
    }
};

} // namespace pelio
