#include "DataSliceArray.h"

namespace pelio {

DataSliceArray::DataSliceArray() : PelioObject(), m_totalLength(0) {}

DataSliceArray::DataSliceArray(const DataSliceArray& other)
    : PelioObject(other), m_slices(other.m_slices), m_totalLength(other.m_totalLength)
{
}

DataSliceArray& DataSliceArray::operator=(const DataSliceArray& other)
{
    if (this != &other) {
        PelioObject::operator=(other);
        m_slices = other.m_slices;
        m_totalLength = other.m_totalLength;
    }
    return *this;
}

DataSliceArray::~DataSliceArray() {}

AString DataSliceArray::toString() const
{
    return "DataSliceArray";
}

void DataSliceArray::addDataSlice(const float* data, int64_t numberOfElements, int64_t stride)
{
    m_slices.emplace_back(data, numberOfElements, stride);
    m_totalLength += numberOfElements;
}

void DataSliceArray::getAllData(std::vector<float>& dataOut) const
{
    dataOut.clear();
    if (m_totalLength <= 0) {
        return;
    }
    dataOut.reserve(m_totalLength);
    for (const DataSlice& slice : m_slices) {
        const float* data = slice.getData();
        const int64_t num = slice.getNumberOfElements();
        const int64_t stride = slice.getStride();
        for (int64_t j = 0; j < num; ++j) {
            dataOut.push_back(data[j * stride]);
        }
    }
}

} // namespace pelio
