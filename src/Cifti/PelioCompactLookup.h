#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <utility>
#include <vector>

namespace pelio {

/// Sparse array over signed 64-bit indices. Runs of consecutive indices are
/// kept as dense chunks, so memory follows the number of runs and a lookup is
/// a logarithmic search over the runs.
///
/// Indices may arrive in any order: runs grow at either end in amortised
/// constant time, and two runs that come to touch are merged by moving the
/// shorter one, so building stays near-linear (files list voxels in
/// descending or scattered order as well).
///
/// References and pointers handed out are only valid until the next
/// operator[] or clear: chunks move when they grow, shift or merge.
template <typename T> class PelioCompactLookup
{
public:
    /// The values of one run, with spare room kept before the first so that
    /// growing at the front does not shift the whole run.
    class Elements
    {
    public:
        std::size_t size() const { return m_data.size() - m_begin; }
        bool empty() const { return size() == 0; }
        T& operator[](const std::size_t& i) { return m_data[m_begin + i]; }
        const T& operator[](const std::size_t& i) const { return m_data[m_begin + i]; }
        T& front() { return m_data[m_begin]; }
        T& back() { return m_data.back(); }
        const T* begin() const { return m_data.data() + m_begin; }
        const T* end() const { return m_data.data() + m_data.size(); }

        void emplace_back() { m_data.emplace_back(); }

        void emplace_front()
        {
            reserveFront(1);
            --m_begin;
            m_data[m_begin] = T();
        }

        /// Moves all of other's values after these.
        void appendFrom(Elements&& other)
        {
            m_data.insert(m_data.end(), std::make_move_iterator(other.m_data.begin() + other.m_begin),
                          std::make_move_iterator(other.m_data.end()));
            other = Elements();
        }

        /// Moves all of other's values before these.
        void prependFrom(Elements&& other)
        {
            const std::size_t count = other.size();
            reserveFront(count);
            m_begin -= count;
            for (std::size_t i = 0; i < count; ++i) {
                m_data[m_begin + i] = std::move(other[i]);
            }
            other = Elements();
        }

    private:
        void reserveFront(const std::size_t& count)
        {
            if (m_begin >= count) {
                return;
            }
            // Double the room each time, as a vector does at its back.
            const std::size_t room = std::max(count, std::max<std::size_t>(size(), 4));
            std::vector<T> grown(room + size());
            std::move(m_data.begin() + m_begin, m_data.end(), grown.begin() + room);
            m_data.swap(grown);
            m_begin = room;
        }

        std::vector<T> m_data;
        std::size_t m_begin = 0;
    };

    struct Chunk
    {
        int64_t m_start = 0;
        Elements m_elements;
    };

    /// The value of the index, created value-initialised when absent.
    T& operator[](const int64_t& index);

    /// Null when absent; never creates.
    T* find(const int64_t& index);
    const T* find(const int64_t& index) const;

    void clear() { m_runs.clear(); }

    bool empty() const { return m_runs.empty(); }

    /// A copy of the runs, ordered by start, never empty, never touching.
    std::vector<Chunk> getChunks() const
    {
        std::vector<Chunk> ret;
        ret.reserve(m_runs.size());
        for (const auto& run : m_runs) {
            ret.push_back(Chunk{run.first, run.second});
        }
        return ret;
    }

private:
    using RunMap = std::map<int64_t, Elements>;

    /// Offset of the index inside the run; unsigned so that runs near the
    /// ends of the 64-bit range cannot overflow.
    static uint64_t offsetIn(const int64_t& start, const int64_t& index)
    {
        return static_cast<uint64_t>(index) - static_cast<uint64_t>(start);
    }

    /// Gives the run at it the start newStart; its values stay where they are.
    typename RunMap::iterator restart(typename RunMap::iterator it, const int64_t& newStart)
    {
        auto node = m_runs.extract(it);
        node.key() = newStart;
        return m_runs.insert(std::move(node)).position;
    }

    RunMap m_runs;
};

template <typename T> T& PelioCompactLookup<T>::operator[](const int64_t& index)
{
    const auto next = m_runs.upper_bound(index);
    // next starts above index, so its start minus one cannot overflow
    const bool touchesNext = next != m_runs.end() && next->first - 1 == index;
    if (next != m_runs.begin()) {
        const auto prev = std::prev(next);
        Elements& prevElements = prev->second;
        const uint64_t offset = offsetIn(prev->first, index);
        const uint64_t size = prevElements.size();
        if (offset < size) {
            return prevElements[offset];
        }
        if (offset == size) {
            if (!touchesNext) {
                prevElements.emplace_back();
                return prevElements.back();
            }
            // The index bridges two runs: the shorter one moves into the longer.
            if (prevElements.size() + 1 >= next->second.size()) {
                prevElements.emplace_back();
                prevElements.appendFrom(std::move(next->second));
                m_runs.erase(next);
                return prevElements[offset];
            }
            const int64_t start = prev->first;
            Elements& nextElements = next->second;
            nextElements.emplace_front();
            nextElements.prependFrom(std::move(prevElements));
            m_runs.erase(prev);
            return restart(next, start)->second[offset];
        }
    }
    if (touchesNext) {
        next->second.emplace_front();
        return restart(next, index)->second.front();
    }
    const auto created = m_runs.emplace_hint(next, index, Elements());
    created->second.emplace_back();
    return created->second.front();
}

template <typename T> const T* PelioCompactLookup<T>::find(const int64_t& index) const
{
    auto it = m_runs.upper_bound(index);
    if (it == m_runs.begin()) {
        return nullptr;
    }
    --it;
    const uint64_t offset = offsetIn(it->first, index);
    if (offset >= it->second.size()) {
        return nullptr;
    }
    return &it->second[offset];
}

template <typename T> T* PelioCompactLookup<T>::find(const int64_t& index)
{
    return const_cast<T*>(static_cast<const PelioCompactLookup<T>*>(this)->find(index));
}

} // namespace pelio
