#pragma once

#include <cstdint>
#include <vector>

#include "StructureEnum.h"

namespace pelio {

/// The vertices of one parcel on one surface.
class CiftiParcelNodesElement
{
public:
    StructureEnum::Enum m_structure = StructureEnum::Enum(0);
    std::vector<int64_t> m_nodes;

    /// Same structure and the same set of vertex numbers.
    bool operator==(const CiftiParcelNodesElement& rhs) const;
    bool operator!=(const CiftiParcelNodesElement& rhs) const { return !(*this == rhs); }
};

} // namespace pelio
