#include <gtest/gtest.h>

#include <vector>

#include "MultiDimIterator.h"
#include "PelioException.h"

using namespace pelio;

namespace {

std::vector<std::vector<int64_t>> visitAll(const std::vector<int64_t>& dims)
{
    std::vector<std::vector<int64_t>> out;
    for (MultiDimIterator it(dims); !it.atEnd(); ++it) {
        out.push_back(*it);
    }
    return out;
}

} // namespace

TEST(MultiDimIterator, VisitsTuplesFirstIndexFastest)
{
    const std::vector<std::vector<int64_t>> expected{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}};
    EXPECT_EQ(visitAll({3, 2}), expected);
}

TEST(MultiDimIterator, EmptyListGivesOneEmptyTupleAndShortLengthsGiveNone)
{
    const auto none = visitAll({});
    ASSERT_EQ(none.size(), 1u);
    EXPECT_TRUE(none[0].empty());
    EXPECT_TRUE(visitAll({3, 0}).empty());
    EXPECT_TRUE(visitAll({-2}).empty());
}

TEST(MultiDimIterator, IncrementPastEndThrowsAndRestartRewinds)
{
    MultiDimIterator it({2});
    ++it;
    ++it;
    ASSERT_TRUE(it.atEnd());
    try {
        ++it;
        FAIL() << "no exception";
    } catch (const PelioException& e) {
        EXPECT_EQ(e.whatString(), "tried to increment MultiDimIterator that is out of range");
    }
    it.restart();
    EXPECT_FALSE(it.atEnd());
    EXPECT_EQ(*it, std::vector<int64_t>{0});
}
