#include "EventSurfaceNodesGetNearXYZ.h"

#include <algorithm>

#include "PelioException.h"

using namespace pelio;

EventSurfaceNodesGetNearXYZ::EventSurfaceNodesGetNearXYZ(const Vector3D& xyz, const float maximumDistanceFromXYZ)
    : Event(EventTypeEnum::EVENT_SURFACE_NODES_GET_NEAR_XYZ), m_xyz(xyz),
      m_maximumDistanceFromXYZ(maximumDistanceFromXYZ)
{
}

EventSurfaceNodesGetNearXYZ::~EventSurfaceNodesGetNearXYZ() = default;

void EventSurfaceNodesGetNearXYZ::addNearbyNode(const SurfaceFile* surfaceFile, const StructureEnum::Enum structure,
                                                const Vector3D& nodeXYZ, const float distance, const int32_t nodeIndex)
{
    m_nodeInfo.emplace_back(surfaceFile, structure, nodeXYZ, distance, nodeIndex);
    m_sortedFlag = false;
}

// Sorted lazily, on the first read after additions.
EventSurfaceNodesGetNearXYZ::NodeInfo EventSurfaceNodesGetNearXYZ::getNearbyNode(const int32_t index)
{
    if ((index < 0) || (index >= getNumberOfNearbyNodes())) {
        throw PelioException("Nearby vertex index " + AString::number(index) + " is outside 0 to " +
                             AString::number(getNumberOfNearbyNodes() - 1) + ".");
    }
    if (!m_sortedFlag) {
        std::sort(m_nodeInfo.begin(), m_nodeInfo.end(),
                  [](const NodeInfo& a, const NodeInfo& b) { return a.m_distance < b.m_distance; });
        m_sortedFlag = true;
    }
    return m_nodeInfo[index];
}
