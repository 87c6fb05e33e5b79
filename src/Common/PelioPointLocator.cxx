#include "PelioPointLocator.h"

#include <algorithm>
#include <cmath>

#include "AString.h"
#include "MathFunctions.h"
#include "PelioException.h"
#include "PelioMutexLocker.h"
#include "PelioSimpleMinHeap.h"

namespace pelio {

namespace {

const size_t kMaxPointsBeforeSplit = 100;

void boundingBox(const float* pointArray, int64_t numPoints, float minOut[3], float maxOut[3])
{
    for (int axis = 0; axis < 3; ++axis) {
        minOut[axis] = pointArray[axis];
        maxOut[axis] = pointArray[axis];
    }
    for (int64_t i = 1; i < numPoints; ++i) {
        for (int axis = 0; axis < 3; ++axis) {
            const float c = pointArray[i * 3 + axis];
            if (c < minOut[axis]) {
                minOut[axis] = c;
            }
            if (c > maxOut[axis]) {
                maxOut[axis] = c;
            }
        }
    }
}

float diagonalLength(const float minCoords[3], const float maxCoords[3])
{
    const float dx = maxCoords[0] - minCoords[0];
    const float dy = maxCoords[1] - minCoords[1];
    const float dz = maxCoords[2] - minCoords[2];
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

} // namespace

PelioPointLocator::PelioPointLocator(const float* pointArray, int64_t numPoints)
{
    m_nextSetIndex = 1;
    if (numPoints <= 0) {
        return;
    }
    checkFinite(pointArray, numPoints);
    float minCoords[3], maxCoords[3];
    boundingBox(pointArray, numPoints, minCoords, maxCoords);
    m_tree = new Node(minCoords, maxCoords);
    for (int64_t i = 0; i < numPoints; ++i) {
        addPoint(m_tree, pointArray + i * 3, i, 0);
    }
}

PelioPointLocator::PelioPointLocator(const float minBounds[3], const float maxBounds[3])
{
    for (int axis = 0; axis < 3; ++axis) {
        if (!std::isfinite(minBounds[axis]) || !std::isfinite(maxBounds[axis])) {
            throw PelioException("Point locator box corners must be finite numbers, got minimum (" +
                                 AString::number(minBounds[0]) + ", " + AString::number(minBounds[1]) + ", " +
                                 AString::number(minBounds[2]) + ") and maximum (" + AString::number(maxBounds[0]) +
                                 ", " + AString::number(maxBounds[1]) + ", " + AString::number(maxBounds[2]) + ").");
        }
    }
    m_tree = new Node(minBounds, maxBounds);
    m_nextSetIndex = 0;
}

PelioPointLocator::~PelioPointLocator()
{
    delete m_tree;
}

void PelioPointLocator::checkFinite(const float* pointArray, int64_t numPoints)
{
    // A NaN or infinite coordinate can never be brought inside the tree's box.
    for (int64_t i = 0; i < numPoints; ++i) {
        const float* p = pointArray + i * 3;
        if (!std::isfinite(p[0]) || !std::isfinite(p[1]) || !std::isfinite(p[2])) {
            throw PelioException("Point locator cannot hold point " + AString::number(i) + " at (" +
                                 AString::number(p[0]) + ", " + AString::number(p[1]) + ", " + AString::number(p[2]) +
                                 "): every coordinate must be a finite number.");
        }
    }
}

int32_t PelioPointLocator::newIndex()
{
    if (!m_unusedIndexes.empty()) {
        const int32_t index = m_unusedIndexes.back();
        m_unusedIndexes.pop_back();
        return index;
    }
    return m_nextSetIndex++;
}

int32_t PelioPointLocator::addPointSet(const float* pointArray, int64_t numPoints)
{
    PelioMutexLocker locker(m_modifyMutex);
    if (numPoints > 0) {
        // Checked before anything changes, so a refused set leaves no trace.
        checkFinite(pointArray, numPoints);
    }
    const int32_t setNumber = newIndex();
    if (numPoints <= 0) {
        return setNumber;
    }
    if (m_tree == nullptr) {
        float minCoords[3], maxCoords[3];
        boundingBox(pointArray, numPoints, minCoords, maxCoords);
        m_tree = new Node(minCoords, maxCoords);
    }
    for (int64_t i = 0; i < numPoints; ++i) {
        const float* point = pointArray + i * 3;
        growRootToContain(point);
        addPoint(m_tree, point, i, setNumber);
    }
    return setNumber;
}

void PelioPointLocator::growRootToContain(const float point[3])
{
    // Each level doubles the box towards the point. An axis whose doubling
    // cannot move the boundary (zero extent, as with a single point or a flat
    // set, or an extent lost to rounding) gets an extent that reaches the point
    // instead, so growing always ends.
    int levels = 0;
    while (!m_tree->pointInside(point)) {
        if (++levels > 1000) {
            throw PelioException("Point locator could not grow its box to contain the point (" +
                                 AString::number(point[0]) + ", " + AString::number(point[1]) + ", " +
                                 AString::number(point[2]) + ").");
        }
        Node* oldRoot = m_tree;
        float largestExtent = 0.0f;
        for (int axis = 0; axis < 3; ++axis) {
            largestExtent = std::max(largestExtent, oldRoot->maxBound(axis) - oldRoot->minBound(axis));
        }
        float newMin[3], newMid[3], newMax[3];
        int slot[3];
        for (int axis = 0; axis < 3; ++axis) {
            const float oldMin = oldRoot->minBound(axis);
            const float oldMax = oldRoot->maxBound(axis);
            const float c = point[axis];
            bool growDown = (c < oldRoot->midBound(axis));
            if (c < oldMin) {
                growDown = true;
            } else if (c > oldMax) {
                growDown = false;
            }
            if (growDown) {
                newMin[axis] = 2.0f * oldMin - oldMax;
                newMid[axis] = oldMin;
                newMax[axis] = oldMax;
                if (!(newMin[axis] < oldMin)) {
                    const float extent = std::max({oldMin - c, largestExtent, std::fabs(oldMin) * 1.0e-6f, 1.0e-6f});
                    newMin[axis] = oldMin - extent;
                }
                slot[axis] = 1;
            } else {
                newMin[axis] = oldMin;
                newMid[axis] = oldMax;
                newMax[axis] = 2.0f * oldMax - oldMin;
                if (!(newMax[axis] > oldMax)) {
                    const float extent = std::max({c - oldMax, largestExtent, std::fabs(oldMax) * 1.0e-6f, 1.0e-6f});
                    newMax[axis] = oldMax + extent;
                }
                slot[axis] = 0;
            }
        }
        Node* newRoot = new Node(newMin, newMax);
        for (int axis = 0; axis < 3; ++axis) {
            newRoot->setBounds(axis, newMin[axis], newMid[axis], newMax[axis]);
        }
        newRoot->deleteData();
        newRoot->setChild(slot[0], slot[1], slot[2], oldRoot);
        newRoot->makeChildrenExcept(slot[0], slot[1], slot[2]);
        m_tree = newRoot;
    }
}

bool PelioPointLocator::shouldSplit(const Node* node)
{
    const std::vector<Point>& points = node->getData()->m_elements;
    float nodeMin[3], nodeMax[3];
    for (int axis = 0; axis < 3; ++axis) {
        nodeMin[axis] = node->minBound(axis);
        nodeMax[axis] = node->maxBound(axis);
    }
    const float threshold = 0.01f * diagonalLength(nodeMin, nodeMax);
    float runMin[3], runMax[3];
    for (int axis = 0; axis < 3; ++axis) {
        runMin[axis] = points[0].m_point[axis];
        runMax[axis] = points[0].m_point[axis];
    }
    bool spread = false;
    for (const Point& p : points) {
        for (int axis = 0; axis < 3; ++axis) {
            runMin[axis] = std::min(runMin[axis], p.m_point[axis]);
            runMax[axis] = std::max(runMax[axis], p.m_point[axis]);
        }
        if (diagonalLength(runMin, runMax) > threshold) {
            spread = true;
            break;
        }
    }
    if (!spread) {
        return false;
    }
    // A box too small to halve in floating point would hand every point to a
    // child with the very same box, and split again without end.
    int firstSlot[3];
    node->childSlot(&points[0].m_point[0], firstSlot);
    for (const Point& p : points) {
        int slot[3];
        node->childSlot(&p.m_point[0], slot);
        if ((slot[0] != firstSlot[0]) || (slot[1] != firstSlot[1]) || (slot[2] != firstSlot[2])) {
            return true;
        }
    }
    for (int axis = 0; axis < 3; ++axis) {
        const float mid = node->midBound(axis);
        const bool sameAsParent = (firstSlot[axis] == 0) ? (mid == nodeMax[axis]) : (mid == nodeMin[axis]);
        if (!sameAsParent) {
            return true;
        }
    }
    return false;
}

void PelioPointLocator::addPoint(Node* node, const float point[3], int64_t index, int32_t pointSet)
{
    Node* current = node;
    while (!current->isLeaf()) {
        current = current->childFor(point);
    }
    std::vector<Point>& points = current->getData()->m_elements;
    points.emplace_back(point, index, pointSet);
    if ((points.size() > kMaxPointsBeforeSplit) && shouldSplit(current)) {
        current->makeChildren();
        const std::vector<Point> moving = std::move(points);
        current->deleteData();
        for (const Point& p : moving) {
            addPoint(current, &p.m_point[0], p.m_index, p.m_mySet);
        }
    }
}

void PelioPointLocator::removePointSet(int32_t whichSet)
{
    PelioMutexLocker locker(m_modifyMutex);
    m_unusedIndexes.push_back(whichSet);
    if (m_tree != nullptr) {
        removeSetHelper(m_tree, whichSet);
    }
}

void PelioPointLocator::removeSetHelper(Node* node, int32_t setNumber)
{
    if (node->isLeaf()) {
        std::vector<Point>& points = node->getData()->m_elements;
        points.erase(std::remove_if(points.begin(), points.end(),
                                    [setNumber](const Point& p) { return p.m_mySet == setNumber; }),
                     points.end());
        return;
    }
    for (int slot = 0; slot < 8; ++slot) {
        removeSetHelper(node->getChild(slot), setNumber);
    }
}

int64_t PelioPointLocator::closestPoint(const float target[3], LocatorInfo* infoOut) const
{
    if (m_tree == nullptr) {
        return -1;
    }
    PelioSimpleMinHeap<Node*, float> heap;
    heap.push(m_tree, m_tree->distanceToPoint(target));
    bool found = false;
    float bestDist2 = 0.0f;
    float bestDist = 0.0f;
    const Point* best = nullptr;
    do {
        Node* node = heap.pop();
        if (node->isLeaf()) {
            for (const Point& p : node->getData()->m_elements) {
                const float d2 = MathFunctions::distanceSquared3D(&p.m_point[0], target);
                if (!found || (d2 < bestDist2)) {
                    found = true;
                    bestDist2 = d2;
                    best = &p;
                }
            }
            if (found) {
                bestDist = std::sqrt(bestDist2);
            }
        } else {
            for (int slot = 0; slot < 8; ++slot) {
                Node* child = node->getChild(slot);
                const float d = child->distanceToPoint(target);
                if (!found || (bestDist > d)) {
                    heap.push(child, d);
                }
            }
        }
    } while (!heap.isEmpty() && (!found || (bestDist > heap.topKey())));

    if (infoOut != nullptr) {
        if (best != nullptr) {
            *infoOut = LocatorInfo(best->m_index, best->m_mySet, best->m_point);
        } else {
            *infoOut = LocatorInfo(-1, -1, Vector3D(0.0f, 0.0f, 0.0f));
        }
    }
    return (best != nullptr) ? best->m_index : -1;
}

int64_t PelioPointLocator::closestPointLimited(const float target[3], float maxDist, LocatorInfo* infoOut) const
{
    if (infoOut != nullptr) {
        infoOut->index = -1;
        infoOut->setIndex = -1;
    }
    if (m_tree == nullptr) {
        return -1;
    }
    const float maxDist2 = maxDist * maxDist;
    const float rootDist2 = m_tree->distSquaredToPoint(target);
    if (rootDist2 > maxDist2) {
        return -1;
    }
    PelioSimpleMinHeap<Node*, float> heap;
    heap.push(m_tree, rootDist2);
    bool found = false;
    float bestDist2 = 0.0f;
    const Point* best = nullptr;
    do {
        Node* node = heap.pop();
        if (node->isLeaf()) {
            for (const Point& p : node->getData()->m_elements) {
                const float d2 = MathFunctions::distanceSquared3D(&p.m_point[0], target);
                if ((found && (d2 < bestDist2)) || (!found && (d2 <= maxDist2))) {
                    found = true;
                    bestDist2 = d2;
                    best = &p;
                }
            }
        } else {
            for (int slot = 0; slot < 8; ++slot) {
                Node* child = node->getChild(slot);
                const float d2 = child->distSquaredToPoint(target);
                if ((found && (bestDist2 > d2)) || (!found && (d2 <= maxDist2))) {
                    heap.push(child, d2);
                }
            }
        }
    } while (!heap.isEmpty() && (!found || (bestDist2 > heap.topKey())));

    if (infoOut != nullptr) {
        if (best != nullptr) {
            *infoOut = LocatorInfo(best->m_index, best->m_mySet, best->m_point);
        } else {
            *infoOut = LocatorInfo(-1, -1, Vector3D(0.0f, 0.0f, 0.0f));
        }
    }
    return (best != nullptr) ? best->m_index : -1;
}

std::vector<LocatorInfo> PelioPointLocator::pointsInRange(const float target[3], float maxDist) const
{
    std::vector<LocatorInfo> result;
    if (m_tree == nullptr) {
        return result;
    }
    const float maxDist2 = maxDist * maxDist;
    if (m_tree->distSquaredToPoint(target) > maxDist2) {
        return result;
    }
    std::vector<Node*> stack;
    stack.push_back(m_tree);
    while (!stack.empty()) {
        Node* node = stack.back();
        stack.pop_back();
        if (node->isLeaf()) {
            for (const Point& p : node->getData()->m_elements) {
                if (MathFunctions::distanceSquared3D(&p.m_point[0], target) <= maxDist2) {
                    result.emplace_back(p.m_index, p.m_mySet, p.m_point);
                }
            }
        } else {
            for (int slot = 0; slot < 8; ++slot) {
                Node* child = node->getChild(slot);
                if (child->distSquaredToPoint(target) <= maxDist2) {
                    stack.push_back(child);
                }
            }
        }
    }
    return result;
}

bool PelioPointLocator::anyInRange(const float target[3], float maxDist) const
{
    if (m_tree == nullptr) {
        return false;
    }
    const float maxDist2 = maxDist * maxDist;
    const float rootDist2 = m_tree->distSquaredToPoint(target);
    if (rootDist2 > maxDist2) {
        return false;
    }
    PelioSimpleMinHeap<Node*, float> heap;
    heap.push(m_tree, rootDist2);
    while (!heap.isEmpty()) {
        Node* node = heap.pop();
        if (node->isLeaf()) {
            for (const Point& p : node->getData()->m_elements) {
                if (MathFunctions::distanceSquared3D(&p.m_point[0], target) < maxDist2) {
                    return true;
                }
            }
        } else {
            for (int slot = 0; slot < 8; ++slot) {
                Node* child = node->getChild(slot);
                const float d2 = child->distSquaredToPoint(target);
                if (d2 <= maxDist2) {
                    heap.push(child, d2);
                }
            }
        }
    }
    return false;
}

} // namespace pelio
