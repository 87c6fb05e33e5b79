#pragma once

#include <cstdint>

namespace pelio {

/// One surface index of a brain-models dimension: the index along the dimension and its vertex.
struct CiftiSurfaceMap
{
    int64_t m_index = -1;
    int64_t m_vertex = -1;
};

} // namespace pelio
