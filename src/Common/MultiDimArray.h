#pragma once

#include <cstdint>
#include <vector>

#include "AString.h"
#include "PelioException.h"

namespace pelio {

/// N-dimensional array stored flat, dimension 0 fastest: element (i0, i1, ...) lies at the sum of ik * stride k.
template <typename T> class MultiDimArray
{
public:
    MultiDimArray() = default;
    explicit MultiDimArray(const std::vector<int64_t>& dimensions) { resize(dimensions); }

    /// Sets the lengths; new values are value-initialised (0 for numbers). An empty list gives no values.
    void resize(const std::vector<int64_t>& dimensions)
    {
        std::vector<int64_t> strides(dimensions.size());
        int64_t total = (dimensions.empty() ? 0 : 1);
        for (size_t i = 0; i < dimensions.size(); ++i) {
            if (dimensions[i] < 0) {
                throw PelioException("MultiDimArray dimension " + AString::number(static_cast<qlonglong>(i)) +
                                     " has negative length " + AString::number(static_cast<qlonglong>(dimensions[i])));
            }
            strides[i] = total;
            if (__builtin_mul_overflow(total, dimensions[i], &total)) {
                throw PelioException("MultiDimArray dimensions are too large");
            }
        }
        m_data.resize(static_cast<size_t>(total));
        m_dims = dimensions;
        m_skip = strides;
    }

    const std::vector<int64_t>& getDimensions() const { return m_dims; }
    const std::vector<int64_t>& getStrides() const { return m_skip; }
    int64_t getNumberOfElements() const { return static_cast<int64_t>(m_data.size()); }

    /// Flat position of one element; every index is checked against its length.
    int64_t getOffset(const std::vector<int64_t>& indices) const { return blockOffset(0, indices); }

    /// Start of the contiguous block of the first fullDims dimensions at the given indices of the rest.
    const T* get(const int64_t& fullDims, const std::vector<int64_t>& indexSelect) const
    {
        return m_data.data() + blockOffset(fullDims, indexSelect);
    }
    T* get(const int64_t& fullDims, const std::vector<int64_t>& indexSelect)
    {
        return m_data.data() + blockOffset(fullDims, indexSelect);
    }

    const T* data() const { return m_data.data(); }
    T* data() { return m_data.data(); }
    const std::vector<T>& values() const { return m_data; }
    std::vector<T>& values() { return m_data; }

private:
    int64_t blockOffset(const int64_t& fullDims, const std::vector<int64_t>& indexSelect) const
    {
        const int64_t numDims = static_cast<int64_t>(m_dims.size());
        if (fullDims < 0 || fullDims > numDims || static_cast<int64_t>(indexSelect.size()) != numDims - fullDims) {
            throw PelioException(
                "MultiDimArray block of " + AString::number(static_cast<qlonglong>(fullDims)) +
                " whole dimensions with " + AString::number(static_cast<qlonglong>(indexSelect.size())) +
                " indices does not fit " + AString::number(static_cast<qlonglong>(numDims)) + " dimensions");
        }
        if (m_data.empty()) {
            throw PelioException("MultiDimArray block requested from an array with no values");
        }
        int64_t offset = 0;
        for (int64_t i = fullDims; i < numDims; ++i) {
            const int64_t index = indexSelect[static_cast<size_t>(i - fullDims)];
            if (index < 0 || index >= m_dims[static_cast<size_t>(i)]) {
                throw PelioException("MultiDimArray index " + AString::number(static_cast<qlonglong>(index)) +
                                     " out of range for dimension " + AString::number(static_cast<qlonglong>(i)) +
                                     " of length " +
                                     AString::number(static_cast<qlonglong>(m_dims[static_cast<size_t>(i)])));
            }
            offset += index * m_skip[static_cast<size_t>(i)];
        }
        return offset;
    }

    std::vector<int64_t> m_dims;
    std::vector<int64_t> m_skip;
    std::vector<T> m_data;
};

} // namespace pelio
