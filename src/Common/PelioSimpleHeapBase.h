#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace pelio {

/// Binary heap over (key, data) records; the derived heap decides which of two
/// keys is better through a static compare(better, worse).
template <typename T, typename K, typename Derived> class PelioSimpleHeapBase
{
public:
    struct DataStruct
    {
        K key;
        T data;
        DataStruct(const T& dataIn, const K& keyIn) : key(keyIn), data(dataIn) {}
    };

    void push(const T& data, const K& key)
    {
        m_store.emplace_back(data, key);
        int64_t current = static_cast<int64_t>(m_store.size()) - 1;
        while (current > 0) {
            const int64_t parent = (current - 1) / 2;
            if (!Derived::isBetter(m_store[current].key, m_store[parent].key)) {
                break;
            }
            std::swap(m_store[current], m_store[parent]);
            current = parent;
        }
    }

    /// Removes the top record and returns its data; its key goes to keyOut when given.
    T pop(K* keyOut = nullptr)
    {
        DataStruct top = m_store[0];
        if (keyOut != nullptr) {
            *keyOut = top.key;
        }
        m_store[0] = m_store.back();
        m_store.pop_back();
        const int64_t size = static_cast<int64_t>(m_store.size());
        int64_t current = 0;
        while (true) {
            const int64_t left = 2 * current + 1;
            if (left >= size) {
                break;
            }
            int64_t chosen = left;
            const int64_t right = left + 1;
            if ((right < size) && Derived::isBetter(m_store[right].key, m_store[left].key)) {
                chosen = right;
            }
            if (!Derived::isBetter(m_store[chosen].key, m_store[current].key)) {
                break;
            }
            std::swap(m_store[current], m_store[chosen]);
            current = chosen;
        }
        return top.data;
    }

    const T& top(K* keyOut = nullptr) const
    {
        if (keyOut != nullptr) {
            *keyOut = m_store[0].key;
        }
        return m_store[0].data;
    }

    const K& topKey() const { return m_store[0].key; }
    bool isEmpty() const { return m_store.empty(); }
    int64_t size() const { return static_cast<int64_t>(m_store.size()); }
    void clear() { m_store.clear(); }
    void reserve(int64_t n) { m_store.reserve(n); }

protected:
    PelioSimpleHeapBase() {}

private:
    std::vector<DataStruct> m_store;
};

} // namespace pelio
