#pragma once

#include <cstdint>

#include "StructureEnum.h"

namespace pelio {

/// Kind and structure of one brain model (model type 0 means none: 1 surface, 2 voxels).
struct CiftiBrainModelSummary
{
    int32_t m_modelType = 0;
    StructureEnum::Enum m_brainStructure = StructureEnum::INVALID;
};

} // namespace pelio
