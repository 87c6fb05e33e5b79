#pragma once

#include "PelioCompactLookup.h"

namespace pelio {

/// Voxel (i, j, k) to value, as three nested compact lookups keyed by k, then
/// j, then i: mapped voxels come in runs along i, which the innermost level
/// stores densely.
///
/// References and pointers handed out are only valid until the next at or clear.
template <typename T> class PelioCompact3DLookup
{
public:
    /// The voxel's value, created value-initialised on every level where absent.
    T& at(const int64_t& i, const int64_t& j, const int64_t& k) { return m_slices[k][j][i]; }

    /// Null when the voxel is absent; never creates.
    const T* find(const int64_t& i, const int64_t& j, const int64_t& k) const
    {
        const auto* slice = m_slices.find(k);
        if (slice == nullptr) {
            return nullptr;
        }
        const auto* row = slice->find(j);
        if (row == nullptr) {
            return nullptr;
        }
        return row->find(i);
    }
    T* find(const int64_t& i, const int64_t& j, const int64_t& k)
    {
        return const_cast<T*>(static_cast<const PelioCompact3DLookup<T>*>(this)->find(i, j, k));
    }

    void clear() { m_slices.clear(); }

    bool empty() const { return m_slices.empty(); }

private:
    PelioCompactLookup<PelioCompactLookup<PelioCompactLookup<T>>> m_slices;
};

} // namespace pelio
