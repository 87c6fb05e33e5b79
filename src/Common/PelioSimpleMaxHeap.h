#pragma once

#include "PelioSimpleHeapBase.h"

namespace pelio {

/// Binary heap with the largest key on top.
template <typename T, typename K> class PelioSimpleMaxHeap : public PelioSimpleHeapBase<T, K, PelioSimpleMaxHeap<T, K>>
{
public:
    static bool isBetter(const K& a, const K& b) { return a > b; }
};

} // namespace pelio
