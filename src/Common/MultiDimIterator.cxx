#include "MultiDimIterator.h"

#include "PelioException.h"

using namespace pelio;

MultiDimIterator::MultiDimIterator(const std::vector<int64_t>& dimensions) : m_dimensions(dimensions)
{
    restart();
}

void MultiDimIterator::restart()
{
    m_current.assign(m_dimensions.size(), 0);
    m_atEnd = false;
    for (const int64_t d : m_dimensions) {
        if (d < 1) {
            // An empty extent has no tuple at all.
            m_atEnd = true;
        }
    }
}

void MultiDimIterator::operator++()
{
    if (m_atEnd) {
        throw PelioException("tried to increment MultiDimIterator that is out of range");
    }
    for (size_t i = 0; i < m_dimensions.size(); ++i) {
        ++m_current[i];
        if (m_current[i] < m_dimensions[i]) {
            return;
        }
        m_current[i] = 0;
    }
    // Every index wrapped (or there are none): the single or last tuple has been visited.
    m_atEnd = true;
}

void MultiDimIterator::operator++(int)
{
    ++(*this);
}
