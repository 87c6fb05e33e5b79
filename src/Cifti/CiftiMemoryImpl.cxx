#include "CiftiMemoryImpl.h"

#include <algorithm>

#include "DataFileException.h"

using namespace pelio;

CiftiMemoryImpl::CiftiMemoryImpl(const std::vector<int64_t>& dims)
{
    m_array.resize(dims);
}

void CiftiMemoryImpl::getRow(float* dataOut, const std::vector<int64_t>& indexSelect, const bool&) const
{
    const float* row = m_array.get(1, indexSelect);
    std::copy(row, row + m_array.getDimensions()[0], dataOut);
}

void CiftiMemoryImpl::getColumn(float* dataOut, const int64_t& index) const
{
    const std::vector<int64_t>& dims = m_array.getDimensions();
    if (dims.size() != 2 || index < 0 || index >= dims[0]) {
        throw DataFileException("column index " + AString::number(static_cast<qlonglong>(index)) +
                                " is out of range for the in-memory cifti matrix");
    }
    const float* values = m_array.data();
    for (int64_t r = 0; r < dims[1]; ++r) {
        dataOut[r] = values[index + r * dims[0]];
    }
}

void CiftiMemoryImpl::setRow(const float* dataIn, const std::vector<int64_t>& indexSelect)
{
    float* row = m_array.get(1, indexSelect);
    std::copy(dataIn, dataIn + m_array.getDimensions()[0], row);
}

void CiftiMemoryImpl::setColumn(const float* dataIn, const int64_t& index)
{
    const std::vector<int64_t>& dims = m_array.getDimensions();
    if (dims.size() != 2 || index < 0 || index >= dims[0]) {
        throw DataFileException("column index " + AString::number(static_cast<qlonglong>(index)) +
                                " is out of range for the in-memory cifti matrix");
    }
    float* values = m_array.data();
    for (int64_t r = 0; r < dims[1]; ++r) {
        values[index + r * dims[0]] = dataIn[r];
    }
}
