#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#include "PelioMutex.h"
#include "PelioMutexLocker.h"

namespace pelio {

/// Control block shared by every owner of one object.
struct PelioPointerShare
{
    int64_t m_refCount = 1;
    PelioMutex m_mutex;
    bool m_doNotDelete = false;
};

/// Reference-counted owning pointer whose count changes under a lock, so copies
/// may be made and dropped on different threads at once. The pointee itself is
/// not protected.
template <typename T> class PelioPointer
{
public:
    explicit PelioPointer(T* pointer = nullptr) : m_pointer(nullptr), m_share(nullptr)
    {
        if (pointer != nullptr) {
            try {
                m_share = new PelioPointerShare();
            } catch (...) {
                delete pointer;
                throw;
            }
            m_pointer = pointer;
        }
    }

    PelioPointer(std::nullptr_t) : m_pointer(nullptr), m_share(nullptr) {}

    PelioPointer(const PelioPointer& other) : m_pointer(nullptr), m_share(nullptr) { copyFrom(other); }

    template <typename U> PelioPointer(const PelioPointer<U>& other) : m_pointer(nullptr), m_share(nullptr)
    {
        copyFrom(other);
    }

    ~PelioPointer() { drop(); }

    PelioPointer& operator=(const PelioPointer& other)
    {
        PelioPointer temp(other);
        swapFields(temp);
        return *this;
    }

    template <typename U> PelioPointer& operator=(const PelioPointer<U>& other)
    {
        PelioPointer temp(other);
        swapFields(temp);
        return *this;
    }

    /// Takes ownership of a newly allocated object in place of the current one.
    void grabNew(T* pointer)
    {
        PelioPointer temp(pointer);
        swapFields(temp);
    }

    /// No owner will delete the object any more; the caller takes it over.
    T* releasePointer()
    {
        PelioMutexLocker locker(&m_mutex);
        if (m_share != nullptr) {
            PelioMutexLocker shareLocker(&m_share->m_mutex);
            m_share->m_doNotDelete = true;
        }
        return m_pointer;
    }

    int64_t getReferenceCount() const
    {
        PelioMutexLocker locker(&m_mutex);
        if (m_share == nullptr) {
            return 0;
        }
        PelioMutexLocker shareLocker(&m_share->m_mutex);
        return m_share->m_refCount;
    }

    T* getPointer() const { return m_pointer; }
    T& operator*() const { return *m_pointer; }
    T* operator->() const { return m_pointer; }
    explicit operator bool() const { return m_pointer != nullptr; }

    template <typename U> bool operator==(const PelioPointer<U>& other) const
    {
        return m_pointer == other.getPointer();
    }
    template <typename U> bool operator!=(const PelioPointer<U>& other) const
    {
        return m_pointer != other.getPointer();
    }
    bool operator==(const T* pointer) const { return m_pointer == pointer; }
    bool operator!=(const T* pointer) const { return m_pointer != pointer; }
    bool operator==(std::nullptr_t) const { return m_pointer == nullptr; }
    bool operator!=(std::nullptr_t) const { return m_pointer != nullptr; }
    template <typename U> bool operator<(const PelioPointer<U>& other) const { return m_pointer < other.getPointer(); }

private:
    template <typename U> friend class PelioPointer;

    template <typename U> void copyFrom(const PelioPointer<U>& other)
    {
        PelioMutexLocker locker(&other.m_mutex);
        if (other.m_share != nullptr) {
            PelioMutexLocker shareLocker(&other.m_share->m_mutex);
            ++other.m_share->m_refCount;
            m_pointer = other.m_pointer;
            m_share = other.m_share;
        }
    }

    /// Only this pointer's own lock is held, so assignments across threads cannot deadlock.
    void swapFields(PelioPointer& temp)
    {
        PelioMutexLocker locker(&m_mutex);
        std::swap(m_pointer, temp.m_pointer);
        std::swap(m_share, temp.m_share);
    }

    void drop()
    {
        if (m_share == nullptr) {
            return;
        }
        m_share->m_mutex.lock();
        if (m_share->m_refCount == 1) {
            if (!m_share->m_doNotDelete) {
                delete m_pointer;
            }
            m_share->m_mutex.unlock();
            delete m_share;
        } else {
            --m_share->m_refCount;
            m_share->m_mutex.unlock();
        }
        m_pointer = nullptr;
        m_share = nullptr;
    }

    T* m_pointer;
    PelioPointerShare* m_share;
    mutable PelioMutex m_mutex;
};

} // namespace pelio
