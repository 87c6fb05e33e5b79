#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "PelioCompact3DLookup.h"
#include "StructureEnum.h"

using namespace pelio;

TEST(PelioCompact3DLookup, AtCreatesAndFindLocates)
{
    PelioCompact3DLookup<std::pair<int64_t, StructureEnum::Enum>> lookup;
    EXPECT_EQ(lookup.find(0, 0, 0), nullptr);
    auto& created = lookup.at(1, 2, 3);
    EXPECT_EQ(created.first, 0); // value-initialised pair
    created = {7, StructureEnum::THALAMUS_LEFT};
    lookup.at(2, 2, 3) = {8, StructureEnum::THALAMUS_LEFT};
    lookup.at(-1, 0, 3) = {9, StructureEnum::CEREBELLUM};

    const auto& constLookup = lookup;
    ASSERT_NE(constLookup.find(1, 2, 3), nullptr);
    EXPECT_EQ(constLookup.find(1, 2, 3)->first, 7);
    EXPECT_EQ(constLookup.find(2, 2, 3)->first, 8);
    EXPECT_EQ(constLookup.find(-1, 0, 3)->second, StructureEnum::CEREBELLUM);
    EXPECT_EQ(lookup.at(1, 2, 3).first, 7); // existing value untouched

    // miss on each level in turn: k absent, j absent, i absent
    EXPECT_EQ(constLookup.find(1, 2, 4), nullptr);
    EXPECT_EQ(constLookup.find(1, 1, 3), nullptr);
    EXPECT_EQ(constLookup.find(3, 2, 3), nullptr);
}

TEST(PelioCompact3DLookup, FindNeverCreatesAndCopiesAreDeep)
{
    PelioCompact3DLookup<int64_t> lookup;
    EXPECT_EQ(lookup.find(5, 6, 7), nullptr);
    EXPECT_TRUE(lookup.empty());
    lookup.at(0, 0, 0) = 1;
    EXPECT_EQ(lookup.find(0, 6, 0), nullptr);
    EXPECT_EQ(lookup.find(1, 0, 0), nullptr);
    EXPECT_EQ(lookup.at(0, 0, 0), 1);

    PelioCompact3DLookup<int64_t> copy = lookup;
    copy.at(0, 0, 0) = 2;
    *copy.find(0, 0, 0) += 1;
    EXPECT_EQ(*lookup.find(0, 0, 0), 1);
    EXPECT_EQ(*copy.find(0, 0, 0), 3);

    lookup.clear();
    EXPECT_TRUE(lookup.empty());
    EXPECT_EQ(lookup.find(0, 0, 0), nullptr);
    EXPECT_NE(copy.find(0, 0, 0), nullptr);
}
