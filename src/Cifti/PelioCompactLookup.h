#pragma once

#include <cstdint>
#include <vector>

namespace pelio {

/// Sparse array over signed 64-bit indices. Runs of consecutive indices are
/// kept as dense chunks, so memory follows the number of runs and a lookup is
/// a binary search over the runs.
///
/// References and pointers handed out are only valid until the next
/// operator[] or clear: chunks move when they grow, shift or merge.
template <typename T> class PelioCompactLookup
{
public:
    struct Chunk
    {
        int64_t m_start = 0;
        std::vector<T> m_elements;
    };

    /// The value of the index, created value-initialised when absent.
    T& operator[](const int64_t& index);

    /// Null when absent; never creates.
    T* find(const int64_t& index);
    const T* find(const int64_t& index) const;

    void clear() { m_chunks.clear(); }

    bool empty() const { return m_chunks.empty(); }

    /// The runs, ordered by start, never empty, never touching.
    const std::vector<Chunk>& getChunks() const { return m_chunks; }

private:
    /// Number of chunks whose start is at most the index.
    std::size_t upperBound(const int64_t& index) const;

    /// Offset of the index inside the chunk; unsigned so that runs near the
    /// ends of the 64-bit range cannot overflow.
    static uint64_t offsetIn(const Chunk& chunk, const int64_t& index)
    {
        return static_cast<uint64_t>(index) - static_cast<uint64_t>(chunk.m_start);
    }

    std::vector<Chunk> m_chunks;
};

template <typename T> std::size_t PelioCompactLookup<T>::upperBound(const int64_t& index) const
{
    std::size_t lo = 0, hi = m_chunks.size();
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        if (m_chunks[mid].m_start <= index) {
            lo = mid + 1;
        } else {
            hi = mid;
        }
    }
    return hi;
}

template <typename T> T& PelioCompactLookup<T>::operator[](const int64_t& index)
{
    const std::size_t a = upperBound(index);
    const bool haveNext = a < m_chunks.size();
    // next starts above index, so its start minus one cannot overflow
    const bool touchesNext = haveNext && m_chunks[a].m_start - 1 == index;
    if (a > 0) {
        Chunk& prev = m_chunks[a - 1];
        const uint64_t offset = offsetIn(prev, index);
        const uint64_t size = prev.m_elements.size();
        if (offset < size) {
            return prev.m_elements[offset];
        }
        if (offset == size) {
            prev.m_elements.emplace_back();
            if (touchesNext) {
                std::vector<T>& nextElements = m_chunks[a].m_elements;
                prev.m_elements.insert(prev.m_elements.end(), std::make_move_iterator(nextElements.begin()),
                                       std::make_move_iterator(nextElements.end()));
                m_chunks.erase(m_chunks.begin() + a);
            }
            return m_chunks[a - 1].m_elements[offset];
        }
    }
    if (touchesNext) {
        Chunk& next = m_chunks[a];
        next.m_elements.insert(next.m_elements.begin(), T());
        next.m_start = index;
        return next.m_elements.front();
    }
    Chunk chunk;
    chunk.m_start = index;
    chunk.m_elements.emplace_back();
    return m_chunks.insert(m_chunks.begin() + a, std::move(chunk))->m_elements.front();
}

template <typename T> const T* PelioCompactLookup<T>::find(const int64_t& index) const
{
    const std::size_t a = upperBound(index);
    if (a == 0) {
        return nullptr;
    }
    const Chunk& prev = m_chunks[a - 1];
    const uint64_t offset = offsetIn(prev, index);
    if (offset >= prev.m_elements.size()) {
        return nullptr;
    }
    return &prev.m_elements[offset];
}

template <typename T> T* PelioCompactLookup<T>::find(const int64_t& index)
{
    return const_cast<T*>(static_cast<const PelioCompactLookup<T>*>(this)->find(index));
}

} // namespace pelio
