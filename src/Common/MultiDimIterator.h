#pragma once

#include <cstdint>
#include <vector>

namespace pelio {

/// Walks every index tuple of an N-dimensional extent, the first index fastest.
class MultiDimIterator
{
public:
    explicit MultiDimIterator(const std::vector<int64_t>& dimensions);

    void restart();
    /// Throws PelioException when already past the last tuple.
    void operator++();
    void operator++(int);

    const std::vector<int64_t>& operator*() const { return m_current; }
    const std::vector<int64_t>& getCurrent() const { return m_current; }
    bool atEnd() const { return m_atEnd; }
    const std::vector<int64_t>& getDimensions() const { return m_dimensions; }

private:
    std::vector<int64_t> m_dimensions;
    std::vector<int64_t> m_current;
    bool m_atEnd = false;
};

} // namespace pelio
