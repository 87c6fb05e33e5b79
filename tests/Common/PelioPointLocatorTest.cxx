#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "MathFunctions.h"
#include "PelioException.h"
#include "PelioPointLocator.h"
#include "PelioSimpleMaxHeap.h"
#include "PelioSimpleMinHeap.h"

using namespace pelio;

namespace {

/// Every point of every set, searched one by one.
struct BruteForce
{
    struct Entry
    {
        float xyz[3];
        int64_t index;
        int32_t set;
    };
    std::vector<Entry> entries;

    void add(const std::vector<float>& xyz, int32_t set)
    {
        for (size_t i = 0; i < xyz.size() / 3; ++i) {
            entries.push_back({{xyz[i * 3], xyz[i * 3 + 1], xyz[i * 3 + 2]}, static_cast<int64_t>(i), set});
        }
    }
    void remove(int32_t set)
    {
        entries.erase(std::remove_if(entries.begin(), entries.end(), [set](const Entry& e) { return e.set == set; }),
                      entries.end());
    }
    float nearest2(const float q[3]) const
    {
        float best = std::numeric_limits<float>::infinity();
        for (const Entry& e : entries) {
            best = std::min(best, MathFunctions::distanceSquared3D(e.xyz, q));
        }
        return best;
    }
    std::set<std::pair<int32_t, int64_t>> within(const float q[3], float maxDist) const
    {
        std::set<std::pair<int32_t, int64_t>> out;
        for (const Entry& e : entries) {
            if (MathFunctions::distanceSquared3D(e.xyz, q) <= maxDist * maxDist) {
                out.insert({e.set, e.index});
            }
        }
        return out;
    }
    bool anyStrictlyWithin(const float q[3], float maxDist) const
    {
        for (const Entry& e : entries) {
            if (MathFunctions::distanceSquared3D(e.xyz, q) < maxDist * maxDist) {
                return true;
            }
        }
        return false;
    }
    const Entry* find(int32_t set, int64_t index) const
    {
        for (const Entry& e : entries) {
            if (e.set == set && e.index == index) {
                return &e;
            }
        }
        return nullptr;
    }
};

std::vector<float> uniformPoints(std::mt19937& rng, int n, float lo, float hi)
{
    std::uniform_real_distribution<float> dist(lo, hi);
    std::vector<float> out;
    for (int i = 0; i < n * 3; ++i) {
        out.push_back(dist(rng));
    }
    return out;
}

void expectMatchesBruteForce(const PelioPointLocator& locator, const BruteForce& brute, std::mt19937& rng, float lo,
                             float hi, int numQueries)
{
    std::uniform_real_distribution<float> coord(lo, hi);
    std::uniform_real_distribution<float> radius(0.0f, 0.3f * (hi - lo));
    for (int q = 0; q < numQueries; ++q) {
        const float query[3] = {coord(rng), coord(rng), coord(rng)};
        const float bestD2 = brute.nearest2(query);

        LocatorInfo info;
        const int64_t index = locator.closestPoint(query, &info);
        if (brute.entries.empty()) {
            EXPECT_EQ(index, -1);
            continue;
        }
        ASSERT_GE(index, 0);
        EXPECT_EQ(info.index, index);
        const BruteForce::Entry* found = brute.find(info.setIndex, info.index);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(info.coordinates[0], found->xyz[0]);
        EXPECT_EQ(MathFunctions::distanceSquared3D(found->xyz, query), bestD2);

        const float maxDist = radius(rng);
        LocatorInfo limitedInfo;
        const int64_t limited = locator.closestPointLimited(query, maxDist, &limitedInfo);
        if (bestD2 <= maxDist * maxDist) {
            ASSERT_GE(limited, 0);
            const BruteForce::Entry* e = brute.find(limitedInfo.setIndex, limitedInfo.index);
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(MathFunctions::distanceSquared3D(e->xyz, query), bestD2);
        } else {
            EXPECT_EQ(limited, -1);
            EXPECT_EQ(limitedInfo.index, -1);
            EXPECT_EQ(limitedInfo.setIndex, -1);
        }

        std::set<std::pair<int32_t, int64_t>> got;
        for (const LocatorInfo& li : locator.pointsInRange(query, maxDist)) {
            EXPECT_TRUE(got.insert({li.setIndex, li.index}).second) << "listed twice";
        }
        EXPECT_EQ(got, brute.within(query, maxDist));
        EXPECT_EQ(locator.anyInRange(query, maxDist), brute.anyStrictlyWithin(query, maxDist));
    }
}

} // namespace

