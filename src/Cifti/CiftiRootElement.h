#pragma once

#include <cstdint>
#include <vector>

#include "CiftiMatrixElement.h"
#include "CiftiVersion.h"

namespace pelio {

/// Root of the older CIFTI element tree.
class CiftiRootElement
{
public:
    /// As named by the document read; 2.0 for a new root.
    CiftiVersion m_version;
    /// Kept equal to the length of m_matrices.
    uint64_t m_numberOfMatrices = 0;
    std::vector<CiftiMatrixElement> m_matrices;
};

} // namespace pelio
