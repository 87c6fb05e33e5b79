#include "CiftiBrainModelElement.h"

#include <limits>

#include "AString.h"
#include "CiftiMatrixIndicesMapElement.h"
#include "DataFileException.h"

namespace pelio {

bool CiftiBrainModelElement::operator==(const CiftiBrainModelElement& rhs) const
{
    if (m_indexOffset != rhs.m_indexOffset || m_indexCount != rhs.m_indexCount || m_modelType != rhs.m_modelType ||
        m_brainStructure != rhs.m_brainStructure) {
        return false;
    }
    switch (m_modelType) {
    case 0:
        throw DataFileException("found 'invalid' brain model type, tell the developers");
    case 1: {
        if (m_surfaceNumberOfNodes != rhs.m_surfaceNumberOfNodes) {
            return false;
        }
        if (m_nodeIndices.empty() && rhs.m_nodeIndices.empty()) {
            return true;
        }
        if (m_nodeIndices.empty() || rhs.m_nodeIndices.empty()) {
            // An empty list stands for the identity list 0 .. count-1.
            const std::vector<int64_t>& listed = m_nodeIndices.empty() ? rhs.m_nodeIndices : m_nodeIndices;
            if (int64_t(listed.size()) != m_indexCount) {
                return false;
            }
            for (size_t i = 0; i < listed.size(); ++i) {
                if (listed[i] != int64_t(i)) {
                    return false;
                }
            }
            return true;
        }
        return m_nodeIndices == rhs.m_nodeIndices;
    }
    case 2:
        if (m_voxelIndicesIJK.empty()) {
            return true;
        }
        return m_voxelIndicesIJK == rhs.m_voxelIndicesIJK;
    default:
        return true;
    }
}

void CiftiBrainModelElement::checkIndexRange() const
{
    if (m_indexOffset < 0 || m_indexCount < 0 || m_indexCount > std::numeric_limits<int64_t>::max() - m_indexOffset) {
        throw DataFileException("invalid index range in brain model of structure " +
                                StructureEnum::toName(m_brainStructure) + ": offset " + AString::number(m_indexOffset) +
                                ", count " + AString::number(m_indexCount));
    }
    if (m_modelType == 1 && (m_surfaceNumberOfNodes < 0 || m_surfaceNumberOfNodes > MAX_SURFACE_NODES)) {
        throw DataFileException("invalid surface vertex count " + AString::number(m_surfaceNumberOfNodes) +
                                " in brain model of structure " + StructureEnum::toName(m_brainStructure));
    }
}

void CiftiBrainModelElement::setupLookup(CiftiMatrixIndicesMapElement& myMap)
{
    checkIndexRange();
    if (m_modelType == 1) {
        std::vector<int64_t> lookup;
        if (!m_nodeIndices.empty()) {
            if (int64_t(m_nodeIndices.size()) != m_indexCount) {
                throw DataFileException("indexCount and size of nodeIndices don't match");
            }
            lookup.assign(size_t(m_surfaceNumberOfNodes), -1);
            for (size_t x = 0; x < m_nodeIndices.size(); ++x) {
                const int64_t node = m_nodeIndices[x];
                if (node < 0 || node >= m_surfaceNumberOfNodes) {
                    throw DataFileException("node number " + AString::number(node) + " is invalid for surface " +
                                            StructureEnum::toName(m_brainStructure));
                }
                lookup[size_t(node)] = m_indexOffset + int64_t(x);
            }
        } else if (m_indexCount == 0) {
            lookup.assign(size_t(m_surfaceNumberOfNodes), -1);
        } else {
            if (m_indexCount != m_surfaceNumberOfNodes) {
                throw DataFileException("empty index list found with nonzero indexCount, but indexCount and "
                                        "surfaceNumberOfNodes don't match");
            }
            lookup.resize(size_t(m_indexCount));
            for (int64_t v = 0; v < m_indexCount; ++v) {
                lookup[size_t(v)] = m_indexOffset + v;
            }
        }
        m_nodeToIndexLookup.swap(lookup);
    } else if (m_modelType == 2) {
        const size_t numVoxels = m_voxelIndicesIJK.size() / 3;
        for (size_t t = 0; t < numVoxels; ++t) {
            myMap.m_voxelLookup.at(m_voxelIndicesIJK[t * 3], m_voxelIndicesIJK[t * 3 + 1],
                                   m_voxelIndicesIJK[t * 3 + 2]) = m_indexOffset + int64_t(t);
        }
    }
}

} // namespace pelio