TEST(PelioSimpleHeap, MinAndMaxOrder)
{
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> keys(0, 50);
    PelioSimpleMinHeap<int, float> minHeap;
    PelioSimpleMaxHeap<int, float> maxHeap;
    std::vector<float> pushed;
    for (int i = 0; i < 300; ++i) {
        const float k = static_cast<float>(keys(rng));
        pushed.push_back(k);
        minHeap.push(i, k);
        maxHeap.push(i, k);
    }
    std::sort(pushed.begin(), pushed.end());
    for (size_t i = 0; i < pushed.size(); ++i) {
        ASSERT_FALSE(minHeap.isEmpty());
        EXPECT_EQ(minHeap.topKey(), pushed[i]);
        float key = -1;
        const int data = minHeap.pop(&key);
        EXPECT_EQ(key, pushed[i]);
        EXPECT_GE(data, 0);
        float maxKey = -1;
        maxHeap.pop(&maxKey);
        EXPECT_EQ(maxKey, pushed[pushed.size() - 1 - i]);
    }
    EXPECT_TRUE(minHeap.isEmpty());
    EXPECT_TRUE(maxHeap.isEmpty());
}

TEST(PelioPointLocator, EmptyLocator)
{
    PelioPointLocator locator(static_cast<const float*>(nullptr), int64_t{0});
    const float q[3] = {1, 2, 3};
    LocatorInfo info(7, 8, Vector3D(1, 1, 1));
    EXPECT_EQ(locator.closestPoint(q, &info), -1);
    EXPECT_EQ(info.index, 7) << "left untouched without a tree";
    EXPECT_EQ(locator.closestPointLimited(q, 100.0f, &info), -1);
    EXPECT_EQ(info.index, -1);
    EXPECT_EQ(info.setIndex, -1);
    EXPECT_TRUE(locator.pointsInRange(q, 100.0f).empty());
    EXPECT_FALSE(locator.anyInRange(q, 100.0f));
    EXPECT_EQ(locator.addPointSet(nullptr, 0), 1) << "the points given at construction are set 0";

    const float lo[3] = {0, 0, 0};
    const float hi[3] = {1, 1, 1};
    PelioPointLocator boxed(lo, hi);
    EXPECT_EQ(boxed.closestPoint(q, &info), -1);
    EXPECT_EQ(info.index, -1);
    const std::vector<float> one = {0.5f, 0.5f, 0.5f};
    EXPECT_EQ(boxed.addPointSet(one.data(), 1), 0);
    EXPECT_EQ(boxed.closestPoint(q, &info), 0);
    EXPECT_EQ(info.setIndex, 0);
}

