#pragma once

#include <omp.h>

namespace pelio {

/// A simple (non-recursive) OpenMP lock. Copying never copies the lock's state:
/// a copy gets a fresh, unlocked lock, so objects holding one stay copyable.
class PelioMutex
{
public:
    PelioMutex() { omp_init_lock(&m_lock); }
    PelioMutex(const PelioMutex&) { omp_init_lock(&m_lock); }
    PelioMutex& operator=(const PelioMutex&) { return *this; }
    ~PelioMutex() { omp_destroy_lock(&m_lock); }

    void lock() { omp_set_lock(&m_lock); }
    void unlock() { omp_unset_lock(&m_lock); }

private:
    omp_lock_t m_lock;
};

} // namespace pelio
