#pragma once

#include <cstdint>

#include "PelioObject.h"

namespace pelio {

/// A strided run of floats inside an array owned elsewhere; the owner keeps the
/// array alive while the slice is in use.
class DataSlice : public PelioObject
{
public:
    DataSlice(const float* data, int64_t numberOfElements, int64_t stride);
    DataSlice(const DataSlice& other);
    DataSlice& operator=(const DataSlice& other);
    virtual ~DataSlice();

    virtual AString toString() const override;

    const float* getData() const { return m_data; }
    int64_t getNumberOfElements() const { return m_numberOfElements; }
    int64_t getStride() const { return m_stride; }

private:
    const float* m_data;
    int64_t m_numberOfElements;
    int64_t m_stride;
};

} // namespace pelio
