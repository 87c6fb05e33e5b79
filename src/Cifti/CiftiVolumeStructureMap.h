#pragma once

#include <vector>

#include "CiftiVolumeMap.h"
#include "StructureEnum.h"

namespace pelio {

/// The voxels of one volume model with the structure they belong to.
struct CiftiVolumeStructureMap
{
    std::vector<CiftiVolumeMap> m_map;
    StructureEnum::Enum m_structure = StructureEnum::INVALID;
};

} // namespace pelio
