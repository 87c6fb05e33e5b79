#pragma once

#include <cstdint>
#include <vector>

#include "DataSlice.h"

namespace pelio {

/// Several slices presented as one sequence of values, gathered into a
/// contiguous vector on request.
class DataSliceArray : public PelioObject
{
public:
    DataSliceArray();
    DataSliceArray(const DataSliceArray& other);
    DataSliceArray& operator=(const DataSliceArray& other);
    virtual ~DataSliceArray();

    virtual AString toString() const override;

    void addDataSlice(const float* data, int64_t numberOfElements, int64_t stride);

    int64_t getLength() const { return m_totalLength; }

    void getAllData(std::vector<float>& dataOut) const;

private:
    std::vector<DataSlice> m_slices;
    int64_t m_totalLength;
};

} // namespace pelio
