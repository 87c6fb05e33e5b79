#include "DataSlice.h"

namespace pelio {

DataSlice::DataSlice(const float* data, int64_t numberOfElements, int64_t stride)
    : PelioObject(), m_data(data), m_numberOfElements(numberOfElements), m_stride(stride)
{
}

DataSlice::DataSlice(const DataSlice& other)
    : PelioObject(other), m_data(other.m_data), m_numberOfElements(other.m_numberOfElements), m_stride(other.m_stride)
{
}

DataSlice& DataSlice::operator=(const DataSlice& other)
{
    if (this != &other) {
        PelioObject::operator=(other);
        m_data = other.m_data;
        m_numberOfElements = other.m_numberOfElements;
        m_stride = other.m_stride;
    }
    return *this;
}

DataSlice::~DataSlice() {}

AString DataSlice::toString() const
{
    return "DataSlice";
}

} // namespace pelio
