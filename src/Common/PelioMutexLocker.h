#pragma once

#include "PelioMutex.h"

namespace pelio {

/// Holds a PelioMutex locked for its own lifetime.
class PelioMutexLocker
{
public:
    explicit PelioMutexLocker(PelioMutex* mutex) : m_mutex(mutex) { m_mutex->lock(); }
    explicit PelioMutexLocker(PelioMutex& mutex) : m_mutex(&mutex) { m_mutex->lock(); }
    ~PelioMutexLocker() { m_mutex->unlock(); }

private:
    PelioMutexLocker(const PelioMutexLocker&) = delete;
    PelioMutexLocker& operator=(const PelioMutexLocker&) = delete;

    PelioMutex* m_mutex;
};

} // namespace pelio
