#pragma once

#include <cstdint>
#include <vector>

#include "LeafVector.h"
#include "Oct.h"
#include "PelioMutex.h"
#include "Vector3D.h"

namespace pelio {

/// Detailed answer of a point-locator query.
struct LocatorInfo
{
    int64_t index = -1;
    int32_t setIndex = -1;
    Vector3D coordinates;

    LocatorInfo() {}
    LocatorInfo(int64_t indexIn, int32_t setIndexIn, const Vector3D& coordinatesIn)
        : index(indexIn), setIndex(setIndexIn), coordinates(coordinatesIn)
    {
    }
};

/// Nearest-point and within-distance queries over one or more point sets held
/// in an octree. Adding and removing sets is serialised by an internal lock;
/// queries take no lock and may run from many threads at once, but never
/// while a set is being added or removed.
class PelioPointLocator
{
public:
    struct Point
    {
        Vector3D m_point;
        int64_t m_index;
        int32_t m_mySet;
        Point(const float point[3], int64_t index, int32_t mySet) : m_point(point), m_index(index), m_mySet(mySet) {}
    };

    /// Points are x, y, z triples; they become set 0.
    PelioPointLocator(const float* pointArray, int64_t numPoints);
    /// An empty locator covering the box; the first set added gets number 0.
    PelioPointLocator(const float minBounds[3], const float maxBounds[3]);
    ~PelioPointLocator();

    PelioPointLocator(const PelioPointLocator&) = delete;
    PelioPointLocator& operator=(const PelioPointLocator&) = delete;

    int32_t addPointSet(const float* pointArray, int64_t numPoints);
    void removePointSet(int32_t whichSet);

    int64_t closestPoint(const float target[3], LocatorInfo* infoOut = nullptr) const;
    int64_t closestPoint(const Vector3D& target, LocatorInfo* infoOut = nullptr) const
    {
        return closestPoint(&target[0], infoOut);
    }
    int64_t closestPointLimited(const float target[3], float maxDist, LocatorInfo* infoOut = nullptr) const;
    int64_t closestPointLimited(const Vector3D& target, float maxDist, LocatorInfo* infoOut = nullptr) const
    {
        return closestPointLimited(&target[0], maxDist, infoOut);
    }
    std::vector<LocatorInfo> pointsInRange(const float target[3], float maxDist) const;
    std::vector<LocatorInfo> pointsInRange(const Vector3D& target, float maxDist) const
    {
        return pointsInRange(&target[0], maxDist);
    }
    bool anyInRange(const float target[3], float maxDist) const;
    bool anyInRange(const Vector3D& target, float maxDist) const { return anyInRange(&target[0], maxDist); }

private:
    typedef Oct<LeafVector<Point>> Node;

    void addPoint(Node* node, const float point[3], int64_t index, int32_t pointSet);
    int32_t newIndex();
    void removeSetHelper(Node* node, int32_t setNumber);
    void growRootToContain(const float point[3]);
    static void checkFinite(const float* pointArray, int64_t numPoints);
    static bool shouldSplit(const Node* node);

    PelioMutex m_modifyMutex;
    Node* m_tree = nullptr;
    int32_t m_nextSetIndex = 0;
    std::vector<int32_t> m_unusedIndexes;
};

} // namespace pelio
