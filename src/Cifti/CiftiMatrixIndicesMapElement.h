#pragma once

#include <cstdint>
#include <vector>

#include "CiftiBrainModelElement.h"
#include "CiftiNamedMapElement.h"
#include "CiftiParcelElement.h"
#include "CiftiParcelSurfaceElement.h"
#include "PelioCompact3DLookup.h"

namespace pelio {

/// One matrix-indices map of the older CIFTI tree with its lookup caches.
class CiftiMatrixIndicesMapElement
{
public:
    /// Dimensions in the tree's numbering (CIFTI-1 text swaps 0 and 1).
    std::vector<int32_t> m_appliesToMatrixDimension;
    /// 0 not set, 1 brain models, 2 fibers, 3 parcels, 4 time points, 5 scalars, 6 labels.
    int32_t m_indicesMapToDataType = 0;
    double m_timeStep = -1.0;
    double m_timeStart = -1.0;
    bool m_hasTimeStart = false;
    /// NIfTI-1 unit code (8, 16, 24) or -1.
    int32_t m_timeStepUnits = -1;
    int32_t m_numTimeSteps = -1;
    std::vector<CiftiBrainModelElement> m_brainModels;
    /// Voxel to index (brain models) or to parcel index (parcels); valid after set-up.
    PelioCompact3DLookup<int64_t> m_voxelLookup;
    std::vector<CiftiNamedMapElement> m_namedMaps;
    std::vector<CiftiParcelElement> m_parcels;
    std::vector<CiftiParcelSurfaceElement> m_parcelSurfaces;

    /// Whether both maps describe the same indices; the dimension list is not compared.
    bool operator==(const CiftiMatrixIndicesMapElement& rhs) const;
    bool operator!=(const CiftiMatrixIndicesMapElement& rhs) const { return !(*this == rhs); }

    /// Sorts and checks the brain models and builds every lookup of the map.
    void setupLookup();
};

} // namespace pelio
