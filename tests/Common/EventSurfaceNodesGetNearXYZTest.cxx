#include <gtest/gtest.h>

#include "EventSurfaceNodesGetNearXYZ.h"
#include "PelioException.h"

using namespace pelio;

TEST(EventSurfaceNodesGetNearXYZ, NearestFirstAfterEachAddition)
{
    EventSurfaceNodesGetNearXYZ event(Vector3D(1.0f, 2.0f, 3.0f), 5.0f);
    EXPECT_EQ(event.getMaximumDistanceFromXYZ(), 5.0f);
    EXPECT_EQ(event.getXYZ()[1], 2.0f);

    event.addNearbyNode(nullptr, StructureEnum::CORTEX_LEFT, Vector3D(0, 0, 0), 2.0f, 20);
    event.addNearbyNode(nullptr, StructureEnum::CORTEX_RIGHT, Vector3D(0, 0, 0), 0.5f, 5);
    event.addNearbyNode(nullptr, StructureEnum::CORTEX_LEFT, Vector3D(0, 0, 0), 1.0f, 10);
    ASSERT_EQ(event.getNumberOfNearbyNodes(), 3);
    EXPECT_EQ(event.getNearbyNode(0).m_nodeIndex, 5);
    EXPECT_EQ(event.getNearbyNode(0).m_structure, StructureEnum::CORTEX_RIGHT);
    EXPECT_EQ(event.getNearbyNode(2).m_nodeIndex, 20);

    event.addNearbyNode(nullptr, StructureEnum::CEREBELLUM, Vector3D(4, 5, 6), 0.1f, 1);
    const EventSurfaceNodesGetNearXYZ::NodeInfo nearest = event.getNearbyNode(0);
    EXPECT_EQ(nearest.m_nodeIndex, 1);
    EXPECT_EQ(nearest.m_nodeXYZ[2], 6.0f);
    EXPECT_EQ(event.getNearbyNode(3).m_distance, 2.0f);

    EXPECT_THROW(event.getNearbyNode(4), PelioException);
    EXPECT_THROW(event.getNearbyNode(-1), PelioException);
}
