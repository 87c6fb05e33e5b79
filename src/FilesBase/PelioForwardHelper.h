#pragma once

namespace pelio {

/// Owning holder that lets a header name the held type through a forward declaration only.
/// The object is created with its default constructor on first access, also through a const holder.
/// Code that copies or destroys a holder must see the complete type.
template <typename T> class PelioForwardHelper
{
public:
    PelioForwardHelper() {}
    PelioForwardHelper(const PelioForwardHelper& other) { get() = other.get(); }
    ~PelioForwardHelper() { delete m_object; }

    PelioForwardHelper& operator=(const PelioForwardHelper& other)
    {
        if (this != &other) {
            get() = other.get();
        }
        return *this;
    }

    PelioForwardHelper& operator=(const T& object)
    {
        get() = object;
        return *this;
    }

    T& get() const
    {
        if (m_object == nullptr) {
            m_object = new T();
        }
        return *m_object;
    }

    T& operator*() const { return get(); }
    T* operator->() const { return &get(); }

private:
    mutable T* m_object = nullptr;
};

} // namespace pelio
