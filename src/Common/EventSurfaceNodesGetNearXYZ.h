#pragma once

#include <vector>

#include "Event.h"
#include "StructureEnum.h"
#include "Vector3D.h"

namespace pelio {

class SurfaceFile;

/// Collects surface vertices within a distance of a point; reading them gives
/// the nearest first.
class EventSurfaceNodesGetNearXYZ : public Event
{
public:
    struct NodeInfo
    {
        NodeInfo(const SurfaceFile* surfaceFile, const StructureEnum::Enum structure, const Vector3D& nodeXYZ,
                 const float distance, const int32_t nodeIndex)
            : m_surfaceFile(surfaceFile), m_structure(structure), m_nodeXYZ(nodeXYZ), m_distance(distance),
              m_nodeIndex(nodeIndex)
        {
        }

        const SurfaceFile* m_surfaceFile;
        StructureEnum::Enum m_structure;
        Vector3D m_nodeXYZ;
        float m_distance;
        int32_t m_nodeIndex;
    };

    EventSurfaceNodesGetNearXYZ(const Vector3D& xyz, const float maximumDistanceFromXYZ);
    ~EventSurfaceNodesGetNearXYZ() override;

    Vector3D getXYZ() const { return m_xyz; }
    float getMaximumDistanceFromXYZ() const { return m_maximumDistanceFromXYZ; }

    void addNearbyNode(const SurfaceFile* surfaceFile, const StructureEnum::Enum structure, const Vector3D& nodeXYZ,
                       const float distance, const int32_t nodeIndex);
    int32_t getNumberOfNearbyNodes() const { return static_cast<int32_t>(m_nodeInfo.size()); }
    /// The index must be below getNumberOfNearbyNodes().
    NodeInfo getNearbyNode(const int32_t index);

private:
    Vector3D m_xyz;
    float m_maximumDistanceFromXYZ;
    std::vector<NodeInfo> m_nodeInfo;
    bool m_sortedFlag = false;
};

} // namespace pelio
