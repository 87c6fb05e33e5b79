#pragma once

#include "PelioSimpleHeapBase.h"

namespace pelio {

/// Binary heap with the smallest key on top.
template <typename T, typename K> class PelioSimpleMinHeap : public PelioSimpleHeapBase<T, K, PelioSimpleMinHeap<T, K>>
{
public:
    static bool isBetter(const K& a, const K& b) { return a < b; }
};

} // namespace pelio
