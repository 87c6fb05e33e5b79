#pragma once

#include <cstdint>
#include <utility>

#include "PelioPointer.h"

namespace pelio {

/// Reference-counted shared array: copies share the elements, the count
/// changes under a lock as for PelioPointer. The elements are not protected.
template <typename T> class PelioArray
{
public:
    /// Plain element types are left uninitialised.
    explicit PelioArray(int64_t size = 0) : m_pointer(nullptr), m_size(0), m_share(nullptr)
    {
        if (size > 0) {
            allocate(size);
        }
    }

    PelioArray(int64_t size, const T& value) : m_pointer(nullptr), m_size(0), m_share(nullptr)
    {
        if (size > 0) {
            allocate(size);
            for (int64_t i = 0; i < size; ++i) {
                m_pointer[i] = value;
            }
        }
    }

    PelioArray(const PelioArray& other) : m_pointer(nullptr), m_size(0), m_share(nullptr)
    {
        PelioMutexLocker locker(&other.m_mutex);
        if (other.m_share != nullptr) {
            PelioMutexLocker shareLocker(&other.m_share->m_mutex);
            ++other.m_share->m_refCount;
            m_pointer = other.m_pointer;
            m_size = other.m_size;
            m_share = other.m_share;
        }
    }

    ~PelioArray() { drop(); }

    PelioArray& operator=(const PelioArray& other)
    {
        PelioArray temp(other);
        {
            PelioMutexLocker locker(&m_mutex);
            std::swap(m_pointer, temp.m_pointer);
            std::swap(m_size, temp.m_size);
            std::swap(m_share, temp.m_share);
        }
        return *this;
    }

    T& operator[](int64_t index) { return m_pointer[index]; }
    const T& operator[](int64_t index) const { return m_pointer[index]; }
    T* getArray() { return m_pointer; }
    const T* getArray() const { return m_pointer; }
    int64_t size() const { return m_size; }

    /// Number of owners; 0 for an empty array.
    int64_t getReferenceCount() const
    {
        PelioMutexLocker locker(&m_mutex);
        if (m_share == nullptr) {
            return 0;
        }
        PelioMutexLocker shareLocker(&m_share->m_mutex);
        return m_share->m_refCount;
    }

private:
    void allocate(int64_t size)
    {
        m_share = new PelioPointerShare();
        try {
            m_pointer = new T[size];
        } catch (...) {
            delete m_share;
            m_share = nullptr;
            throw;
        }
        m_size = size;
    }

    void drop()
    {
        if (m_share == nullptr) {
            return;
        }
        m_share->m_mutex.lock();
        if (m_share->m_refCount == 1) {
            if (!m_share->m_doNotDelete) {
                delete[] m_pointer;
            }
            m_share->m_mutex.unlock();
            delete m_share;
        } else {
            --m_share->m_refCount;
            m_share->m_mutex.unlock();
        }
        m_pointer = nullptr;
        m_size = 0;
        m_share = nullptr;
    }

    T* m_pointer;
    int64_t m_size;
    PelioPointerShare* m_share;
    mutable PelioMutex m_mutex;
};

} // namespace pelio
