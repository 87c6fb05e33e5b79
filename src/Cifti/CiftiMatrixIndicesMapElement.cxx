#include "CiftiMatrixIndicesMapElement.h"

#include <algorithm>
#include <set>

#include "AString.h"
#include "DataFileException.h"

namespace pelio {

namespace {

/// First-fit matching regardless of order: every element of a finds a distinct equal element of b.
template <typename T> bool matchUnordered(const std::vector<T>& a, const std::vector<T>& b)
{
    if (a.size() != b.size()) {
        return false;
    }
    std::vector<bool> used(b.size(), false);
    for (const T& mine : a) {
        bool found = false;
        for (size_t j = 0; j < b.size(); ++j) {
            if (!used[j] && mine == b[j]) {
                used[j] = true;
                found = true;
                break;
            }
        }
        if (!found) {
            return false;
        }
    }
    return true;
}

/// The step in seconds, or false for units that have no conversion.
bool timeStepInSeconds(const double step, const int32_t units, float& secondsOut)
{
    double factor;
    switch (units) {
    case 8:
        factor = 1.0;
        break;
    case 16:
        factor = double(0.001f);
        break;
    case 24:
        factor = double(0.000001f);
        break;
    default:
        return false;
    }
    secondsOut = float(step * factor);
    return true;
}

} // namespace

bool CiftiMatrixIndicesMapElement::operator==(const CiftiMatrixIndicesMapElement& rhs) const
{
    if (this == &rhs) {
        return true;
    }
    if (m_indicesMapToDataType != rhs.m_indicesMapToDataType) {
        return false;
    }
    switch (m_indicesMapToDataType) {
    case 1:
        return matchUnordered(m_brainModels, rhs.m_brainModels);
    case 2:
        return true;
    case 3: {
        if (m_parcels.size() != rhs.m_parcels.size()) {
            return false;
        }
        if (!matchUnordered(m_parcelSurfaces, rhs.m_parcelSurfaces)) {
            return false;
        }
        return m_parcels == rhs.m_parcels;
    }
    case 4: {
        if (m_numTimeSteps != rhs.m_numTimeSteps) {
            return false;
        }
        float a = 0.0f, b = 0.0f;
        if (!timeStepInSeconds(m_timeStep, m_timeStepUnits, a) ||
            !timeStepInSeconds(rhs.m_timeStep, rhs.m_timeStepUnits, b)) {
            return false;
        }
        if (a == b) {
            return true;
        }
        if (a == 0.0f || b == 0.0f) {
            return false;
        }
        // Written so that a NaN step never counts as close to anything.
        return (a / b >= 0.999f) && (b / a >= 0.999f);
    }
    case 5:
    case 6:
        return m_namedMaps == rhs.m_namedMaps;
    default:
        return true;
    }
}

void CiftiMatrixIndicesMapElement::setupLookup()
{
    if (m_indicesMapToDataType == 1) {
        std::stable_sort(m_brainModels.begin(), m_brainModels.end());
        std::set<StructureEnum::Enum> surfaceStructures, voxelStructures;
        for (size_t i = 0; i < m_brainModels.size(); ++i) {
            CiftiBrainModelElement& model = m_brainModels[i];
            model.checkIndexRange();
            if (i > 0) {
                const CiftiBrainModelElement& prev = m_brainModels[i - 1];
                if (model.m_indexOffset < prev.m_indexOffset + prev.m_indexCount) {
                    throw DataFileException("overlapping index ranges found in a brain models dimension");
                }
            }
            switch (model.m_modelType) {
            case 0:
                throw DataFileException("found 'invalid' brain model type, tell the developers");
            case 1:
                if (!surfaceStructures.insert(model.m_brainStructure).second) {
                    throw DataFileException("structure " + StructureEnum::toName(model.m_brainStructure) +
                                            " used multiple times in surface models");
                }
                break;
            case 2:
                if (!voxelStructures.insert(model.m_brainStructure).second) {
                    throw DataFileException("structure " + StructureEnum::toName(model.m_brainStructure) +
                                            " used multiple times in volume models");
                }
                break;
            default:
                break;
            }
            model.setupLookup(*this);
        }
    } else if (m_indicesMapToDataType == 3) {
        for (size_t s = 0; s < m_parcelSurfaces.size(); ++s) {
            CiftiParcelSurfaceElement& surface = m_parcelSurfaces[s];
            if (surface.m_numNodes < 0 || surface.m_numNodes > CiftiBrainModelElement::MAX_SURFACE_NODES) {
                throw DataFileException("invalid surface vertex count " + AString::number(surface.m_numNodes) +
                                        " for surface " + StructureEnum::toName(surface.m_structure));
            }
            surface.m_lookup.assign(size_t(surface.m_numNodes), -1);
            for (size_t later = s + 1; later < m_parcelSurfaces.size(); ++later) {
                if (m_parcelSurfaces[later].m_structure == surface.m_structure) {
                    throw DataFileException("multiple surfaces with same structure found in a parcel map");
                }
            }
        }
        for (size_t p = 0; p < m_parcels.size(); ++p) {
            const CiftiParcelElement& parcel = m_parcels[p];
            std::vector<bool> surfaceUsed(m_parcelSurfaces.size(), false);
            for (const CiftiParcelNodesElement& nodes : parcel.m_nodeElements) {
                size_t which = m_parcelSurfaces.size();
                for (size_t s = 0; s < m_parcelSurfaces.size(); ++s) {
                    if (m_parcelSurfaces[s].m_structure == nodes.m_structure) {
                        which = s;
                        break;
                    }
                }
                if (which == m_parcelSurfaces.size()) {
                    throw DataFileException("parcel '" + AString(parcel.m_parcelName) +
                                            "' specifies a structure that doesn't match a specified surface");
                }
                if (surfaceUsed[which]) {
                    throw DataFileException("parcel '" + AString(parcel.m_parcelName) +
                                            "' specified a surface structure more than once");
                }
                surfaceUsed[which] = true;
                CiftiParcelSurfaceElement& surface = m_parcelSurfaces[which];
                for (const int64_t node : nodes.m_nodes) {
                    if (node < 0 || node >= surface.m_numNodes) {
                        throw DataFileException("node number " + AString::number(node) + " is invalid for surface " +
                                                StructureEnum::toName(surface.m_structure));
                    }
                    if (surface.m_lookup[size_t(node)] != -1) {
                        throw DataFileException("surface node " + AString::number(node) + " in surface " +
                                                StructureEnum::toName(surface.m_structure) +
                                                " specified more than once");
                    }
                    surface.m_lookup[size_t(node)] = int64_t(p);
                }
            }
            const size_t numVoxels = parcel.m_voxelIndicesIJK.size() / 3;
            for (size_t v = 0; v < numVoxels; ++v) {
                const int64_t i = parcel.m_voxelIndicesIJK[v * 3];
                const int64_t j = parcel.m_voxelIndicesIJK[v * 3 + 1];
                const int64_t k = parcel.m_voxelIndicesIJK[v * 3 + 2];
                const int64_t* existing = m_voxelLookup.find(i, j, k);
                if (existing != nullptr && *existing != int64_t(p)) {
                    throw DataFileException("voxel " + AString::number(i) + ", " + AString::number(j) + ", " +
                                            AString::number(k) + " used by more than one parcel");
                }
                m_voxelLookup.at(i, j, k) = int64_t(p);
            }
        }
    }
}

} // namespace pelio
