#pragma once

#include <cstdint>
#include <vector>

#include "StructureEnum.h"

namespace pelio {

/// A surface declared by an older CIFTI parcels map, with its vertex-to-parcel cache.
class CiftiParcelSurfaceElement
{
public:
    StructureEnum::Enum m_structure = StructureEnum::Enum(0);
    int64_t m_numNodes = 0;
    /// Per vertex, the index of the parcel holding it or -1; valid after the map's set-up.
    std::vector<int64_t> m_lookup;

    bool operator==(const CiftiParcelSurfaceElement& rhs) const;
    bool operator!=(const CiftiParcelSurfaceElement& rhs) const { return !(*this == rhs); }
};

} // namespace pelio