TEST(PelioPointLocator, MatchesBruteForceOnRandomAndDegenerateSets)
{
    std::mt19937 rng(12345);
    struct Case
    {
        const char* name;
        std::vector<float> points;
    };
    std::vector<Case> cases;
    cases.push_back({"uniform", uniformPoints(rng, 3000, -50.0f, 50.0f)});
    {
        std::vector<float> flat = uniformPoints(rng, 800, -20.0f, 20.0f);
        for (size_t i = 2; i < flat.size(); i += 3) {
            flat[i] = 3.0f; // all in the plane z = 3
        }
        cases.push_back({"flat", flat});
    }
    {
        std::vector<float> line = uniformPoints(rng, 500, -20.0f, 20.0f);
        for (size_t i = 0; i < line.size(); i += 3) {
            line[i + 1] = -1.0f;
            line[i + 2] = 2.0f;
        }
        cases.push_back({"collinear", line});
    }
    cases.push_back({"single", {4.0f, -4.0f, 1.0f}});
    {
        std::vector<float> dup;
        const std::vector<float> few = uniformPoints(rng, 4, -10.0f, 10.0f);
        for (int copy = 0; copy < 150; ++copy) {
            dup.insert(dup.end(), few.begin(), few.end());
        }
        cases.push_back({"duplicates", dup});
    }
    {
        // A dense clump far smaller than the spread of the rest.
        std::vector<float> clump = uniformPoints(rng, 400, 1.0f, 1.0001f);
        const std::vector<float> rest = uniformPoints(rng, 200, -30.0f, 30.0f);
        clump.insert(clump.end(), rest.begin(), rest.end());
        cases.push_back({"clump", clump});
    }

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PelioPointLocator locator(c.points.data(), static_cast<int64_t>(c.points.size() / 3));
        BruteForce brute;
        brute.add(c.points, 0);
        expectMatchesBruteForce(locator, brute, rng, -60.0f, 60.0f, 150);

        // A second set, partly far outside the first box, grows the root.
        const std::vector<float> extra = uniformPoints(rng, 300, -200.0f, 200.0f);
        const int32_t set1 = locator.addPointSet(extra.data(), 300);
        EXPECT_EQ(set1, 1);
        brute.add(extra, set1);
        expectMatchesBruteForce(locator, brute, rng, -250.0f, 250.0f, 150);

        locator.removePointSet(0);
        brute.remove(0);
        expectMatchesBruteForce(locator, brute, rng, -250.0f, 250.0f, 80);
        EXPECT_EQ(locator.addPointSet(c.points.data(), static_cast<int64_t>(c.points.size() / 3)), 0)
            << "a removed set number is reused";
        brute.add(c.points, 0);
        expectMatchesBruteForce(locator, brute, rng, -60.0f, 60.0f, 80);
    }
}

TEST(PelioPointLocator, GrowsFromZeroExtentAxes)
{
    // One point, or a flat or collinear set, gives a root of zero extent on
    // some axis; points added off that axis must still find their place.
    const std::vector<std::vector<float>> firstSets = {
        {0.0f, 0.0f, 0.0f},
        {5.0f, 5.0f, 5.0f, 5.0f, 5.0f, 5.0f},
        {0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 1.0f},
        {-3.0f, 2.0f, 7.0f, 9.0f, 2.0f, 7.0f},
        {1.0e8f, 1.0e8f, 1.0e8f},
    };
    const std::vector<float> later = {0.0f, 0.0f, -7.5f, 12.0f, -1.0e-3f, 4.0f,   -1.0e6f, 3.0f,
                                      2.0f, 5.0f, 5.0f,  5.0f,  2.0f,     1.0e7f, 7.0f};
    std::mt19937 rng(99);
    for (size_t c = 0; c < firstSets.size(); ++c) {
        SCOPED_TRACE(c);
        PelioPointLocator locator(firstSets[c].data(), static_cast<int64_t>(firstSets[c].size() / 3));
        BruteForce brute;
        brute.add(firstSets[c], 0);
        for (size_t i = 0; i < later.size(); i += 3) {
            const std::vector<float> one(later.begin() + i, later.begin() + i + 3);
            brute.add(one, locator.addPointSet(one.data(), 1));
            LocatorInfo info;
            ASSERT_EQ(locator.closestPoint(one.data(), &info), 0);
            EXPECT_EQ(MathFunctions::distanceSquared3D(&info.coordinates[0], one.data()), 0.0f);
        }
        expectMatchesBruteForce(locator, brute, rng, -2.0e7f, 2.0e7f, 60);
        expectMatchesBruteForce(locator, brute, rng, -20.0f, 20.0f, 60);
    }
}

