#pragma once

#include <vector>

namespace pelio {

/// Leaf payload of an octree node: a growable vector of elements.
template <typename T> struct LeafVector
{
    std::vector<T> m_elements;
};

} // namespace pelio
