#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

// GCC cannot see that a block is deleted only by its last owner and warns
// about the other owners' later reads of it.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 12
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuse-after-free"
#define PELIO_POINTER_NONSYNC_DIAGNOSTIC_PUSHED_
#endif

namespace pelio {

/// Control block of PelioPointerNonsync: no lock.
struct PelioPointerNonsyncShare
{
    int64_t m_refCount = 1;
    bool m_doNotDelete = false;
};

/// Reference-counted owning pointer without any locking, for objects that stay on one thread.
template <typename T> class PelioPointerNonsync
{
public:
    explicit PelioPointerNonsync(T* pointer = nullptr) : m_pointer(nullptr), m_share(nullptr)
    {
        if (pointer != nullptr) {
            try {
                m_share = new PelioPointerNonsyncShare();
            } catch (...) {
                delete pointer;
                throw;
            }
            m_pointer = pointer;
        }
    }

    PelioPointerNonsync(std::nullptr_t) : m_pointer(nullptr), m_share(nullptr) {}

    PelioPointerNonsync(const PelioPointerNonsync& other) : m_pointer(nullptr), m_share(nullptr) { copyFrom(other); }

    template <typename U>
    PelioPointerNonsync(const PelioPointerNonsync<U>& other) : m_pointer(nullptr), m_share(nullptr)
    {
        copyFrom(other);
    }

    ~PelioPointerNonsync() { drop(); }

    PelioPointerNonsync& operator=(const PelioPointerNonsync& other)
    {
        PelioPointerNonsync temp(other);
        swapFields(temp);
        return *this;
    }

    template <typename U> PelioPointerNonsync& operator=(const PelioPointerNonsync<U>& other)
    {
        PelioPointerNonsync temp(other);
        swapFields(temp);
        return *this;
    }

    void grabNew(T* pointer)
    {
        PelioPointerNonsync temp(pointer);
        swapFields(temp);
    }

    T* releasePointer()
    {
        if (m_share != nullptr) {
            m_share->m_doNotDelete = true;
        }
        return m_pointer;
    }

    int64_t getReferenceCount() const { return m_share == nullptr ? 0 : m_share->m_refCount; }

    T* getPointer() const { return m_pointer; }
    T& operator*() const { return *m_pointer; }
    T* operator->() const { return m_pointer; }
    explicit operator bool() const { return m_pointer != nullptr; }

    template <typename U> bool operator==(const PelioPointerNonsync<U>& other) const
    {
        return m_pointer == other.getPointer();
    }
    template <typename U> bool operator!=(const PelioPointerNonsync<U>& other) const
    {
        return m_pointer != other.getPointer();
    }
    bool operator==(const T* pointer) const { return m_pointer == pointer; }
    bool operator!=(const T* pointer) const { return m_pointer != pointer; }
    bool operator==(std::nullptr_t) const { return m_pointer == nullptr; }
    bool operator!=(std::nullptr_t) const { return m_pointer != nullptr; }
    template <typename U> bool operator<(const PelioPointerNonsync<U>& other) const
    {
        return m_pointer < other.getPointer();
    }

private:
    template <typename U> friend class PelioPointerNonsync;

    template <typename U> void copyFrom(const PelioPointerNonsync<U>& other)
    {
        if (other.m_share != nullptr) {
            ++other.m_share->m_refCount;
            m_pointer = other.m_pointer;
            m_share = other.m_share;
        }
    }

    void swapFields(PelioPointerNonsync& temp)
    {
        std::swap(m_pointer, temp.m_pointer);
        std::swap(m_share, temp.m_share);
    }

    void drop()
    {
        if (m_share == nullptr) {
            return;
        }
        if (m_share->m_refCount == 1) {
            if (!m_share->m_doNotDelete) {
                delete m_pointer;
            }
            delete m_share;
        } else {
            --m_share->m_refCount;
        }
        m_pointer = nullptr;
        m_share = nullptr;
    }

    T* m_pointer;
    PelioPointerNonsyncShare* m_share;
};

} // namespace pelio

#ifdef PELIO_POINTER_NONSYNC_DIAGNOSTIC_PUSHED_
#pragma GCC diagnostic pop
#undef PELIO_POINTER_NONSYNC_DIAGNOSTIC_PUSHED_
#endif