TEST(PelioPointLocator, NearlyCoincidentPointsDoNotSplitForever)
{
    // 100 copies of one point and one point a single float step away: the box
    // cannot be halved between them.
    std::vector<float> points;
    for (int i = 0; i < 100; ++i) {
        points.insert(points.end(), {1.0f, 1.0f, 1.0f});
    }
    const float next = std::nextafter(1.0f, 2.0f);
    points.insert(points.end(), {next, 1.0f, 1.0f});
    PelioPointLocator locator(points.data(), 101);
    const float q[3] = {2.0f, 1.0f, 1.0f};
    EXPECT_EQ(locator.closestPoint(q), 100);
    EXPECT_EQ(locator.pointsInRange(q, 1.0f).size(), 101u);
}

TEST(PelioPointLocator, RefusesNonFiniteCoordinates)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<float> good = {0, 0, 0, 1, 1, 1};
    for (const float bad : {nan, inf, -inf}) {
        const std::vector<float> points = {0, 0, 0, 1, bad, 1};
        EXPECT_THROW(PelioPointLocator(points.data(), 2), PelioException);

        PelioPointLocator locator(good.data(), 2);
        try {
            locator.addPointSet(points.data(), 2);
            FAIL() << "non-finite point accepted";
        } catch (const PelioException& e) {
            EXPECT_TRUE(e.whatString().contains("finite")) << e.whatString().toStdString();
        }
        EXPECT_EQ(locator.addPointSet(good.data(), 2), 1) << "a refused set takes no number";
        const float q[3] = {0.9f, 0.9f, 0.9f};
        EXPECT_EQ(locator.pointsInRange(q, 0.5f).size(), 2u) << "and adds no point";

        const float lo[3] = {0, 0, 0};
        const float hi[3] = {1, bad, 1};
        EXPECT_THROW(PelioPointLocator(lo, hi), PelioException);
    }
}

TEST(PelioPointLocator, BoundariesAndTies)
{
    // Query at the origin; points at distance exactly 2 and 3 (exact in float).
    const std::vector<float> points = {0, 3, 0, 2, 0, 0, 0, -2, 0, 0, 0, 5};
    PelioPointLocator locator(points.data(), 4);
    const float q[3] = {0, 0, 0};
    LocatorInfo info;
    EXPECT_EQ(locator.closestPoint(q, &info), 1) << "of two equally near points the first stored wins";
    EXPECT_EQ(info.coordinates[0], 2.0f);
    EXPECT_EQ(locator.closestPointLimited(q, 2.0f), 1) << "a point exactly at the distance qualifies";
    EXPECT_EQ(locator.closestPointLimited(q, 1.999f), -1);
    EXPECT_EQ(locator.pointsInRange(q, 2.0f).size(), 2u);
    EXPECT_FALSE(locator.anyInRange(q, 2.0f)) << "anyInRange counts only points strictly inside";
    EXPECT_TRUE(locator.anyInRange(q, 2.001f));

    // A point on a middle plane is found from either side.
    std::mt19937 rng(3);
    const std::vector<float> grid = uniformPoints(rng, 300, 0.0f, 2.0f);
    PelioPointLocator gridLocator(grid.data(), 300);
    const std::vector<float> onMiddle = {1.0f, 1.0f, 1.0f};
    const int32_t set = gridLocator.addPointSet(onMiddle.data(), 1);
    EXPECT_EQ(gridLocator.closestPoint(onMiddle.data(), &info), 0);
    EXPECT_EQ(info.setIndex, set);
}

TEST(PelioPointLocator, ConcurrentQueriesMatchSerialOnes)
{
    std::mt19937 rng(5);
    const std::vector<float> points = uniformPoints(rng, 5000, -10.0f, 10.0f);
    PelioPointLocator locator(points.data(), 5000);
    const std::vector<float> queries = uniformPoints(rng, 2000, -12.0f, 12.0f);
    std::vector<int64_t> serial(2000), parallel(2000);
    for (int i = 0; i < 2000; ++i) {
        serial[i] = locator.closestPoint(&queries[i * 3]);
    }
#pragma omp parallel for
    for (int i = 0; i < 2000; ++i) {
        parallel[i] = locator.closestPoint(&queries[i * 3]);
    }
    EXPECT_EQ(serial, parallel);
}
