#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <random>
#include <utility>
#include <vector>

#include "PelioCompactLookup.h"

using namespace pelio;

namespace {

using Runs = std::vector<std::pair<int64_t, std::size_t>>; // start, size

Runs runsOf(const PelioCompactLookup<int64_t>& lookup)
{
    Runs out;
    for (const auto& chunk : lookup.getChunks()) {
        out.emplace_back(chunk.m_start, chunk.m_elements.size());
    }
    return out;
}

} // namespace

TEST(PelioCompactLookup, EmptyLookupFindsNothing)
{
    const PelioCompactLookup<int64_t> lookup;
    for (int64_t index : {int64_t(0), int64_t(-1), int64_t(5), std::numeric_limits<int64_t>::max(),
                          std::numeric_limits<int64_t>::min()}) {
        EXPECT_EQ(lookup.find(index), nullptr) << index;
    }
}

TEST(PelioCompactLookup, InsertionsKeepRunsSortedMergedAndValuesInPlace)
{
    struct Case
    {
        const char* name;
        std::vector<int64_t> inserts;
        Runs expected;
    };
    const std::vector<Case> cases = {
        {"single", {5}, {{5, 1}}},
        {"gap", {5, 7}, {{5, 1}, {7, 1}}},
        {"bridge merges", {5, 7, 6}, {{5, 3}}},
        {"front insertion", {5, 4}, {{4, 2}}},
        {"new chunk before", {5, 4, 2}, {{2, 1}, {4, 2}}},
        {"fill to merge from front", {10, 12, 11, 8, 9}, {{8, 5}}},
        {"negative", {-3, -1, -2, 1}, {{-3, 3}, {1, 1}}},
        {"descending", {4, 3, 2, 1, 0}, {{0, 5}}},
        {"existing index does not insert", {3, 4, 3, 4}, {{3, 2}}},
        {"between chunks", {0, 10, 20, 15}, {{0, 1}, {10, 1}, {15, 1}, {20, 1}}},
        {"bridge moves the shorter run into the longer after it", {10, 11, 12, 13, 8, 9}, {{8, 6}}},
        {"bridge moves the shorter run into the longer before it", {1, 2, 3, 4, 6, 5}, {{1, 6}}},
        {"descending with gaps", {9, 7, 5, 3}, {{3, 1}, {5, 1}, {7, 1}, {9, 1}}},
        {"descending then filled", {9, 7, 5, 3, 8, 4, 6}, {{3, 7}}},
    };
    for (const auto& c : cases) {
        PelioCompactLookup<int64_t> lookup;
        std::map<int64_t, int64_t> reference;
        for (std::size_t n = 0; n < c.inserts.size(); ++n) {
            int64_t& value = lookup[c.inserts[n]];
            if (reference.count(c.inserts[n]) == 0) {
                EXPECT_EQ(value, 0) << c.name << ": new value not value-initialised";
                value = 100 + int64_t(n);
                reference[c.inserts[n]] = value;
            } else {
                EXPECT_EQ(value, reference[c.inserts[n]]) << c.name << ": existing value changed";
            }
        }
        EXPECT_EQ(runsOf(lookup), c.expected) << c.name;
        for (const auto& [index, value] : reference) {
            const int64_t* found = lookup.find(index);
            ASSERT_NE(found, nullptr) << c.name << " index " << index;
            EXPECT_EQ(*found, value) << c.name << " index " << index;
        }
    }
}

TEST(PelioCompactLookup, FindMissesAroundAndBetweenChunksWithoutCreating)
{
    PelioCompactLookup<int64_t> lookup;
    lookup[5] = 50;
    lookup[7] = 70;
    const Runs before = runsOf(lookup);
    for (int64_t index : {int64_t(4), int64_t(6), int64_t(8), int64_t(-5), std::numeric_limits<int64_t>::min()}) {
        EXPECT_EQ(lookup.find(index), nullptr) << index;
    }
    EXPECT_EQ(runsOf(lookup), before);
    *lookup.find(7) = 71;
    EXPECT_EQ(lookup[7], 71);
    lookup.clear();
    EXPECT_TRUE(lookup.getChunks().empty());
    EXPECT_EQ(lookup.find(5), nullptr);
}

TEST(PelioCompactLookup, ExtremeIndicesDoNotOverflow)
{
    const int64_t maxIndex = std::numeric_limits<int64_t>::max();
    const int64_t minIndex = std::numeric_limits<int64_t>::min();
    PelioCompactLookup<int64_t> lookup;
    lookup[maxIndex] = 1;
    lookup[maxIndex - 1] = 2;
    lookup[minIndex] = 3;
    lookup[minIndex + 1] = 4;
    EXPECT_EQ(runsOf(lookup), (Runs{{minIndex, 2}, {maxIndex - 1, 2}}));
    EXPECT_EQ(*lookup.find(maxIndex), 1);
    EXPECT_EQ(*lookup.find(minIndex), 3);
    EXPECT_EQ(lookup.find(0), nullptr);
    EXPECT_EQ(lookup.find(minIndex + 2), nullptr);
}

TEST(PelioCompactLookup, RandomInsertionsMatchAnOrderedMap)
{
    std::mt19937_64 random(12345);
    std::uniform_int_distribution<int64_t> pick(-200, 200);
    PelioCompactLookup<int64_t> lookup;
    std::map<int64_t, int64_t> reference;
    for (int n = 0; n < 2000; ++n) {
        const int64_t index = pick(random);
        lookup[index] += n;
        reference[index] += n;
    }
    for (int64_t index = -210; index <= 210; ++index) {
        const int64_t* found = lookup.find(index);
        auto it = reference.find(index);
        if (it == reference.end()) {
            EXPECT_EQ(found, nullptr) << index;
        } else {
            ASSERT_NE(found, nullptr) << index;
            EXPECT_EQ(*found, it->second) << index;
        }
    }
    // invariant: sorted, non-empty, with a gap between neighbours
    const auto& chunks = lookup.getChunks();
    for (std::size_t c = 0; c < chunks.size(); ++c) {
        ASSERT_FALSE(chunks[c].m_elements.empty());
        if (c > 0) {
            EXPECT_GT(chunks[c].m_start, chunks[c - 1].m_start + int64_t(chunks[c - 1].m_elements.size()));
        }
    }
}

TEST(PelioCompactLookup, CopiesAreIndependent)
{
    PelioCompactLookup<PelioCompactLookup<int64_t>> nested;
    nested[2][3] = 23;
    PelioCompactLookup<PelioCompactLookup<int64_t>> copy = nested;
    copy[2][3] = 99;
    copy[2][4] = 24;
    EXPECT_EQ(*nested.find(2)->find(3), 23);
    EXPECT_EQ(nested.find(2)->find(4), nullptr);
    EXPECT_EQ(*copy.find(2)->find(3), 99);
}
